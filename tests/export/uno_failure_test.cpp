/*
 * Checks how failures of office calls are turned into the messages the rest of the program sees.
 * One table covers the removal of a trailing source position from a message; the other tests throw
 * office exceptions inside callOffice and read the text of the resulting automation::Error through
 * failureOf.
 */
#include "export/libreoffice/local_context.h"
#include "export/libreoffice/uno_failure.h"

#include <com/sun/star/lang/IndexOutOfBoundsException.hpp>
#include <gtest/gtest.h>

namespace {

using automation::libreoffice::callOffice;
using automation::libreoffice::withoutSourcePosition;

struct MessageCase {
    const char* name;
    const char* message;
    const char* shown;
};

void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

class OfficeMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(OfficeMessage, LosesOnlyTheSourcePosition) {
    EXPECT_EQ(withoutSourcePosition(GetParam().message), GetParam().shown);
}

// A position is cut only where "at" stands as a word before a source path and line. "Saved at
// 12:30" has the word and a number but no path, and in "Format./a.cxx:1" the "at" belongs to a
// longer word, so both stay whole.
INSTANTIATE_TEST_SUITE_P(
    Messages, OfficeMessage,
    testing::Values(MessageCase{"PositionOnly", "at ./sc/source/ui/unoobj/cellsuno.cxx:4643", ""},
                    MessageCase{"TextAndPosition",
                                "Лист защищён at ./sc/source/core/data/table.cxx:12",
                                "Лист защищён"},
                    MessageCase{"TimeOfDay", "Saved at 12:30", "Saved at 12:30"},
                    MessageCase{"AtInsideAWord", "Format./a.cxx:1", "Format./a.cxx:1"},
                    MessageCase{"NoPosition", "Cannot write the cell", "Cannot write the cell"},
                    MessageCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives the text of the error that callOffice raises for the call, or "no failure" if it returns
// normally. An exception of another type is not caught here and fails the test.
std::string failureOf(const std::function<void()>& call) {
    try {
        callOffice(call);
    } catch (const automation::Error& error) {
        return error.what();
    }
    return "no failure";
}

// The exception carries no message, and yet the result is this fixed sentence and not the type
// name.
TEST(CallOffice, LostOfficeReadsAsADisconnectedObject) {
    EXPECT_EQ(failureOf([] { throw css::lang::DisposedException(); }),
              "The object invoked has disconnected from its clients");
}

TEST(CallOffice, ExceptionGivesItsMessage) {
    const rtl::OUString message =
        rtl::OStringToOUString("Лист защищён at ./a/b.cxx:7", RTL_TEXTENCODING_UTF8);
    EXPECT_EQ(failureOf([&] { throw css::uno::RuntimeException(message); }), "Лист защищён");
}

TEST(CallOffice, ExceptionWithoutMessageGivesItsTypeName) {
    // As in the module, where the office's types are known by then.
    automation::libreoffice::localContext();
    // The message is nothing but a position, so it is empty once that is cut, and the type name
    // takes its place.
    EXPECT_EQ(failureOf([] { throw css::lang::IndexOutOfBoundsException("at ./a/b.cxx:7"); }),
              "com.sun.star.lang.IndexOutOfBoundsException");
}

TEST(CallOffice, PassesResultsThrough) {
    EXPECT_EQ(callOffice([] { return 42; }), 42);
}

} // namespace
