#pragma once

#include <filesystem>
#include <ole2.h>
#include <string>

enum class ServerKind { InProcess, Local };

/// Registration writes classes and "Excel.Application" into the classes root. On a real Windows
/// machine that would take the place of the user's spreadsheet, so these tests run under Wine only.
bool runningUnderWine();

/// One class registered while this lives.
class ClassRegistration {
public:
    ClassRegistration(const CLSID& classId, ServerKind kind, const std::filesystem::path& server);
    ~ClassRegistration();

    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    std::wstring m_key;
};

/// "Excel.Application" naming the class while this lives.
class ProgIdRegistration {
public:
    explicit ProgIdRegistration(const CLSID& classId);
    ~ProgIdRegistration();

    ProgIdRegistration(const ProgIdRegistration&) = delete;
    ProgIdRegistration& operator=(const ProgIdRegistration&) = delete;
};

/// The test server's classes, both ways of serving them, with "Excel.Application" naming the
/// application of one way; all removed again when this goes.
class TestServerRegistration {
public:
    explicit TestServerRegistration(ServerKind kind);

    /// The recorder that sees the calls made to "Excel.Application".
    const CLSID& recorder() const;

private:
    ServerKind m_kind;
    ClassRegistration m_inProcessApplication;
    ClassRegistration m_inProcessRecorder;
    ClassRegistration m_localApplication;
    ClassRegistration m_localRecorder;
    ProgIdRegistration m_progId;
};

/// The file of a program or library built beside the tests.
std::filesystem::path besideTests(const std::wstring& fileName);
