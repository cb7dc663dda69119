/*
 * Lets a test read, reset and steer the shared Recording through IDispatch. Invoke picks the
 * operation by member id alone and ignores the call flags. Clients must know the ids beforehand,
 * because every name lookup fails. The recorder's own calls add no lines, so reading the log
 * leaves it as it was.
 */
#include "tests/windows/server/recorder_object.h"

#include "tests/windows/server/recording.h"

#include <string>

namespace test_server {

namespace {

/// The argument at `place` in the caller's order, counted from 0.
const VARIANT* argument(const DISPPARAMS& params, UINT place, VARTYPE type) {
    if (place >= params.cArgs) {
        return nullptr;
    }
    // Arguments arrive last first: of five, place 0 is rgvarg[4] and place 4 is rgvarg[0]. The
    // check above keeps the unsigned subtraction from wrapping.
    const VARIANT& value = params.rgvarg[params.cArgs - 1 - place];
    return value.vt == type ? &value : nullptr;
}

std::wstring text(const VARIANT& value) {
    // A null BSTR stands for an empty string in COM.
    return value.bstrVal == nullptr ? std::wstring()
                                    : std::wstring(value.bstrVal, ::SysStringLen(value.bstrVal));
}

HRESULT injectFailure(const DISPPARAMS& params) {
    const VARIANT* member = argument(params, 0, VT_BSTR);
    const VARIANT* occurrence = argument(params, 1, VT_I4);
    const VARIANT* kind = argument(params, 2, VT_I4);
    const VARIANT* description = argument(params, 3, VT_BSTR);
    const VARIANT* code = argument(params, 4, VT_I4);
    // A missing argument and one of the wrong type both come back as null. Nothing is stored
    // unless all five fit, so a rejected call leaves an earlier injected failure in place.
    if (params.cArgs != 5 || !member || !occurrence || !kind || !description || !code) {
        return DISP_E_TYPEMISMATCH;
    }
    Recording::instance().injectFailure(InjectedFailure{text(*member), occurrence->lVal,
                                                        static_cast<FailureKind>(kind->lVal),
                                                        text(*description), code->lVal});
    return S_OK;
}

} // namespace

HRESULT RecorderObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
    for (UINT at = 0; at < count; ++at) {
        ids[at] = DISPID_UNKNOWN;
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT RecorderObject::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                               EXCEPINFO*, UINT*) {
    Recording& recording = Recording::instance();
    switch (id) {
    case recorder::Log:
        if (result == nullptr) {
            return E_POINTER;
        }
        result->vt = VT_BSTR;
        // The new string passes to the caller with the result, and the caller has to free it.
        result->bstrVal = ::SysAllocString(recording.text().c_str());
        return S_OK;
    case recorder::LiveObjects:
        if (result == nullptr) {
            return E_POINTER;
        }
        result->vt = VT_I4;
        // Counts the objects numbered by Recording::obtain. The recorder is not numbered, so a
        // connected client does not disturb a check for zero.
        result->lVal = recording.liveObjects();
        return S_OK;
    case recorder::Reset:
        recording.reset();
        return S_OK;
    case recorder::FailAt:
        return params == nullptr ? E_POINTER : injectFailure(*params);
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

} // namespace test_server
