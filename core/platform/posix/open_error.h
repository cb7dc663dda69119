#pragma once

#include <filesystem>

namespace core::platform {

/// Translates errno after a failed open into the error number the user is shown.
int openErrorNumber(int error, const std::filesystem::path& path);

/// Translates errno after a failed read.
int readErrorNumber(int error);

} // namespace core::platform
