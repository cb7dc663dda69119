#pragma once

#include "export/automation/error.h"
#include "export/com/exception_info.h"

#include <ole2.h>
#include <string_view>

namespace automation::com {

/// A failed creation or any other failed call: the system's text for the code.
void throwIfFailed(HRESULT result);

/// A member name the object could not look up.
[[noreturn]] void throwLookupFailure(HRESULT result, std::string_view member);

/// A failed Invoke, with the exception the object answered with, if any.
[[noreturn]] void throwInvokeFailure(HRESULT result, ExceptionInfo& exception);

} // namespace automation::com
