#pragma once

#include <ole2.h>
#include <string>

namespace test_server {

/// "method|get", "get", "put"...: how the caller asked for the member.
std::wstring invokeKindText(WORD flags);

/// The arguments as the caller meant them: the positional ones in their order, "(I4 2, I4 1)",
/// then the value of an assignment, " = BSTR "Имя:"", then any other named argument.
std::wstring argumentsText(const DISPPARAMS& params);

} // namespace test_server
