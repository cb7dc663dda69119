/*
 * Builds automation errors and chooses their text: the system's message for a code, a quoted
 * member name, or the description an object gave.
 */
#include "export/automation/error.h"

#include "export/automation/system_message.h"

#include <cstdio>
#include <utility>

namespace automation {

namespace {

// The code is padded to eight digits, so the text has 18 characters and fits the buffer with its
// terminator.
std::string oleErrorText(std::uint32_t code) {
    char text[32];
    std::snprintf(text, sizeof text, "OLE error %.8X", static_cast<unsigned>(code));
    return text;
}

} // namespace

Error::Error(std::uint32_t code, std::string message)
    : m_code(code), m_message(std::move(message)) {}

Error Error::fromCode(std::uint32_t code) {
    // The fallback text is built even when the system has a message, since value_or takes a
    // finished value.
    return Error(code, systemMessage(code).value_or(oleErrorText(code)));
}

Error Error::unknownMember(std::string_view name) {
    return Error(code::UnknownName,
                 "Method '" + std::string(name) + "' not supported by automation object");
}

Error Error::exception(std::string_view description) {
    // An exception without a description would leave the error box empty.
    if (description.empty()) {
        return fromCode(code::ExceptionOccurred);
    }
    return Error(code::ExceptionOccurred, std::string(description));
}

} // namespace automation
