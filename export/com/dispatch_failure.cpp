/*
 * Turns failed HRESULTs into thrown automation errors, with texts of their own for an unknown
 * member name and for an exception the object raised.
 */
#include "export/com/dispatch_failure.h"

namespace automation::com {

namespace {

Error codeFailure(HRESULT result) {
    return Error::fromCode(static_cast<std::uint32_t>(result));
}

} // namespace

// Tests for failure rather than for S_OK, so other success codes such as S_FALSE pass.
void throwIfFailed(HRESULT result) {
    if (FAILED(result)) {
        throw codeFailure(result);
    }
}

void throwLookupFailure(HRESULT result, std::string_view member) {
    if (result == DISP_E_UNKNOWNNAME) {
        throw Error::unknownMember(member);
    }
    throw codeFailure(result);
}

void throwInvokeFailure(HRESULT result, ExceptionInfo& exception) {
    if (result == DISP_E_EXCEPTION) {
        throw exception.error();
    }
    throw codeFailure(result);
}

} // namespace automation::com
