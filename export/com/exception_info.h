#pragma once

#include "export/automation/error.h"

#include <ole2.h>

namespace automation::com {

/// The one owner of the strings an object puts into an EXCEPINFO when it answers with an
/// exception.
class ExceptionInfo {
public:
    ExceptionInfo() = default;
    ~ExceptionInfo();

    ExceptionInfo(const ExceptionInfo&) = delete;
    ExceptionInfo& operator=(const ExceptionInfo&) = delete;

    EXCEPINFO* get() { return &m_info; }

    /// The failure with the exception's description, completing a deferred one first.
    Error error();

private:
    EXCEPINFO m_info{};
};

} // namespace automation::com
