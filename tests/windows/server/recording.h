#pragma once

#include "tests/windows/server/server_ids.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_server {

struct InjectedFailure {
    std::wstring member;
    int occurrence;
    FailureKind kind;
    std::wstring description;
    HRESULT code;
};

/// Everything the server's spreadsheet objects were asked, one line per call, in the order
/// asked. Objects are numbered in the order created: "#1 put Cells(I4 2, I4 1) = BSTR "Имя:"".
class Recording {
public:
    static Recording& instance();

    void reset();
    void add(std::wstring line);
    /// Numbers a new object; the call logged last gave it.
    int obtain();
    void release(int id);

    /// Remembers the name the member was just looked up by, for the Invoke that should follow.
    void lookedUp(int object, DISPID member, std::wstring name);
    /// The name the member was looked up by just before this Invoke, if it was.
    std::optional<std::wstring> takeLookup(int object, DISPID member);

    void injectFailure(InjectedFailure failure);
    /// Whether this lookup of the name is the one to fail as unknown.
    bool failsLookup(std::wstring_view member);
    /// The failure this call of the member is to end with, if it is the one to fail.
    std::optional<InjectedFailure> failsCall(std::wstring_view member);

    std::wstring text() const;
    int liveObjects() const { return m_live; }
    /// When a call or a release was last logged, as GetTickCount64 counts.
    ULONGLONG lastActivity() const { return m_lastActivity; }

private:
    struct Lookup {
        int object;
        DISPID member;
        std::wstring name;
    };

    bool countsAsFailing(std::wstring_view member, bool lookup);

    std::vector<std::wstring> m_lines;
    int m_obtained = 0;
    int m_live = 0;
    std::optional<Lookup> m_lookup;
    std::optional<InjectedFailure> m_failure;
    int m_failureCalls = 0;
    ULONGLONG m_lastActivity = ::GetTickCount64();
};

/// Member names are matched without regard to case.
bool sameName(std::wstring_view a, std::wstring_view b);

} // namespace test_server
