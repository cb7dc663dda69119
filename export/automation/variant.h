#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace automation {

/// An automation boolean: true is all bits set, as spreadsheets expect it.
enum class Boolean : std::int16_t { False = 0, True = -1 };

/// The values an automation call carries. An empty string stands for the null string.
using Variant = std::variant<std::int32_t, Boolean, std::u16string>;

} // namespace automation
