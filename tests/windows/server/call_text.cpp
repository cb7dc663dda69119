/*
 * Turns the flags and arguments of an IDispatch::Invoke call into text for the log. Each value is
 * printed with its variant type, so a test can tell an I4 from a BOOL holding the same number.
 * Types and flags without a case of their own are printed by number.
 */
#include "tests/windows/server/call_text.h"

namespace test_server {

namespace {

std::wstring valueText(const VARIANT& value) {
    switch (value.vt) {
    case VT_I4:
        return L"I4 " + std::to_wstring(value.lVal);
    case VT_BOOL:
        // VARIANT_TRUE is -1, so true is printed as "BOOL -1".
        return L"BOOL " + std::to_wstring(value.boolVal);
    case VT_BSTR:
        if (value.bstrVal == nullptr) {
            return L"BSTR null";
        }
        return L"BSTR \"" + std::wstring(value.bstrVal, ::SysStringLen(value.bstrVal)) + L'"';
    default:
        return L"VT " + std::to_wstring(value.vt);
    }
}

} // namespace

std::wstring invokeKindText(WORD flags) {
    switch (flags) {
    // The flags are compared as a whole, so the combination 1 | 2 needs its own case or it would
    // print as "flags 3".
    case DISPATCH_METHOD | DISPATCH_PROPERTYGET:
        return L"method|get";
    case DISPATCH_METHOD:
        return L"method";
    case DISPATCH_PROPERTYGET:
        return L"get";
    case DISPATCH_PROPERTYPUT:
        return L"put";
    case DISPATCH_PROPERTYPUTREF:
        return L"putref";
    default:
        return L"flags " + std::to_wstring(flags);
    }
}

std::wstring argumentsText(const DISPPARAMS& params) {
    // COM passes the arguments last first, behind the named ones.
    std::wstring positional;
    // With three arguments of which one is named, this reads rgvarg[2], then rgvarg[1], and leaves
    // rgvarg[0] to the loop below. As `at` stays above zero, the unsigned at - 1 cannot wrap.
    for (UINT at = params.cArgs; at > params.cNamedArgs; --at) {
        positional += positional.empty() ? L"(" : L", ";
        positional += valueText(params.rgvarg[at - 1]);
    }
    std::wstring text = positional.empty() ? positional : positional + L')';
    for (UINT at = 0; at < params.cNamedArgs; ++at) {
        const DISPID name = params.rgdispidNamedArgs[at];
        if (name == DISPID_PROPERTYPUT) {
            text += L" = " + valueText(params.rgvarg[at]);
        } else {
            text += L" [" + std::to_wstring(name) + L": " + valueText(params.rgvarg[at]) + L']';
        }
    }
    return text;
}

} // namespace test_server
