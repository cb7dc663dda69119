// The export run from the real results window into a real, headless office, read back from the
// workbook it leaves open.
#include "tests/export/support/office_reader.h"
#include "tests/export/support/test_office.h"
#include "tests/ui/support/next_box.h"
#include "tests/ui/support/question_folder.h"
#include "tests/ui/support/scripted_answers.h"
#include "tests/ui/support/shown_results.h"
#include "tests/ui/support/widget_checks.h"
#include "ui/application.h"
#include "ui/date_picker.h"
#include "ui/program_windows.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/window_flow.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using ui::Form1;
using ui::Form3;

// Fills in the personal data, scripts the answers, clicks the export button and then reads the
// workbook through a second connection to the same office. The expected texts come partly from the
// test's own input and partly from the results window, so the sheet is checked against what the
// user sees.
class Form3OfficeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setTitle(QStringLiteral("Тальвиса")); }
    void cleanup() { AGGRESSION_VERIFY_NO_WINDOWS_LEFT(); }

    void exportFillsAWorkbookWithWhatTheWindowsShow() {
        // The answers go straight into the progress, so the question file can be empty.
        const ui::testing::QuestionFolder folder(QByteArray{});
        ui::testProgress() = core::TestProgress();
        const ui::ProgramWindows windows;
        Form1->Edit1->setText(QStringLiteral("Петрова"));
        Form1->Edit2->setText(QStringLiteral("Ольга"));
        Form1->ComboBox1->setCurrentIndex(1);
        Form1->Edit5->setText(QStringLiteral("41"));
        Form1->Edit6->setText(QStringLiteral("среднее"));
        Form1->Edit3->setText(QStringLiteral("Тверская область"));
        Form1->Edit4->setText(QStringLiteral("Торжок"));
        // The answers must be in place before Form3 is presented, because its first activation
        // computes the results.
        ui::testing::answerTheTest(ui::testProgress(), {1, 2, 3, 4, 5, 6, 7, 8});
        ui::present(*Form3);
        QVERIFY(QTest::qWaitForWindowActive(Form3));

        // The office is declared after the windows and so is destroyed before them.
        TestOffice office;
        Form3->setSpreadsheetFactory(office.factory());
        ui::testing::BoxRecorder closer;
        QTest::mouseClick(Form3->Button1, Qt::LeftButton);
        // The click returns once the export has run, so a failure would already have shown its
        // box. value(0) yields an empty entry if there is none, where front() would need one.
        QVERIFY2(closer.seen().isEmpty(), qPrintable(closer.seen().value(0).text));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        const OfficeReader reader(office.settings().pipeName);
        const std::vector<SheetReader> sheets = reader.spreadsheets();
        // The export leaves its workbook open, and that must be the only spreadsheet in this
        // office.
        QCOMPARE(sheets.size(), std::size_t{1});
        const SheetReader& sheet = sheets.front();
        const QStringList results = ui::testing::shownResults(*Form3);
        // Entries 0 to 7 of the results are the scales, 8 and 9 the two indices, 10 and 11 their
        // levels. The date is not set in this test, so its cell shows what the picker holds by
        // default.
        const struct {
            int row;
            int column;
            QString text;
        } cells[] = {
            {2, 2, QStringLiteral("Петрова")},
            {3, 2, QStringLiteral("Ольга")},
            {4, 2, QStringLiteral("ж")},
            {5, 2, QStringLiteral("41")},
            {6, 2, QStringLiteral("среднее")},
            {7, 2, QStringLiteral("01.02.2016")},
            {6, 7, QStringLiteral("Тверская область")},
            {7, 7, QStringLiteral("Торжок")},
            {10, 4, results[0]},
            {11, 4, results[1]},
            {12, 4, results[2]},
            {13, 4, results[3]},
            {14, 4, results[4]},
            {15, 4, results[5]},
            {16, 4, results[6]},
            {17, 4, results[7]},
            {11, 11, results[8]},
            {13, 11, results[9]},
            {20, 5, results[10]},
            {21, 5, results[11]},
        };
        for (const auto& cell : cells) {
            QCOMPARE(QString::fromStdU16String(sheet.text(cell.row, cell.column)), cell.text);
        }
        // The cells were compared with the window's own texts, so one fixed value confirms that
        // those texts are real results: one match on the first scale gives 10.
        QCOMPARE(results[0], QStringLiteral("10"));
        // The workbook is closed while the office is still running, as both go out of scope at the
        // end of this test.
        reader.closeAll();
    }
};

QTEST_MAIN(Form3OfficeTest)
#include "form3_office_test.moc"
