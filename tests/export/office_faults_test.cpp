/*
 * Runs whole exports against an office process and checks the error text when that process is
 * absent, exits at once, stays silent, is frozen or dies midway. Every test has its own
 * TestOffice. Its factory() copies the settings at the time of the call, so a changed program or
 * deadline counts only for factories taken afterwards. The started() list then shows whether an
 * export launched a new process or went on using the earlier one.
 */
#include "export/automation/error.h"
#include "export/automation/unicode_text.h"
#include "export/export_to_spreadsheet.h"
#include "export/libreoffice/office_module.h"
#include "tests/export/support/call_log.h"
#include "tests/export/support/fake_export_source.h"
#include "tests/export/support/office_reader.h"
#include "tests/export/support/test_office.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// Takes a new factory on each call, so it sees the settings as they stand. Only automation::Error
// becomes text; any other exception passes through and fails the test.
std::string exportFailure(const exporting::ExportSource& source, const TestOffice& office) {
    try {
        exporting::exportToSpreadsheet(source, office.factory());
    } catch (const automation::Error& error) {
        return error.what();
    }
    return "no failure";
}

TEST(OfficeFaults, MissingOfficeFailsAsAnUnregisteredClassBeforeReadingAnything) {
    TestOffice office;
    office.settings().program = "/nonexistent/libreoffice/soffice";
    CallLog log;
    FakeExportSource source;
    source.log = &log;
    EXPECT_EQ(exportFailure(source, office), "Class not registered");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(office.started().empty());
}

TEST(OfficeFaults, OfficeThatCannotRunFailsToStart) {
    TestOffice office;
    office.settings().program = "/bin/false";
    EXPECT_EQ(exportFailure(FakeExportSource{}, office), "Server execution failed");
}

TEST(OfficeFaults, SilentOfficeIsStoppedAtTheDeadline) {
    TestOffice office;
    const std::string silent = testing::TempDir() + "silent-office";
    // The temporary stream closes at the end of this statement. That matters because Linux refuses
    // to execute a file still open for writing. With exec, sleep takes the place of the shell
    // instead of running as its child.
    std::ofstream(silent) << "#!/bin/sh\nexec sleep 600\n";
    std::filesystem::permissions(silent, std::filesystem::perms::owner_all);
    office.settings().program = silent;
    office.settings().deadline = std::chrono::milliseconds(300);

    EXPECT_EQ(exportFailure(FakeExportSource{}, office), "Server execution failed");
    ASSERT_EQ(office.started().size(), 1u);
    EXPECT_FALSE(groupIsAlive(office.started().front()));
}

TEST(OfficeFaults, FrozenOfficeFailsAtTheDeadlineAndServesAgainOnceThawed) {
    TestOffice office;
    exporting::exportToSpreadsheet(FakeExportSource{}, office.factory());
    ASSERT_EQ(office.started().size(), 1u);
    // The number reported at the start also serves as the process group, so the negated value in
    // kill reaches every process in it.
    const int group = office.started().front();

    ::kill(-group, SIGSTOP);
    office.settings().deadline = std::chrono::seconds(1);
    // The failure comes back as text, not as an exception, so the SIGCONT below is still reached.
    const std::string frozen = exportFailure(FakeExportSource{}, office);
    ::kill(-group, SIGCONT);
    EXPECT_EQ(frozen, "Server execution failed");

    office.settings().deadline = std::chrono::seconds(60);
    exporting::exportToSpreadsheet(FakeExportSource{}, office.factory());
    // Still one start: the thawed office did this export.
    EXPECT_EQ(office.started().size(), 1u);
}

TEST(OfficeFaults, OfficeKilledDuringAnExportFailsThatExportAndTheNextStartsAFreshOne) {
    TestOffice office;
    FakeExportSource source;
    int reads = 0;
    source.beforeRead = [&] {
        // Halfway: the details are written, the results not yet.
        if (++reads == 12) {
            // Returns only after the killed processes have been reaped, so the export goes on from
            // here with its office already gone.
            office.stopAll();
        }
    };
    EXPECT_EQ(exportFailure(source, office),
              "The object invoked has disconnected from its clients");
    ASSERT_EQ(office.started().size(), 1u);

    FakeExportSource next;
    exporting::exportToSpreadsheet(next, office.factory());
    ASSERT_EQ(office.started().size(), 2u);
    const OfficeReader reader(office.settings().pipeName);
    const auto sheets = reader.spreadsheets();
    ASSERT_EQ(sheets.size(), 1u);
    // "18" is the last of the fake's default scores, so finding it shows that the second export
    // got as far as the scores.
    EXPECT_EQ(automation::toUtf8(sheets.front().text(17, 4)), "18");
}

} // namespace
