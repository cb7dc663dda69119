#include "export/automation/system_message.h"

#include "export/automation/error.h"

#include <array>
#include <string_view>
#include <utility>

namespace automation {

namespace {

// This system has no texts for automation codes, so the layer carries the ones it raises, worded
// as on the platform these codes come from.
constexpr std::array<std::pair<std::uint32_t, std::string_view>, 9> Texts{{
    {code::MemberNotFound, "Member not found"},
    {code::TypeMismatch, "Type mismatch"},
    {code::UnknownName, "Unknown name"},
    {code::ExceptionOccurred, "Exception occurred"},
    {code::BadParameterCount, "Invalid number of parameters"},
    {code::ObjectDisconnected, "The object invoked has disconnected from its clients"},
    {code::ClassNotRegistered, "Class not registered"},
    {code::InvalidClassString, "Invalid class string"},
    {code::ServerExecutionFailed, "Server execution failed"},
}};

} // namespace

std::optional<std::string> systemMessage(std::uint32_t code) {
    for (const auto& [known, text] : Texts) {
        if (known == code) {
            return std::string(text);
        }
    }
    return std::nullopt;
}

} // namespace automation
