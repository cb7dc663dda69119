#include "tests/windows/server_registration.h"

#include "tests/windows/server/server_ids.h"

#include <stdexcept>

namespace {

// Wine 8 reads classes only from the machine's hive, not from HKCU\Software\Classes, so the
// registration goes where COM reads it on both: the classes root of the throwaway prefix.
const HKEY Classes = HKEY_CLASSES_ROOT;
const std::wstring ProgIdKey = L"Excel.Application";

std::wstring classIdText(const CLSID& classId) {
    wchar_t text[40] = {};
    ::StringFromGUID2(classId, text, 40);
    return text;
}

void check(LSTATUS status, const char* what) {
    if (status != ERROR_SUCCESS) {
        throw std::runtime_error(std::string("registry: ") + what);
    }
}

class Key {
public:
    explicit Key(const std::wstring& path) {
        check(::RegCreateKeyExW(Classes, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &m_key,
                                nullptr),
              "create key");
    }
    ~Key() { ::RegCloseKey(m_key); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    void set(const wchar_t* name, const std::wstring& value) {
        const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        check(::RegSetValueExW(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                               bytes),
              "set value");
    }

private:
    HKEY m_key = nullptr;
};

void removeTree(const std::wstring& path) {
    ::RegDeleteTreeW(Classes, path.c_str());
    ::RegDeleteKeyW(Classes, path.c_str());
}

} // namespace

bool runningUnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

ClassRegistration::ClassRegistration(const CLSID& classId, ServerKind kind,
                                     const std::filesystem::path& server)
    : m_key(L"CLSID\\" + classIdText(classId)) {
    if (kind == ServerKind::InProcess) {
        Key key(m_key + L"\\InprocServer32");
        key.set(nullptr, server.wstring());
        key.set(L"ThreadingModel", L"Apartment");
    } else {
        Key(m_key + L"\\LocalServer32").set(nullptr, L'"' + server.wstring() + L'"');
    }
}

ClassRegistration::~ClassRegistration() {
    removeTree(m_key);
}

ProgIdRegistration::ProgIdRegistration(const CLSID& classId) {
    Key(ProgIdKey + L"\\CLSID").set(nullptr, classIdText(classId));
}

ProgIdRegistration::~ProgIdRegistration() {
    removeTree(ProgIdKey);
}

TestServerRegistration::TestServerRegistration(ServerKind kind)
    : m_kind(kind), m_inProcessApplication(test_server::InProcessApplication, ServerKind::InProcess,
                                           besideTests(L"spreadsheet_test_server.dll")),
      m_inProcessRecorder(test_server::InProcessRecorder, ServerKind::InProcess,
                          besideTests(L"spreadsheet_test_server.dll")),
      m_localApplication(test_server::LocalApplication, ServerKind::Local,
                         besideTests(L"spreadsheet_test_server.exe")),
      m_localRecorder(test_server::LocalRecorder, ServerKind::Local,
                      besideTests(L"spreadsheet_test_server.exe")),
      m_progId(kind == ServerKind::InProcess ? test_server::InProcessApplication
                                             : test_server::LocalApplication) {}

const CLSID& TestServerRegistration::recorder() const {
    return m_kind == ServerKind::InProcess ? test_server::InProcessRecorder
                                           : test_server::LocalRecorder;
}

std::filesystem::path besideTests(const std::wstring& fileName) {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path() / fileName;
}
