/*
 * Lays out the arguments of one automation call as the DISPPARAMS that Invoke takes. The
 * constructors append the VARIANTs in COM's reversed order and then call point, which must come
 * last because it stores the address of the vector's elements. The destructor clears the VARIANTs
 * and with them the strings they own.
 */
#include "export/com/call_arguments.h"

#include "export/com/bstr.h"

namespace automation::com {

namespace {

void fill(VARIANT& slot, const Variant& value) {
    struct Filler {
        VARIANT& slot;

        void operator()(std::int32_t number) const {
            slot.lVal = number;
            slot.vt = VT_I4;
        }
        void operator()(Boolean flag) const {
            slot.boolVal = flag == Boolean::True ? VARIANT_TRUE : VARIANT_FALSE;
            slot.vt = VT_BOOL;
        }
        void operator()(const std::u16string& text) const {
            // The type is set only after the allocation: if Bstr throws, the slot is still
            // VT_EMPTY and clearing it frees nothing.
            slot.bstrVal = Bstr(text).release();
            slot.vt = VT_BSTR;
        }
    };
    std::visit(Filler{slot}, value);
}

} // namespace

// Both constructors delegate to the default one, so that the destructor clears what was filled
// if a later string cannot be allocated.
CallArguments::CallArguments(std::span<const Variant> indexes) : CallArguments() {
    m_values.reserve(indexes.size());
    appendIndexes(indexes);
    point();
}

CallArguments::CallArguments(std::span<const Variant> indexes, const Variant& value)
    : CallArguments() {
    m_assignment = true;
    m_values.reserve(indexes.size() + 1);
    append(value);
    appendIndexes(indexes);
    point();
}

CallArguments::~CallArguments() {
    for (VARIANT& value : m_values) {
        ::VariantClear(&value);
    }
}

void CallArguments::appendIndexes(std::span<const Variant> indexes) {
    // Indexes 2, 5 are stored as 5, 2, and in an assignment as value, 5, 2.
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) {
        append(*index);
    }
}

void CallArguments::append(const Variant& value) {
    VARIANT& slot = m_values.emplace_back();
    ::VariantInit(&slot);
    fill(slot, value);
}

void CallArguments::point() {
    m_params.rgvarg = m_values.data();
    m_params.cArgs = static_cast<UINT>(m_values.size());
    // A read leaves the named arguments at null and zero.
    if (m_assignment) {
        m_params.rgdispidNamedArgs = &m_valueName;
        m_params.cNamedArgs = 1;
    }
}

} // namespace automation::com
