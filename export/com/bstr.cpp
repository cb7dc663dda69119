/*
 * Copies UTF-16 text into a newly allocated BSTR, or leaves it null for empty text.
 */
#include "export/com/bstr.h"

#include "export/automation/error.h"

namespace automation::com {

Bstr::Bstr(std::u16string_view text) {
    if (text.empty()) {
        return;
    }
    // The explicit length keeps null characters inside the text.
    m_string = ::SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                   static_cast<UINT>(text.size()));
    if (m_string == nullptr) {
        throw Error::fromCode(static_cast<std::uint32_t>(E_OUTOFMEMORY));
    }
}

} // namespace automation::com
