/*
 * Checks the exact conversation between the spreadsheet export and the automation objects, without
 * a real office. A recording factory and the fake source write to one CallLog, so creations,
 * reads, puts and releases appear in a single order. The success test compares the whole log with
 * a fixed list, and the failure tests derive their expected log by cutting that same list at the
 * failing call. A change to the order of calls in the export therefore means changing
 * callsOfOneExport, the object count and perhaps the ids named in the failure cases.
 */
#include "export/automation/error.h"
#include "export/automation/unicode_text.h"
#include "export/export_to_spreadsheet.h"
#include "export/standardization_note.h"
#include "tests/export/support/call_log.h"
#include "tests/export/support/fake_export_source.h"
#include "tests/export/support/recording_object.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using automation::Error;

// The application, the workbook collection and the new workbook make 3; each of the 10 font
// settings obtains a collection, a row or column and a font, which adds 30.
constexpr int ObjectsPerExport = 33;

/// The calls of one export with FakeExportSource's texts, up to the releases.
std::vector<std::string> callsOfOneExport() {
    // "-> #n" marks a call that returned an object, with ids given out in the order obtained.
    // Inserting one such call shifts every later id. Each "read" comes right before the put that
    // uses it, so the source is read piece by piece and not all at once. The eight scale values,
    // 11 to 18, are all different, so a value that lands in the wrong row shows up. Column 9 gets
    // its colour before row 1 does, which settles the colour of the cell where they cross.
    return {
        "create Excel.Application -> #1",
        "#1 get WorkBooks -> #2",
        "#2 get Add -> #3",
        "#1 put Visible = true",
        R"(#1 put Cells(2, 1) = "Фамилия:")",
        R"(#1 put Cells(3, 1) = "Имя:")",
        R"(#1 put Cells(4, 1) = "Пол:")",
        R"(#1 put Cells(5, 1) = "Возраст:")",
        R"(#1 put Cells(6, 1) = "Образование:")",
        R"(#1 put Cells(7, 1) = "Дата заполнения:")",
        R"(#1 put Cells(6, 5) = "Область, край:")",
        R"(#1 put Cells(7, 5) = " Город, село:")",
        "read Edit1",
        R"(#1 put Cells(2, 2) = "Иванова")",
        "read Edit2",
        R"(#1 put Cells(3, 2) = "Мария")",
        "read ComboBox1",
        R"(#1 put Cells(4, 2) = "ж")",
        "read Edit5",
        R"(#1 put Cells(5, 2) = "34")",
        "read Edit6",
        R"(#1 put Cells(6, 2) = "высшее")",
        "read DateTimePicker1",
        R"(#1 put Cells(7, 2) = "01.02.2016")",
        "read Edit3",
        R"(#1 put Cells(6, 7) = "Тверская область")",
        "read Edit4",
        R"(#1 put Cells(7, 7) = "Торжок")",
        "#1 get Rows -> #4",
        "#4 getIndexed Rows(1) -> #5",
        "#5 get Font -> #6",
        "#6 put Bold = true",
        "#1 get Rows -> #7",
        "#7 getIndexed Rows(1) -> #8",
        "#8 get Font -> #9",
        "#9 put Size = 30",
        "#1 get Columns -> #10",
        "#10 getIndexed Columns(1) -> #11",
        "#11 get Font -> #12",
        "#12 put Bold = true",
        "#1 get Columns -> #13",
        "#13 getIndexed Columns(9) -> #14",
        "#14 get Font -> #15",
        "#15 put Bold = true",
        "#1 get Columns -> #16",
        "#16 getIndexed Columns(9) -> #17",
        "#17 get Font -> #18",
        "#18 put Color = 880080",
        "#1 get Columns -> #19",
        "#19 getIndexed Columns(5) -> #20",
        "#20 get Font -> #21",
        "#21 put Bold = true",
        "#1 get Columns -> #22",
        "#22 getIndexed Columns(11) -> #23",
        "#23 get Font -> #24",
        "#24 put Bold = true",
        R"(#1 put Cells(1, 1) = "Уровень агрессивности")",
        "#1 get Rows -> #25",
        "#25 getIndexed Rows(1) -> #26",
        "#26 get Font -> #27",
        "#27 put Color = 800080",
        "#1 get Rows -> #28",
        "#28 getIndexed Rows(9) -> #29",
        "#29 get Font -> #30",
        "#30 put Size = 20",
        R"(#1 put Cells(9, 1) = "Ваш ответ:")",
        R"(#1 put Cells(9, 4) = "индекс уровня агрессии")",
        R"(#1 put Cells(10, 1) = "Физическая агрессия:")",
        R"(#1 put Cells(11, 1) = "Вербальная агрессия:")",
        R"(#1 put Cells(12, 1) = "Косвенная агрессия:")",
        R"(#1 put Cells(13, 1) = "Негативизм:")",
        R"(#1 put Cells(14, 1) = "Раздражение:")",
        R"(#1 put Cells(15, 1) = "Подозрительность:")",
        R"(#1 put Cells(16, 1) = "Обида:")",
        R"(#1 put Cells(17, 1) = "Чувство вины:")",
        R"(#1 put Cells(11, 9) = " Враждебность:")",
        R"(#1 put Cells(13, 9) = "Агрессивность:")",
        "read Label20",
        R"(#1 put Cells(11, 11) = "51")",
        "read Label21",
        R"(#1 put Cells(13, 11) = "62")",
        "read Label9",
        R"(#1 put Cells(10, 4) = "11")",
        "read Label10",
        R"(#1 put Cells(11, 4) = "17")",
        "read Label11",
        R"(#1 put Cells(12, 4) = "12")",
        "read Label12",
        R"(#1 put Cells(13, 4) = "14")",
        "read Label13",
        R"(#1 put Cells(14, 4) = "13")",
        "read Label14",
        R"(#1 put Cells(15, 4) = "16")",
        "read Label15",
        R"(#1 put Cells(16, 4) = "15")",
        "read Label16",
        R"(#1 put Cells(17, 4) = "18")",
        "#1 get Rows -> #31",
        "#31 getIndexed Rows(19) -> #32",
        "#32 get Font -> #33",
        "#33 put Size = 20",
        R"(#1 put Cells(19, 1) = "Вывод:")",
        R"(#1 put Cells(20, 1) = "Ваш уровень враждебности:")",
        R"(#1 put Cells(21, 1) = "Ваш уровень агрессивности:")",
        "read Label24",
        R"(#1 put Cells(20, 5) = "средний")",
        "read Label25",
        R"(#1 put Cells(21, 5) = "высокий")",
        "#1 put Cells(23, 2) = \"" + automation::toUtf8(exporting::StandardizationNote) + '"',
    };
}

