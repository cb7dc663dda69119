/*
 * Checks the spreadsheet export call by call against a COM server that logs what it is asked. One
 * list holds the full expected log of an export; the success tests compare with it whole, and the
 * failure tests cut it at the call that is made to fail. Objects are numbered in the order the
 * server hands them out, and each test also expects every one of them released. Most tests run
 * against both an in-process and a local server, as parameters of the fixtures.
 */
#include "export/automation/error.h"
#include "export/automation/unicode_text.h"
#include "export/export_to_spreadsheet.h"
#include "export/standardization_note.h"
#include "tests/export/support/fake_export_source.h"
#include "tests/windows/com_server_test.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using automation::Error;
using test_server::FailureKind;

// The application, its workbooks and the new workbook make 3, and ten formatting steps take 3
// objects each: 3 + 10 * 3 = 33.
constexpr int ObjectsPerExport = 33;

/// What the server is asked during one export with FakeExportSource's texts, up to the releases:
/// names as the export passes them, the kind of each Invoke, and each argument with its type, in
/// the caller's order.
std::vector<std::string> callsOfOneExport() {
    // Each formatting step fetches its objects afresh: Rows gives #4, Rows(1) gives #5, its Font
    // gives #6, and then Bold is set on #6. A step added or removed therefore shifts all later
    // numbers by three, and with them ObjectsPerExport and the numbers in the failure cases. Cells
    // takes the row first, then the column, and every value goes as text, the age and the scores
    // included.
    return {
        "create -> #1",
        "#1 method|get WorkBooks -> #2",
        "#2 method|get Add -> #3",
        "#1 put Visible = BOOL -1",
        R"(#1 put Cells(I4 2, I4 1) = BSTR "Фамилия:")",
        R"(#1 put Cells(I4 3, I4 1) = BSTR "Имя:")",
        R"(#1 put Cells(I4 4, I4 1) = BSTR "Пол:")",
        R"(#1 put Cells(I4 5, I4 1) = BSTR "Возраст:")",
        R"(#1 put Cells(I4 6, I4 1) = BSTR "Образование:")",
        R"(#1 put Cells(I4 7, I4 1) = BSTR "Дата заполнения:")",
        R"(#1 put Cells(I4 6, I4 5) = BSTR "Область, край:")",
        R"(#1 put Cells(I4 7, I4 5) = BSTR " Город, село:")",
        R"(#1 put Cells(I4 2, I4 2) = BSTR "Иванова")",
        R"(#1 put Cells(I4 3, I4 2) = BSTR "Мария")",
        R"(#1 put Cells(I4 4, I4 2) = BSTR "ж")",
        R"(#1 put Cells(I4 5, I4 2) = BSTR "34")",
        R"(#1 put Cells(I4 6, I4 2) = BSTR "высшее")",
        R"(#1 put Cells(I4 7, I4 2) = BSTR "01.02.2016")",
        R"(#1 put Cells(I4 6, I4 7) = BSTR "Тверская область")",
        R"(#1 put Cells(I4 7, I4 7) = BSTR "Торжок")",
        "#1 method|get Rows -> #4",
        "#4 get Rows(I4 1) -> #5",
        "#5 method|get Font -> #6",
        "#6 put Bold = BOOL -1",
        "#1 method|get Rows -> #7",
        "#7 get Rows(I4 1) -> #8",
        "#8 method|get Font -> #9",
        "#9 put Size = I4 30",
        "#1 method|get Columns -> #10",
        "#10 get Columns(I4 1) -> #11",
        "#11 method|get Font -> #12",
        "#12 put Bold = BOOL -1",
        "#1 method|get Columns -> #13",
        "#13 get Columns(I4 9) -> #14",
        "#14 method|get Font -> #15",
        "#15 put Bold = BOOL -1",
        "#1 method|get Columns -> #16",
        "#16 get Columns(I4 9) -> #17",
        "#17 method|get Font -> #18",
        "#18 put Color = I4 880080",
        "#1 method|get Columns -> #19",
        "#19 get Columns(I4 5) -> #20",
        "#20 method|get Font -> #21",
        "#21 put Bold = BOOL -1",
        "#1 method|get Columns -> #22",
        "#22 get Columns(I4 11) -> #23",
        "#23 method|get Font -> #24",
        "#24 put Bold = BOOL -1",
        R"(#1 put Cells(I4 1, I4 1) = BSTR "Уровень агрессивности")",
        "#1 method|get Rows -> #25",
        "#25 get Rows(I4 1) -> #26",
        "#26 method|get Font -> #27",
        "#27 put Color = I4 800080",
        "#1 method|get Rows -> #28",
        "#28 get Rows(I4 9) -> #29",
        "#29 method|get Font -> #30",
        "#30 put Size = I4 20",
        R"(#1 put Cells(I4 9, I4 1) = BSTR "Ваш ответ:")",
        R"(#1 put Cells(I4 9, I4 4) = BSTR "индекс уровня агрессии")",
        R"(#1 put Cells(I4 10, I4 1) = BSTR "Физическая агрессия:")",
        R"(#1 put Cells(I4 11, I4 1) = BSTR "Вербальная агрессия:")",
        R"(#1 put Cells(I4 12, I4 1) = BSTR "Косвенная агрессия:")",
        R"(#1 put Cells(I4 13, I4 1) = BSTR "Негативизм:")",
        R"(#1 put Cells(I4 14, I4 1) = BSTR "Раздражение:")",
        R"(#1 put Cells(I4 15, I4 1) = BSTR "Подозрительность:")",
        R"(#1 put Cells(I4 16, I4 1) = BSTR "Обида:")",
        R"(#1 put Cells(I4 17, I4 1) = BSTR "Чувство вины:")",
        R"(#1 put Cells(I4 11, I4 9) = BSTR " Враждебность:")",
        R"(#1 put Cells(I4 13, I4 9) = BSTR "Агрессивность:")",
        R"(#1 put Cells(I4 11, I4 11) = BSTR "51")",
        R"(#1 put Cells(I4 13, I4 11) = BSTR "62")",
        R"(#1 put Cells(I4 10, I4 4) = BSTR "11")",
        R"(#1 put Cells(I4 11, I4 4) = BSTR "17")",
        R"(#1 put Cells(I4 12, I4 4) = BSTR "12")",
        R"(#1 put Cells(I4 13, I4 4) = BSTR "14")",
        R"(#1 put Cells(I4 14, I4 4) = BSTR "13")",
        R"(#1 put Cells(I4 15, I4 4) = BSTR "16")",
        R"(#1 put Cells(I4 16, I4 4) = BSTR "15")",
        R"(#1 put Cells(I4 17, I4 4) = BSTR "18")",
        "#1 method|get Rows -> #31",
        "#31 get Rows(I4 19) -> #32",
        "#32 method|get Font -> #33",
        "#33 put Size = I4 20",
        R"(#1 put Cells(I4 19, I4 1) = BSTR "Вывод:")",
        R"(#1 put Cells(I4 20, I4 1) = BSTR "Ваш уровень враждебности:")",
        R"(#1 put Cells(I4 21, I4 1) = BSTR "Ваш уровень агрессивности:")",
        R"(#1 put Cells(I4 20, I4 5) = BSTR "средний")",
        R"(#1 put Cells(I4 21, I4 5) = BSTR "высокий")",
        "#1 put Cells(I4 23, I4 2) = BSTR \"" + automation::toUtf8(exporting::StandardizationNote) +
            '"',
    };
}

