/*
 * Turns the EXCEPINFO of a failed Invoke into an Error and frees its strings.
 */
#include "export/com/exception_info.h"

#include "export/automation/unicode_text.h"

#include <string_view>

namespace automation::com {

ExceptionInfo::~ExceptionInfo() {
    ::SysFreeString(m_info.bstrSource);
    ::SysFreeString(m_info.bstrDescription);
    ::SysFreeString(m_info.bstrHelpFile);
}

Error ExceptionInfo::error() {
    if (m_info.pfnDeferredFillIn != nullptr) {
        const auto fillIn = m_info.pfnDeferredFillIn;
        // Cleared before the call, so a second error() does not run the fill-in again over strings
        // already held.
        m_info.pfnDeferredFillIn = nullptr;
        fillIn(&m_info);
    }
    // SysStringLen gives 0 for a null BSTR, so a missing description becomes an empty view.
    const std::u16string_view description(reinterpret_cast<const char16_t*>(m_info.bstrDescription),
                                          ::SysStringLen(m_info.bstrDescription));
    return Error::exception(toUtf8(description));
}

} // namespace automation::com
