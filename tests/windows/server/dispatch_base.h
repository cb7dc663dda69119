#pragma once

#include <ole2.h>

namespace test_server {

/// The reference counting and interface queries of the server's objects, which answer IDispatch
/// without type information. Each object keeps the server alive while it lives.
class DispatchBase : public IDispatch {
public:
    DispatchBase();
    virtual ~DispatchBase();

    DispatchBase(const DispatchBase&) = delete;
    DispatchBase& operator=(const DispatchBase&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;

private:
    LONG m_references = 1;
};

} // namespace test_server