std::vector<std::string> releasesOf(int objects) {
    std::vector<std::string> lines;
    for (int id = 1; id <= objects; ++id) {
        lines.push_back("release #" + std::to_string(id));
    }
    // Sorted as text, as split() does it, so "release #10" comes before "release #2"; both sides
    // have to use the same order to compare equal.
    std::sort(lines.begin(), lines.end());
    return lines;
}

/// A log cut where the releases begin: the calls, and the releases in sorted order, since only
/// that every object goes matters, not in which order.
struct SplitLog {
    std::vector<std::string> calls;
    std::vector<std::string> releases;
};

SplitLog split(const std::vector<std::string>& log) {
    // Everything from the first release on counts as a release. A call made after it lands in that
    // part too and makes the comparison fail, which is how the tests notice an object let go too
    // early. Without any release the second part is empty.
    const auto firstRelease = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return line.starts_with("release #");
    });
    SplitLog parts{{log.begin(), firstRelease}, {firstRelease, log.end()}};
    std::sort(parts.releases.begin(), parts.releases.end());
    return parts;
}

// The server kind is the parameter, so each TEST_P below runs once per kind listed in the
// instantiation, with a fresh fixture and source each time.
class ComExport : public ComServerTest, public testing::WithParamInterface<ServerKind> {
protected:
    ComExport() : ComServerTest(GetParam()) {}

