#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace automation::libreoffice {

/// Where Debian installs the office; the module's library path names it too.
inline constexpr const char* OfficeProgramDirectory = "/usr/lib/libreoffice/program";

/// How the backend starts and reaches an office. The program always uses the defaults: the
/// user's own office with their own profile, on the screen, where the workbook stays after the
/// program ends. Tests and benchmarks add a headless office with a throwaway profile.
struct OfficeSettings {
    std::string program = std::string(OfficeProgramDirectory) + "/soffice";
    /// The office listens for us on this pipe, which is private to the user.
    std::string pipeName = "aggression_level";
    /// Passed after our own arguments, such as "--headless" or "-env:UserInstallation=file:///...".
    std::vector<std::string> extraArguments;
    /// For starting the office and connecting to it; a frozen office must not hold the program.
    std::chrono::milliseconds deadline{std::chrono::seconds(60)};
    /// Told the process id of each office started, which leads its own process group.
    std::function<void(int processId)> started;
};

} // namespace automation::libreoffice
