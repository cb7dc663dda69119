/*
 * Exports the two functions COM calls in a server DLL: one finds the factory for a class id, the
 * other tells whether the DLL may be unloaded.
 */
#include "tests/windows/server/class_factory.h"
#include "tests/windows/server/server_ids.h"
#include "tests/windows/server/server_lifetime.h"

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
    using namespace test_server;
    if (IsEqualCLSID(classId, InProcessApplication)) {
        return applicationFactory().QueryInterface(interfaceId, object);
    }
    if (IsEqualCLSID(classId, InProcessRecorder)) {
        return recorderFactory().QueryInterface(interfaceId, object);
    }
    if (object != nullptr) {
        *object = nullptr;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() {
    // Live objects and client locks both count as use.
    return test_server::lifetime::unused() ? S_OK : S_FALSE;
}