    FakeExportSource m_source;
};

TEST_P(ComExport, OneExportMakesTheCallsInOrderAndReleasesEverythingAtTheEnd) {
    exporting::exportToSpreadsheet(m_source);
    const SplitLog log = split(recorder().log());
    EXPECT_EQ(log.calls, callsOfOneExport());
    EXPECT_EQ(log.releases, releasesOf(ObjectsPerExport));
    // The log shows one release line per object; the live count confirms that the server itself
    // has none left.
    EXPECT_EQ(recorder().liveObjects(), 0);
}

TEST_P(ComExport, EachPressCreatesItsOwnApplicationAndWorkbook) {
    exporting::exportToSpreadsheet(m_source);
    exporting::exportToSpreadsheet(m_source);
    const auto log = recorder().log();
    // Numbering goes on across exports: the first takes #1 to #33, so a second application of its
    // own must be #34.
    const auto second = std::find(log.begin(), log.end(), "create -> #34");
    // Stops the test here when the line is missing, because the next checks index from this
    // position.
    ASSERT_NE(second, log.end());
    EXPECT_EQ(second[1], "#34 method|get WorkBooks -> #35");
    EXPECT_EQ(second[2], "#35 method|get Add -> #36");
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.starts_with("release #"); }),
              2 * ObjectsPerExport);
    EXPECT_EQ(recorder().liveObjects(), 0);
}

// The name function gives each run a readable suffix in place of an index.
INSTANTIATE_TEST_SUITE_P(Servers, ComExport,
                         testing::Values(ServerKind::InProcess, ServerKind::Local),
                         [](const auto& info) { return std::string(kindName(info.param)); });

// In-process the server sees the strings as the backend made them; a marshaller may pass a null
// string on as an empty one.
class InProcessExport : public ComServerTest {
protected:
    InProcessExport() : ComServerTest(ServerKind::InProcess) {}
};

// Region and town are the cells in column 7 of rows 6 and 7. The log tells a null string from an
// empty one, so the test fails if the export allocates a string for an empty text.
TEST_F(InProcessExport, EmptyTextsArriveAsNullStrings) {
    FakeExportSource source;
    source.details[static_cast<std::size_t>(exporting::Detail::Region)].clear();
    source.details[static_cast<std::size_t>(exporting::Detail::Town)].clear();
    exporting::exportToSpreadsheet(source);
    const auto log = recorder().log();
    for (const char* line :
         {"#1 put Cells(I4 6, I4 7) = BSTR null", "#1 put Cells(I4 7, I4 7) = BSTR null"}) {
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
    }
}

