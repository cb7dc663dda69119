#include "tests/windows/server/class_factory.h"
#include "tests/windows/server/recording.h"
#include "tests/windows/server/server_ids.h"
#include "tests/windows/server/server_lifetime.h"

#include <array>

namespace {

using namespace test_server;

// A client that ends without releasing its objects would keep the server, and with it the test
// run, waiting: after this long without a call the server ends by itself.
constexpr ULONGLONG IdleLimit = 30'000;
constexpr UINT IdleCheck = 1'000;

/// The server's classes, offered to clients until withdrawn.
class ClassObjects {
public:
    ClassObjects() {
        offer(0, LocalApplication, applicationFactory());
        offer(1, LocalRecorder, recorderFactory());
    }
    ~ClassObjects() { withdraw(); }
    ClassObjects(const ClassObjects&) = delete;
    ClassObjects& operator=(const ClassObjects&) = delete;

    bool offered() const { return m_cookies[0] != 0 && m_cookies[1] != 0; }

    void withdraw() {
        for (DWORD& cookie : m_cookies) {
            if (cookie != 0) {
                ::CoRevokeClassObject(cookie);
                cookie = 0;
            }
        }
    }

private:
    void offer(std::size_t at, REFCLSID classId, ClassFactory& factory) {
        if (FAILED(::CoRegisterClassObject(classId, &factory, CLSCTX_LOCAL_SERVER,
                                           REGCLS_MULTIPLEUSE, &m_cookies[at]))) {
            m_cookies[at] = 0;
        }
    }

    std::array<DWORD, 2> m_cookies{};
};

ClassObjects* classObjects = nullptr;

// The server is single-threaded, so the last release happens on this thread, inside the call
// that releases it. Withdrawing the classes there, before that call returns, sends the next
// client to a new server rather than to this ending one.
void stopServing() {
    classObjects->withdraw();
    ::PostQuitMessage(0);
}

void serve() {
    ClassObjects offered;
    if (!offered.offered()) {
        return;
    }
    classObjects = &offered;
    lifetime::whenUnused(stopServing);
    ::SetTimer(nullptr, 0, IdleCheck, nullptr);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == nullptr &&
            ::GetTickCount64() - Recording::instance().lastActivity() > IdleLimit) {
            break;
        }
        ::DispatchMessageW(&message);
    }
    lifetime::whenUnused(nullptr);
    classObjects = nullptr;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (FAILED(::CoInitialize(nullptr))) {
        return 1;
    }
    serve();
    ::CoUninitialize();
    return 0;
}
