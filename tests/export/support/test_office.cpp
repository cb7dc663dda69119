/*
 * Gives each test an office with its own profile directory and pipe name, and clears up after it.
 * Settings are copied into every factory, and their callback adds each started process to one
 * list. stopAll() goes through that list, kills and reaps the groups and removes the pipe's file.
 */
#include "tests/export/support/test_office.h"

#include "export/libreoffice/office_module.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::filesystem::path makeProfileDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "aggression-office-XXXXXX");
    // mkdtemp replaces the X characters in place, so the pattern afterwards holds the directory's
    // real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a profile directory");
    }
    return pattern;
}

// The process id keeps parallel test programs apart and the counter keeps apart the offices of one
// program, as in aggression_test_4242_1 and aggression_test_4242_2.
std::string uniquePipeName() {
    static int count = 0;
    return "aggression_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
}

} // namespace

TestOffice::TestOffice() : m_profile(makeProfileDirectory()) {
    // The office's own children outlive its launcher when the group is killed: adopting them
    // lets this process reap them instead of leaving them to an init that may not.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    m_settings.pipeName = uniquePipeName();
    m_settings.extraArguments = {"--headless",
                                 "-env:UserInstallation=file://" + m_profile.string()};
    m_settings.started = [started = m_started](int process) { started->push_back(process); };
}

TestOffice::~TestOffice() {
    // The office goes first, since a running one could still write into the profile being removed.
    stopAll();
    std::error_code ignored;
    std::filesystem::remove_all(m_profile, ignored);
}

exporting::ObjectFactory TestOffice::factory() const {
    return [settings = m_settings](std::u16string_view) {
        return automation::libreoffice::createApplication(settings);
    };
}

void TestOffice::stopAll() {
    // The list is not emptied, so offices already stopped still count as started.
    for (const int group : *m_started) {
        killOfficeGroup(group);
    }
    // A killed office leaves its listening pipe behind.
    std::error_code ignored;
    std::filesystem::remove(
        "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + m_settings.pipeName, ignored);
}

void killOfficeGroup(int group) {
    ::kill(-group, SIGKILL);
    // Each round reaps one process of the group, and an interrupted wait is repeated. The loop
    // ends when this process has no children left in the group.
    while (::waitpid(-group, nullptr, 0) > 0 || errno == EINTR) {
    }
}

bool groupIsAlive(int group) {
    // Dead processes that have not been reaped still answer signal 0, so they are collected first,
    // without waiting for live ones.
    for (int status = 0; ::waitpid(-group, &status, WNOHANG) > 0;) {
    }
    return ::kill(-group, 0) == 0;
}
