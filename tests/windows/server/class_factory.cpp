/*
 * Implements the class objects through which COM clients create the server's objects.
 * CreateInstance calls the maker its factory was built with and lets the new object answer for the
 * interface asked for. The factories are function statics made on first use, so their reference
 * counts are constants.
 */
#include "tests/windows/server/class_factory.h"

#include "tests/windows/server/recorder_object.h"
#include "tests/windows/server/recording.h"
#include "tests/windows/server/server_lifetime.h"
#include "tests/windows/server/spreadsheet_object.h"

namespace test_server {

HRESULT ClassFactory::QueryInterface(REFIID interfaceId, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (!IsEqualIID(interfaceId, IID_IUnknown) && !IsEqualIID(interfaceId, IID_IClassFactory)) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (outer != nullptr) {
        return CLASS_E_NOAGGREGATION;
    }
    IDispatch* made = m_make();
    const HRESULT result = made->QueryInterface(interfaceId, object);
    // Drops the maker's reference in either case. On success the client keeps the one from
    // QueryInterface; on failure this was the last, and the object deletes itself.
    made->Release();
    return result;
}

// A lock counts as one use of the server, so each needs its own unlock before the server can end.
HRESULT ClassFactory::LockServer(BOOL lock) {
    if (lock) {
        lifetime::add();
    } else {
        lifetime::remove();
    }
    return S_OK;
}

ClassFactory& applicationFactory() {
    static ClassFactory factory([]() -> IDispatch* {
        // Logged before the object is made, because numbering an object appends " -> #n" to the
        // last line.
        Recording::instance().add(L"create");
        return new SpreadsheetObject(ObjectKind::Application);
    });
    return factory;
}

ClassFactory& recorderFactory() {
    static ClassFactory factory([]() -> IDispatch* { return new RecorderObject; });
    return factory;
}

} // namespace test_server