/// Every object is released at the end, in the order obtained.
std::vector<std::string> withReleases(std::vector<std::string> lines, int objects) {
    // Ids start at 1, so objects is also the last id released.
    for (int id = 1; id <= objects; ++id) {
        lines.push_back("release #" + std::to_string(id));
    }
    return lines;
}

// Holds the log and the source that reports to it. The source keeps a pointer to the log beside
// it, so a Recording has to stay where it was built: a copy's source would still write to the
// first log.
struct Recording {
    CallLog log;
    FakeExportSource source;

    Recording() { source.log = &log; }

    // Can be called more than once; the log and its object ids then run on.
    void exportOnce() { exporting::exportToSpreadsheet(source, recordingFactory(log)); }
};

TEST(ExportSequence, OneExportMakesTheCallsInOrderAndReleasesEverythingAtTheEnd) {
    Recording recording;
    recording.exportOnce();
    // Comparing the complete list also catches additional calls, which a search for single lines
    // would miss.
    EXPECT_EQ(recording.log.lines(), withReleases(callsOfOneExport(), ObjectsPerExport));
    EXPECT_EQ(recording.log.liveObjects(), 0);
}

TEST(ExportSequence, EmptyTextsAreWrittenAsEmptyStrings) {
    Recording recording;
    // The details are indexed by the numeric value of Detail, hence the cast.
    recording.source.details[static_cast<std::size_t>(exporting::Detail::Region)].clear();
    recording.source.details[static_cast<std::size_t>(exporting::Detail::Town)].clear();
    recording.exportOnce();
    const auto& lines = recording.log.lines();
    // The put has to happen even for empty text, so an export that skipped blank details would
    // fail here.
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(#1 put Cells(6, 7) = "")"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(#1 put Cells(7, 7) = "")"), lines.end());
}

TEST(ExportSequence, TypedDetailsThatLookLikeFormulasAreMarkedLiteral) {
    Recording recording;
    recording.source.details[static_cast<std::size_t>(exporting::Detail::Surname)] = u"=1+1";
    recording.exportOnce();
    const auto& lines = recording.log.lines();
    // The apostrophe in front is part of what is sent to the cell; it tells the spreadsheet to
    // take the rest as text.
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(#1 put Cells(2, 2) = "'=1+1")"),
              lines.end());
}

TEST(ExportSequence, EachExportCreatesItsOwnApplicationObject) {
    Recording recording;
    recording.exportOnce();
    recording.exportOnce();
    const auto& lines = recording.log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "create Excel.Application -> #1"), 1);
    // The ids run on from the first export's 33 objects, so the second application is #34. Finding
    // it shows that the first application is not used again.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "create Excel.Application -> #34"), 1);
    EXPECT_EQ(recording.log.liveObjects(), 0);
}

