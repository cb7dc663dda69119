/*
 * Checks that automation::Error carries the right code and message however it was made: from a
 * numeric code, from an unknown member name or from an exception description. One parameterised
 * test compares both values, and two lists feed it, the second of which is left out on Windows.
 */
#include "export/automation/error.h"

#include <gtest/gtest.h>

namespace {

using automation::Error;
namespace code = automation::code;

struct ErrorCase {
    const char* name;
    // Built in the parameter list by one of the factory functions, so the test body only has to
    // read it.
    Error error;
    std::uint32_t code;
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class ErrorText : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorText, CarriesCodeAndMessage) {
    EXPECT_EQ(GetParam().error.code(), GetParam().code);
    EXPECT_STREQ(GetParam().error.what(), GetParam().message);
}

// Shared by both lists; their prefixes, AnySystem and OwnTexts, keep the full test names apart.
std::string caseName(const testing::TestParamInfo<ErrorCase>& info) {
    return info.param.name;
}

// Texts that do not depend on the system's message table.
INSTANTIATE_TEST_SUITE_P(
    AnySystem, ErrorText,
    testing::Values(
        ErrorCase{"CodeWithoutText", Error::fromCode(0x800A03EC), 0x800A03EC, "OLE error 800A03EC"},
        ErrorCase{"ShortCodeKeepsEightDigits", Error::fromCode(0xABCDEF), 0xABCDEF,
                  "OLE error 00ABCDEF"},
        ErrorCase{"UnknownMemberAsPassed", Error::unknownMember("fONT"), code::UnknownName,
                  "Method 'fONT' not supported by automation object"},
        ErrorCase{"ExceptionDescription", Error::exception("Лист защищён"), code::ExceptionOccurred,
                  "Лист защищён"}),
    caseName);

#ifndef _WIN32
// These codes have entries in the system's message table on Windows, so the exact wording can be
// expected only elsewhere. An exception with an empty description takes the general text for its
// code.
INSTANTIATE_TEST_SUITE_P(
    OwnTexts, ErrorText,
    testing::Values(ErrorCase{"InvalidClassString", Error::fromCode(code::InvalidClassString),
                              code::InvalidClassString, "Invalid class string"},
                    ErrorCase{"ClassNotRegistered", Error::fromCode(code::ClassNotRegistered),
                              code::ClassNotRegistered, "Class not registered"},
                    ErrorCase{"ServerExecutionFailed", Error::fromCode(code::ServerExecutionFailed),
                              code::ServerExecutionFailed, "Server execution failed"},
                    ErrorCase{"Disconnected", Error::fromCode(code::ObjectDisconnected),
                              code::ObjectDisconnected,
                              "The object invoked has disconnected from its clients"},
                    ErrorCase{"ExceptionWithoutDescription", Error::exception(""),
                              code::ExceptionOccurred, "Exception occurred"}),
    caseName);
#endif

} // namespace