// One way for the export to fail: where it happens, what the server reports, and what the log and
// the user should then show. The place is given twice, as member and occurrence for the server and
// as failingCall for the expected log, and the two must mean the same call.
struct FailureCase {
    const char* name;
    const char* member;
    // Counted from one over all objects: the fifth Font is the one asked of #17, after those of
    // #5, #8, #11 and #14.
    int occurrence;
    FailureKind kind;
    std::u16string description;
    HRESULT code;
    /// The expected call that fails, and how the server logs it where that is not the call
    /// itself, without what it would have given.
    const char* failingCall;
    // Null when the server logs the call itself.
    const char* logged;
    /// What the user is shown.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// The set top bit marks a failure and makes the literal unsigned, hence the cast. No message text
// is expected for this code, so the user sees its hex digits.
constexpr HRESULT CodeWithoutText = static_cast<HRESULT>(0x800A03EC);

// The cases reach from the first call on the application to the last cell written, the 45th. They
// also fix which text wins: an exception's own description, then the general text for an exception
// even though a code came with it, and the bare code only when the call itself returned it.
const FailureCase FailureCases[] = {
    {"FirstCallUnknown", "WorkBooks", 1, FailureKind::UnknownName, u"", 0,
     "#1 method|get WorkBooks", "#1 unknown WorkBooks",
     "Method 'WorkBooks' not supported by automation object"},
    {"FontOfAColumnException", "Font", 5, FailureKind::Exception, u"Шрифт недоступен",
     CodeWithoutText, "#17 method|get Font", nullptr, "Шрифт недоступен"},
    {"ExceptionWithoutDescription", "Size", 1, FailureKind::Exception, u"", CodeWithoutText,
     "#9 put Size", nullptr, Error::fromCode(automation::code::ExceptionOccurred).what()},
    {"LastCellCodeWithoutText", "Cells", 45, FailureKind::Code, u"", CodeWithoutText,
     "#1 put Cells(I4 23, I4 2)", nullptr, "OLE error 800A03EC"},
};

// A description filled in only when asked for: Windows' marshaller asks on the server's side and
// passes no fill-in function on, while Wine's passes the server's function to the client as it is,
// an address in the other process. So this case runs in-process only.
const FailureCase DeferredFailure{"BoldDeferredException",
                                  "Bold",
                                  2,
                                  FailureKind::DeferredException,
                                  u"Столбец защищён",
                                  CodeWithoutText,
                                  "#12 put Bold",
                                  nullptr,
                                  "Столбец защищён"};

class ComExportFailure : public ComServerTest,
                         public testing::WithParamInterface<std::tuple<ServerKind, FailureCase>> {
protected:
    ComExportFailure() : ComServerTest(std::get<0>(GetParam())) {}

    const FailureCase& failure() const { return std::get<1>(GetParam()); }

    /// The calls up to the failing one, which is logged as the case says, then every object
    /// obtained until then released.
    SplitLog expectedLog() const {
        // For the fifth Font the list is cut after "#17 method|get Font -> #18". The failed call
        // gave no object, so " -> #18" is dropped, 17 arrows remain, and #1 to #17 are expected to
        // be released.
        std::vector<std::string> calls = callsOfOneExport();
        const auto failing = std::find_if(calls.begin(), calls.end(), [&](const auto& line) {
            return line.starts_with(failure().failingCall);
        });
        // A case that matches no call is reported here, since the end iterator must not be
        // dereferenced below. ADD_FAILURE is used because GoogleTest's fatal macros work only in
        // functions returning void.
        if (failing == calls.end()) {
            ADD_FAILURE() << "no call " << failure().failingCall;
            return {};
        }
        *failing = failure().logged != nullptr ? failure().logged
                                               : failing->substr(0, failing->find(" -> #"));
        calls.erase(failing + 1, calls.end());
        // Counted after the failing line was replaced, so the object it would have given is left
        // out.
        const auto obtained = std::count_if(calls.begin(), calls.end(), [](const auto& line) {
            return line.find(" -> #") != std::string::npos;
        });
        return {calls, releasesOf(static_cast<int>(obtained))};
    }
};

TEST_P(ComExportFailure, StopsThereWithTheTextKeepsWhatWasWrittenAndReleasesEverything) {
    const FailureCase& c = failure();
    // Has to be set before the export starts, as the server counts the occurrences while it runs.
    recorder().failAt(c.member, c.occurrence, c.kind, c.description, c.code);
    FakeExportSource source;
    try {
        exporting::exportToSpreadsheet(source);
        // Leaves the test at once, so the logs are compared only after a failure. An exception of
        // another type is not caught here and fails the test as well.
        FAIL() << "the export succeeded";
    } catch (const Error& error) {
        EXPECT_EQ(error.what(), c.message);
    }
    // The exception has unwound the export by now, so its references must be gone without any
    // further call.
    const SplitLog log = split(recorder().log());
    const SplitLog expected = expectedLog();
    EXPECT_EQ(log.calls, expected.calls);
    EXPECT_EQ(log.releases, expected.releases);
    EXPECT_EQ(recorder().liveObjects(), 0);
}

// Two server kinds times four cases give eight tests, each named by kind and case.
INSTANTIATE_TEST_SUITE_P(Calls, ComExportFailure,
                         testing::Combine(testing::Values(ServerKind::InProcess, ServerKind::Local),
                                          testing::ValuesIn(FailureCases)),
                         [](const auto& info) {
                             return std::string(kindName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Combine is kept for a single pair because the fixture's parameter is a tuple; the separate
// prefix keeps this suite apart from the one above.
INSTANTIATE_TEST_SUITE_P(Deferred, ComExportFailure,
                         testing::Combine(testing::Values(ServerKind::InProcess),
                                          testing::Values(DeferredFailure)),
                         [](const auto& info) {
                             return std::string(kindName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
