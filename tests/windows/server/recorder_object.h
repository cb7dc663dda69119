#pragma once

#include "tests/windows/server/dispatch_base.h"

namespace test_server {

/// The tests' view of the server's recording, through the members in server_ids.h.
class RecorderObject final : public DispatchBase {
public:
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count,
                                            LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID interfaceId, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrongArgument) override;
};

} // namespace test_server
