#pragma once

#include "export/automation/object.h"
#include "export/libreoffice/office_settings.h"

#include <filesystem>
#include <memory>

namespace automation::libreoffice {

/// The one function the office module exports. It gives an application object that owns its
/// connection to the office, or throws automation::Error.
using CreateApplication = Object*(const OfficeSettings& settings);
inline constexpr const char* CreateApplicationSymbol = "aggression_office_create_application";

/// Loads the module and finds its entry; fails with "Class not registered" when the module or
/// the office's libraries it needs are missing.
CreateApplication* loadOfficeModule(const std::filesystem::path& module);

/// The module beside a program in the build tree, else the installed one beside the executable.
std::filesystem::path officeModulePath(const std::filesystem::path& executable);

/// The application object of an office reached with these settings, loading the module at the
/// first call.
std::unique_ptr<Object> createApplication(const OfficeSettings& settings);

} // namespace automation::libreoffice
