/*
 * Checks that text held in the ANSI code page comes out as Unicode on both of its ways through the
 * program. One test writes raw bytes to a question file and decodes the lines that the test
 * progress returns; the other decodes personal details, exports them to a COM server and looks for
 * them in the server's log. Both first require the process's code page to be 1251, since the
 * expected letters hold for that one only.
 */
#include "core/platform/code_page.h"
#include "core/test_progress.h"
#include "export/export_to_spreadsheet.h"
#include "tests/export/support/fake_export_source.h"
#include "tests/windows/com_server_test.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using exporting::Detail;

// The users' code page, which tools/wine-run gives the tests.
constexpr UINT Cyrillic = 1251;

TEST(CodePage1251, StatementsFromTheQuestionFileBecomeUnicode) {
    ASSERT_EQ(::GetACP(), Cyrillic);
    const auto folder = std::filesystem::temp_directory_path() / "aggression-code-page";
    std::filesystem::create_directories(folder);
    // "Пробное утверждение номер один." and "Ёжик № 2", as the question file holds them.
    std::ofstream(folder / "test.txt", std::ios::binary)
        << "\xCF\xF0\xEE\xE1\xED\xEE\xE5 \xF3\xF2\xE2\xE5\xF0\xE6\xE4\xE5\xED\xE8\xE5 "
           "\xED\xEE\xEC\xE5\xF0 \xEE\xE4\xE8\xED.\r\n\xA8\xE6\xE8\xEA \xB9 2\r\n";
    {
        // The inner block ends this object before the folder is removed: Windows does not delete a
        // file that is still open.
        core::TestProgress progress(folder / "test.txt");
        EXPECT_EQ(core::platform::fromAnsi(progress.startTest()),
                  u"Пробное утверждение номер один.");
        // Recording an answer returns the next statement. Ё and № lie outside the range C0 to FF
        // that holds the other Russian letters, so this line also covers the code page's scattered
        // characters.
        EXPECT_EQ(core::platform::fromAnsi(progress.recordAnswer(core::Answer::Yes).line),
                  u"Ёжик № 2");
    }
    std::filesystem::remove_all(folder);
}

class CodePage1251Export : public ComServerTest {
protected:
    // A local server runs in a process of its own, so the strings are marshalled on their way.
    CodePage1251Export() : ComServerTest(ServerKind::Local) {}
};

TEST_F(CodePage1251Export, DetailsReachTheSpreadsheetAsUnicode) {
    ASSERT_EQ(::GetACP(), Cyrillic);
    FakeExportSource source;
    const auto set = [&](Detail detail, std::u16string text) {
        source.details[static_cast<std::size_t>(detail)] = std::move(text);
    };
    set(Detail::Surname, core::platform::fromAnsi("\xD9\xE5\xF0\xE1\xE0\xEA\xEE\xE2\xE0"));
    set(Detail::FirstName, core::platform::fromAnsi("\xD4\xB8\xE4\xEE\xF0"));
    set(Detail::Region, core::platform::fromAnsi("\xDF\xF0\xEE\xF1\xEB\xE0\xE2\xF1\xEA\xE0\xFF "
                                                 "\xEE\xE1\xEB\xE0\xF1\xF2\xFC"));
    // A letter code page 1251 lacks: it must not pass through the code page on its way.
    set(Detail::Town, u"Қостанай");
    exporting::exportToSpreadsheet(source);

    const auto log = recorder().log();
    // Looks only for the cells that matter here, wherever they stand in the log.
    for (const char* line : {
             R"(#1 put Cells(I4 2, I4 1) = BSTR "Фамилия:")",
             R"(#1 put Cells(I4 2, I4 2) = BSTR "Щербакова")",
             R"(#1 put Cells(I4 3, I4 2) = BSTR "Фёдор")",
             R"(#1 put Cells(I4 6, I4 7) = BSTR "Ярославская область")",
             R"(#1 put Cells(I4 7, I4 7) = BSTR "Қостанай")",
         }) {
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
    }
}

} // namespace
