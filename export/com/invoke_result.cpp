#include "export/com/invoke_result.h"

#include "export/automation/error.h"

namespace automation::com {

InvokeResult::InvokeResult() {
    ::VariantInit(&m_value);
}

InvokeResult::~InvokeResult() {
    ::VariantClear(&m_value);
}

Reference<IDispatch> InvokeResult::object() {
    Reference<IDispatch> dispatch;
    const bool holdsObject = m_value.vt == VT_DISPATCH || m_value.vt == VT_UNKNOWN;
    // Every dispatch interface is also an IUnknown, so one query covers both kinds.
    if (!holdsObject || m_value.punkVal == nullptr ||
        FAILED(m_value.punkVal->QueryInterface(IID_IDispatch, dispatch.out()))) {
        throw Error::fromCode(code::TypeMismatch);
    }
    return dispatch;
}

} // namespace automation::com
