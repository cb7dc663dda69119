#pragma once

#include <ole2.h>

namespace test_server {

/// Makes one kind of the server's objects. Factories are static and live as long as the server;
/// a client's lock keeps the server alive.
class ClassFactory final : public IClassFactory {
public:
    /// Gives a new object holding one reference.
    using Make = IDispatch* (*)();

    explicit ClassFactory(Make make) : m_make(make) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID interfaceId,
                                             void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    Make m_make;
};

/// The application, logged as "create -> #n".
ClassFactory& applicationFactory();
ClassFactory& recorderFactory();

} // namespace test_server
