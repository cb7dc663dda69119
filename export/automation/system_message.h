#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace automation {

/// The system's UTF-8 text for a failure code, without a closing full stop; empty where the
/// system has none.
std::optional<std::string> systemMessage(std::uint32_t code);

} // namespace automation