TEST(ExportSequence, NoteIsOneLineNamingTheStandardization) {
    const std::string note = automation::toUtf8(exporting::StandardizationNote);
    // The note goes into a single cell, so a line break inside it would be a change of layout.
    EXPECT_EQ(note.find('\n'), std::string::npos);
    for (const char* part : {"2005", "А. А. Хван", "Ю. А. Зайцев", "Ю. А. Кузнецова"}) {
        EXPECT_NE(note.find(part), std::string::npos) << part;
    }
}

TEST(ExportFailure, CreationFailureEndsTheExportBeforeAnyCall) {
    Recording recording;
    const exporting::ObjectFactory failing =
        [&](std::u16string_view) -> std::unique_ptr<automation::Object> {
        recording.log.note("create");
        throw Error::fromCode(automation::code::ClassNotRegistered);
    };
    try {
        exporting::exportToSpreadsheet(recording.source, failing);
        FAIL() << "the export succeeded";
    } catch (const Error& error) {
        EXPECT_EQ(error.code(), automation::code::ClassNotRegistered);
    }
    // The source shares this log, so the single line also proves that no field was read before the
    // application existed.
    EXPECT_EQ(recording.log.lines(), std::vector<std::string>{"create"});
}

// One place where the export is made to fail. failingCall is matched as part of a log line, and
// the first match counts, so it has to be specific enough to pick out the intended call.
struct FailureCase {
    const char* name;
    const char* failingCall;
    Error error;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class ExportFailsAt : public testing::TestWithParam<FailureCase> {};

TEST_P(ExportFailsAt, StopsThereKeepsWhatWasWrittenAndReleasesEverything) {
    const FailureCase& c = GetParam();
    Recording recording;
    // Has to be set before the export runs, since the error is thrown as the log reaches this
    // call.
    recording.log.failAt(c.failingCall, c.error);
    try {
        recording.exportOnce();
        FAIL() << "the export succeeded";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), c.message);
    }

    // Builds the expected log from the successful one. For "#17 get Font" the list is cut after
    // that line, the line loses its " -> #18" because a failing call returns nothing, and 17
    // objects remain to be released.
    std::vector<std::string> expected = callsOfOneExport();
    const auto failing = std::find_if(expected.begin(), expected.end(), [&](const auto& line) {
        return line.find(c.failingCall) != std::string::npos;
    });
    // Guards the erase below: with no match, failing + 1 would step past the end.
    ASSERT_NE(failing, expected.end());
    expected.erase(failing + 1, expected.end());
    std::string& lastCall = expected.back();
    // A put has no " -> ", so find returns npos and substr keeps the whole line.
    lastCall = lastCall.substr(0, lastCall.find(" -> "));
    // Has to come after the trimming, or the object that was never obtained would be counted.
    const auto obtained = std::count_if(expected.begin(), expected.end(), [](const auto& line) {
        return line.find(" -> #") != std::string::npos;
    });
    EXPECT_EQ(recording.log.lines(), withReleases(expected, static_cast<int>(obtained)));
    EXPECT_EQ(recording.log.liveObjects(), 0);
}

// The cases cover the first call on the application, a get deep in a chain, a put on a font and
// the last cell. The objects to release are 1, 17, 18 and 33.
INSTANTIATE_TEST_SUITE_P(
    Calls, ExportFailsAt,
    testing::Values(FailureCase{"FirstCall", "#1 get WorkBooks", Error::unknownMember("WorkBooks"),
                                "Method 'WorkBooks' not supported by automation object"},
                    FailureCase{"FontOfAColumn", "#17 get Font",
                                Error::exception("Шрифт недоступен"), "Шрифт недоступен"},
                    FailureCase{"PutOnAFont", "#18 put Color", Error::fromCode(0x800A03EC),
                                "OLE error 800A03EC"},
                    FailureCase{"LastCell", "#1 put Cells(23, 2)", Error::unknownMember("Cells"),
                                "Method 'Cells' not supported by automation object"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
