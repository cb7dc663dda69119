/*
 * Gives the server's objects their shared lifetime rules. An object starts with one reference,
 * which belongs to its maker, and deletes itself when the last one is released. Its constructor
 * and destructor also report to the server's lifetime count.
 */
#include "tests/windows/server/dispatch_base.h"

#include "tests/windows/server/server_lifetime.h"

namespace test_server {

DispatchBase::DispatchBase() {
    lifetime::add();
}

DispatchBase::~DispatchBase() {
    lifetime::remove();
}

HRESULT DispatchBase::QueryInterface(REFIID interfaceId, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (!IsEqualIID(interfaceId, IID_IUnknown) && !IsEqualIID(interfaceId, IID_IDispatch)) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    *object = static_cast<IDispatch*>(this);
    return S_OK;
}

ULONG DispatchBase::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&m_references));
}

ULONG DispatchBase::Release() {
    // Kept in a local, since the member no longer exists once the object has deleted itself.
    const LONG left = ::InterlockedDecrement(&m_references);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT DispatchBase::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT DispatchBase::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr) {
        *info = nullptr;
    }
    // The count above is reported as 0, so there is no valid index.
    return DISP_E_BADINDEX;
}

} // namespace test_server
