#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace automation {

/// The failure codes the automation layer raises itself.
namespace code {
inline constexpr std::uint32_t MemberNotFound = 0x80020003;
inline constexpr std::uint32_t TypeMismatch = 0x80020005;
inline constexpr std::uint32_t UnknownName = 0x80020006;
inline constexpr std::uint32_t ExceptionOccurred = 0x80020009;
inline constexpr std::uint32_t BadParameterCount = 0x8002000E;
inline constexpr std::uint32_t ObjectDisconnected = 0x80010108;
inline constexpr std::uint32_t ClassNotRegistered = 0x80040154;
inline constexpr std::uint32_t InvalidClassString = 0x800401F3;
inline constexpr std::uint32_t ServerExecutionFailed = 0x80080005;
} // namespace code

/// A failed automation call, with the text the user is shown.
class Error : public std::exception {
public:
    /// The system's text for the code, or "OLE error XXXXXXXX" where the system has none.
    static Error fromCode(std::uint32_t code);
    /// A member name the object does not know, quoted as it was passed.
    static Error unknownMember(std::string_view name);
    /// A call the object answered with an exception; its description is the text.
    static Error exception(std::string_view description);

    std::uint32_t code() const noexcept { return m_code; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    Error(std::uint32_t code, std::string message);

    std::uint32_t m_code;
    std::string m_message;
};

} // namespace automation
