#pragma once

#include "export/libreoffice/office_settings.h"

#include <sys/types.h>
#include <vector>

namespace automation::libreoffice {

/// The offices this process started. Each runs in its own process group with its output
/// discarded, and is left running once connected: the user's workbook lives in it and outlives
/// the program. Offices that end are reaped at the next start.
class OfficeProcesses {
public:
    enum class State { Running, Ended, Failed };

    /// Starts the office and tells settings.started; fails with "Class not registered" when the
    /// office's program is missing and "Server execution failed" when it cannot be started.
    pid_t start(const OfficeSettings& settings);

    /// Reaps the office when it has ended. An office that hands our request over to one already
    /// running for the same profile ends cleanly; one that cannot run fails.
    State poll(pid_t office);

    /// Kills an office that did not come up, with its whole process group.
    void stop(pid_t office);

private:
    void reapEnded();
    void forget(pid_t office);

    std::vector<pid_t> m_started;
};

} // namespace automation::libreoffice
