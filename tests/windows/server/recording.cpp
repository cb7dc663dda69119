/*
 * Keeps the log of the server's calls and decides when an injected failure strikes. Lines are
 * added as calls arrive, and a new object's number is appended to the line of the call that made
 * it. All of it lives in one static instance without locking, so it must be used from one thread
 * at a time.
 */
#include "tests/windows/server/recording.h"

#include <utility>

namespace test_server {

Recording& Recording::instance() {
    static Recording recording;
    return recording;
}

// Leaves m_live alone: objects still alive will be released later, and clearing the count would
// hide them and then take it below zero.
void Recording::reset() {
    m_lines.clear();
    m_obtained = 0;
    m_lookup.reset();
    m_failure.reset();
    m_failureCalls = 0;
}

void Recording::add(std::wstring line) {
    m_lastActivity = ::GetTickCount64();
    m_lines.push_back(std::move(line));
}

int Recording::obtain() {
    ++m_live;
    ++m_obtained;
    // After a reset there may be no line to extend; the object is numbered all the same.
    if (!m_lines.empty()) {
        m_lines.back() += L" -> #" + std::to_wstring(m_obtained);
    }
    return m_obtained;
}

void Recording::release(int id) {
    --m_live;
    m_lastActivity = ::GetTickCount64();
    m_lines.push_back(L"release #" + std::to_wstring(id));
}

void Recording::lookedUp(int object, DISPID member, std::wstring name) {
    m_lookup = Lookup{object, member, std::move(name)};
}

std::optional<std::wstring> Recording::takeLookup(int object, DISPID member) {
    // Taken out whether or not it matches, so a remembered name serves only the next call of this
    // method.
    std::optional<Lookup> lookup = std::exchange(m_lookup, std::nullopt);
    if (!lookup || lookup->object != object || lookup->member != member) {
        return std::nullopt;
    }
    return std::move(lookup->name);
}

void Recording::injectFailure(InjectedFailure failure) {
    m_failure = std::move(failure);
    m_failureCalls = 0;
}

bool Recording::failsLookup(std::wstring_view member) {
    return countsAsFailing(member, true);
}

std::optional<InjectedFailure> Recording::failsCall(std::wstring_view member) {
    if (!countsAsFailing(member, false)) {
        return std::nullopt;
    }
    return m_failure;
}

bool Recording::countsAsFailing(std::wstring_view member, bool lookup) {
    // UnknownName failures count lookups and the other kinds count calls, so a lookup followed by
    // its Invoke advances the counter once.
    if (!m_failure || (m_failure->kind == FailureKind::UnknownName) != lookup ||
        !sameName(m_failure->member, member)) {
        return false;
    }
    // With occurrence 2, the first match counts 1 and passes, the second fails, and the third
    // counts 3 and passes again.
    return ++m_failureCalls == m_failure->occurrence;
}

std::wstring Recording::text() const {
    std::wstring text;
    for (const std::wstring& line : m_lines) {
        text += line;
        text += L'\n';
    }
    return text;
}

bool sameName(std::wstring_view a, std::wstring_view b) {
    // The ordinal comparison does not depend on the locale: "sHeets" equals "Sheets" everywhere.
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

} // namespace test_server
