#pragma once

#include "export/com/com_reference.h"

#include <ole2.h>

namespace automation::com {

/// The one owner of the VARIANT an Invoke answers with.
class InvokeResult {
public:
    InvokeResult();
    ~InvokeResult();

    InvokeResult(const InvokeResult&) = delete;
    InvokeResult& operator=(const InvokeResult&) = delete;

    VARIANT* get() { return &m_value; }

    /// The automation object the call gave; a call that gave anything else fails with a type
    /// mismatch.
    Reference<IDispatch> object();

private:
    VARIANT m_value;
};

} // namespace automation::com
