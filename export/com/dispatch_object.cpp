/*
 * Carries out late-bound reads and assignments on a COM object through its IDispatch. get and
 * getIndexed go through read, while put calls invoke directly; invoke first resolves the name with
 * lookUp and then makes the call. A failure in either step is thrown as an automation error.
 */
#include "export/com/dispatch_object.h"

#include "export/automation/unicode_text.h"
#include "export/com/dispatch_failure.h"
#include "export/com/exception_info.h"
#include "export/com/invoke_result.h"

#include <string>
#include <utility>

namespace automation::com {

DispatchObject::DispatchObject(Reference<IDispatch> dispatch) : m_dispatch(std::move(dispatch)) {}

std::unique_ptr<Object> DispatchObject::get(std::string_view member) {
    // Without arguments a member may be a method or a property; the object decides which.
    return read(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {});
}

std::unique_ptr<Object> DispatchObject::getIndexed(std::string_view member,
                                                   std::span<const Variant> indexes) {
    return read(member, DISPATCH_PROPERTYGET, indexes);
}

void DispatchObject::put(std::string_view member, std::span<const Variant> indexes,
                         const Variant& value) {
    CallArguments arguments(indexes, value);
    // An assignment gives nothing back, so no result VARIANT is passed.
    invoke(member, DISPATCH_PROPERTYPUT, arguments, nullptr);
}

std::unique_ptr<Object> DispatchObject::read(std::string_view member, WORD kind,
                                             std::span<const Variant> indexes) {
    CallArguments arguments(indexes);
    InvokeResult result;
    invoke(member, kind, arguments, result.get());
    // The query inside object() takes a reference of its own, so the new object outlives the
    // VARIANT that is cleared when this scope ends. A result that is not an object throws
    // TypeMismatch here, after the member has already run.
    return std::make_unique<DispatchObject>(result.object());
}

void DispatchObject::invoke(std::string_view member, WORD kind, CallArguments& arguments,
                            VARIANT* result) {
    const DISPID id = lookUp(member);
    // Declared outside the failure branch because Invoke fills it, and its destructor frees those
    // strings even when the throw below leaves the function.
    ExceptionInfo exception;
    UINT wrongArgument = 0;
    const HRESULT outcome =
        m_dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, arguments.params(), result,
                           exception.get(), &wrongArgument);
    if (FAILED(outcome)) {
        throwInvokeFailure(outcome, exception);
    }
}

DISPID DispatchObject::lookUp(std::string_view member) {
    // GetIDsOfNames takes a terminated, non-const string, and a string_view promises neither.
    std::u16string name = toUtf16(member);
    LPOLESTR names[] = {reinterpret_cast<LPOLESTR>(name.data())};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT outcome = m_dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(outcome)) {
        throwLookupFailure(outcome, member);
    }
    return id;
}

} // namespace automation::com
