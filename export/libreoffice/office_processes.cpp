/*
 * Spawns offices as child processes and follows them until they are reaped. The list of started
 * ids holds the children not yet reaped: start adds one, and poll and stop drop it through forget
 * once waitpid has dealt with it. That matters because a reaped id can be given to a new process,
 * which stop must not kill.
 */
#include "export/libreoffice/office_processes.h"

#include "export/automation/error.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace automation::libreoffice {

namespace {

// Pairs init with destroy, so the actions are released also when start throws; a copy would
// destroy the same actions twice.
class SpawnActions {
public:
    SpawnActions() { ::posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

class SpawnAttributes {
public:
    SpawnAttributes() { ::posix_spawnattr_init(&m_attributes); }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&m_attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    posix_spawnattr_t* get() { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};

// The program comes first, as argv[0]. No shell reads these, so the semicolons in the pipe
// argument need no quoting.
std::vector<std::string> argumentsFor(const OfficeSettings& settings) {
    std::vector<std::string> arguments{
        settings.program,
        "--accept=pipe,name=" + settings.pipeName + ";urp;StarOffice.ComponentContext",
        "--norestore",
        "--nologo",
        "--nodefault",
        "--nolockcheck",
    };
    arguments.insert(arguments.end(), settings.extraArguments.begin(),
                     settings.extraArguments.end());
    return arguments;
}

/// The office's output goes nowhere: the program writes no file and keeps its own output clean.
/// It inherits none of our open files, and no signal settings of ours.
void prepareChild(SpawnActions& actions, SpawnAttributes& attributes) {
    ::posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), 1, 2);
    ::posix_spawn_file_actions_addclosefrom_np(actions.get(), 3);

    // Its own process group keeps a terminal's Ctrl+C for the program from ending the office.
    ::posix_spawnattr_setpgroup(attributes.get(), 0);
    // Blocked and ignored signals both survive exec, so the mask is emptied and the signals are
    // put back to their defaults.
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigmask(attributes.get(), &none);
    sigset_t all;
    sigfillset(&all);
    ::posix_spawnattr_setsigdefault(attributes.get(), &all);
    ::posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                     POSIX_SPAWN_SETSIGDEF);
}

} // namespace

pid_t OfficeProcesses::start(const OfficeSettings& settings) {
    reapEnded();
    std::vector<std::string> arguments = argumentsFor(settings);
    // The pointers lead into arguments, which must stay unchanged until the spawn returns; the
    // null ends the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    SpawnActions actions;
    SpawnAttributes attributes;
    prepareChild(actions, attributes);
    pid_t office = 0;
    const int error = ::posix_spawn(&office, settings.program.c_str(), actions.get(),
                                    attributes.get(), argv.data(), environ);
    if (error == ENOENT) {
        throw Error::fromCode(code::ClassNotRegistered);
    }
    if (error != 0) {
        throw Error::fromCode(code::ServerExecutionFailed);
    }
    // Recorded before the callback, so the office can still be reaped if that throws.
    m_started.push_back(office);
    if (settings.started) {
        settings.started(office);
    }
    return office;
}

OfficeProcesses::State OfficeProcesses::poll(pid_t office) {
    int status = 0;
    // With WNOHANG the result is 0 while the child runs, its id once reaped, and negative on
    // error.
    const pid_t ended = ::waitpid(office, &status, WNOHANG);
    if (ended == 0) {
        return State::Running;
    }
    forget(office);
    if (ended < 0) {
        // Reaped elsewhere, so its status is unknown: only the deadline can tell.
        return State::Ended;
    }
    // Exit code 0 is a clean end; another code, or death by a signal, is a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? State::Ended : State::Failed;
}

void OfficeProcesses::stop(pid_t office) {
    // Once reaped, the id may belong to another process.
    if (std::find(m_started.begin(), m_started.end(), office) == m_started.end()) {
        return;
    }
    ::kill(-office, SIGKILL);
    // A signal can interrupt the wait, which then starts again; other errors end the loop.
    while (::waitpid(office, nullptr, 0) < 0 && errno == EINTR) {
    }
    forget(office);
}

void OfficeProcesses::reapEnded() {
    // A copy, because poll erases from m_started while the loop runs.
    const std::vector<pid_t> started = m_started;
    for (const pid_t office : started) {
        poll(office);
    }
}

void OfficeProcesses::forget(pid_t office) {
    m_started.erase(std::remove(m_started.begin(), m_started.end(), office), m_started.end());
}

} // namespace automation::libreoffice
