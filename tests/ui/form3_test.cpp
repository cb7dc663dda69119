// The results window: its controls as laid out, the results it shows on its first activation,
// the exit question, closing, the screen-reader descriptions, and the export from its button.
#include "export/automation/error.h"
#include "tests/export/support/call_log.h"
#include "tests/export/support/recording_object.h"
#include "tests/ui/support/next_box.h"
#include "tests/ui/support/question_folder.h"
#include "tests/ui/support/scripted_answers.h"
#include "tests/ui/support/shown_results.h"
#include "tests/ui/support/widget_checks.h"
#include "tests/ui/support/window_events.h"
#include "ui/application.h"
#include "ui/auto_size_label.h"
#include "ui/boxes.h"
#include "ui/date_picker.h"
#include "ui/divider_bar.h"
#include "ui/program_windows.h"
#include "ui/shape.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/window_flow.h"

#include <QAccessible>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

using ui::Form3;
using ui::testing::activateAgain;
using ui::testing::BoxRecorder;
using ui::testing::QuestionFolder;
using ui::testing::shownResults;

// Declared before the tests' first use of the type, which optimised builds instantiate early.
Q_DECLARE_METATYPE(core::ScaleCounts)

namespace {

// These are 0xRRGGBB values without alpha, which QColor turns into opaque colours. White is the
// ground of the labels on the panel, Cream that of the heading above it.
constexpr QRgb Navy = 0x000080;
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Cream = 0xFFFBF0;

/// Runs a test whose answers match the key `counts` times per scale (in key order).
void answerTheTest(const core::ScaleCounts& counts) {
    // Supplies the shared progress that the results window reads. It must run before showForm3(),
    // since the results are computed on the first activation and not again.
    ui::testing::answerTheTest(ui::testProgress(), counts);
}

/// The results window on its own: the question window's activation would start the test afresh.
void showForm3() {
    ui::present(*Form3);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
}

// Finds a label by its number, so that tests can loop over labels: label(24) looks up "Label24". A
// missing label ends the whole run, because a function with a return value cannot use QVERIFY, and
// the callers dereference the result unchecked.
ui::AutoSizeLabel* label(int number) {
    auto* found =
        Form3->client()->findChild<ui::AutoSizeLabel*>(QStringLiteral("Label%1").arg(number));
    if (found == nullptr) {
        qFatal("Form3 has no Label%d", number);
    }
    return found;
}

// One expected cell of the exported sheet, looked up by row and column in the map from
// cellsWritten().
struct Cell {
    int row;
    int column;
    QString text;
};

/// The cells written, as the recording fake logged them.
QMap<QPair<int, int>, QString> cellsWritten(const CallLog& log) {
    // Matches the log lines in which object #1 puts a text into a cell. The line `#1 put Cells(5,
    // 2) = "34"` gives row 5, column 2 and the text 34. Other log lines do not match and are
    // skipped. The greedy last group runs to the final quote, so quotes inside a text are kept.
    static const QRegularExpression put(
        QStringLiteral(R"re(^#1 put Cells\((\d+), (\d+)\) = "(.*)"$)re"));
    QMap<QPair<int, int>, QString> cells;
    for (const std::string& line : log.lines()) {
        const QRegularExpressionMatch match = put.match(QString::fromStdString(line));
        if (match.hasMatch()) {
            // A second write to the same cell replaces the first, so the map holds the text each
            // cell ends up with.
            cells[{match.captured(1).toInt(), match.captured(2).toInt()}] = match.captured(3);
        }
    }
    return cells;
}

} // namespace

// Checks the results window with scripted answers in place of a played test. init() gives each
// test function and data row fresh windows and an unanswered progress; the tests that need scores
// script them before showing the window, whose first activation turns them into the texts shown.
// The export tests put a factory of their own in place of the spreadsheet program, so no office is
// needed.
class Form3Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setTitle(QStringLiteral("Тальвиса")); }
    void init() {
        // An empty question file is enough, as no test here goes through the statements. The
        // folder is set up before the windows that may look for it.
        m_folder = std::make_unique<QuestionFolder>(QByteArray());
        // The progress is shared by the whole program and outlives the windows, so answers
        // scripted by an earlier test are dropped here.
        ui::testProgress() = core::TestProgress();
        m_windows = std::make_unique<ui::ProgramWindows>();
    }
    void cleanup() {
        // The windows go first, so the folder exists for as long as they do. The check comes last,
        // when none of the program's windows should remain.
        m_windows.reset();
        m_folder.reset();
        AGGRESSION_VERIFY_NO_WINDOWS_LEFT();
    }

    void frame() {
        QCOMPARE(Form3->objectName(), QStringLiteral("Form3"));
        QCOMPARE(Form3->pos(), QPoint(7, 15));
        QCOMPARE(Form3->size(), QSize(1292, 674));
        QCOMPARE(Form3->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(Form3->font().pixelSize(), 11);
        QVERIFY(!Form3->font().bold());
        QCOMPARE(Form3->findChild<ui::Shape*>(QStringLiteral("Shape1"))->geometry(),
                 QRect(24, 64, 1001, 553));
        const auto* divider = Form3->findChild<ui::DividerBar*>(QStringLiteral("Splitter1"));
        QCOMPARE(divider->geometry(), QRect(305, 64, 3, 553));
        // Sibling widgets are painted in the order of this list, so the later one lies on top. The
        // divider spans x 305 to 307, inside the panel's 24 to 1024, and would be hidden if it
        // came first.
        const QObjectList stacking = Form3->client()->children();
        QVERIFY2(stacking.indexOf(divider) > stacking.indexOf(Form3->Shape1),
                 "the divider lies over the panel");
    }

    void buttonsAsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Button1") << QStringLiteral("Button1") << QRect(768, 552, 193, 33)
                                 << QStringLiteral("cкопировать в excele") << 16 << true;
        QTest::newRow("Button2") << QStringLiteral("Button2") << QRect(1104, 560, 105, 25)
                                 << QStringLiteral("выход") << 19 << false;
    }

    void buttonsAsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        const auto* button = Form3->client()->findChild<QPushButton*>(name);
        QCOMPARE(button->geometry(), geometry);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(button->font().pixelSize(), pixels);
        QCOMPARE(button->font().bold(), bold);
        // The buttons have no text colour of their own, unlike the labels, and must follow the
        // application's palette.
        QCOMPARE(button->palette().color(QPalette::ButtonText),
                 QApplication::palette().color(QPalette::ButtonText));
    }

    void exportButtonBeginsWithTheLatinC() {
        // The Latin c and the Cyrillic с look the same on screen, so the code point is compared.
        QCOMPARE(Form3->Button1->text().front().unicode(), char16_t(u'c'));
    }

    void labelsAsLaidOut_data() {
        QTest::addColumn<int>("number");
        // One table describes two alignments. With `left` 0 the label is right-aligned and must
        // end exactly at `end`; otherwise it starts at `left`, and `end` is the furthest it may
        // reach.
        QTest::addColumn<int>("left"); ///< 0 for a name that ends at `end`
        QTest::addColumn<int>("end");  ///< where a name ends, or before where a value ends
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("colour");
        // Adds a right-aligned caption. It passes 0 for `left`, which makes the test compare the
        // label's end instead of its start.
        const auto name = [](int number, int end, int top, const QString& text) {
            QTest::addRow("Label%d", number) << number << 0 << end << top << text << Navy;
        };
        // Adds a left-aligned value, black where the captions are navy, which must not reach past
        // `room`.
        const auto value = [](int number, int left, int room, int top, const char* text) {
            QTest::addRow("Label%d", number)
                << number << left << room << top << QString::fromLatin1(text) << Black;
        };
        // Each height serves a caption and its value: row 0 puts Label1 and Label9 at 112, and row
        // 7 puts Label8 and Label16 at 544.
        const int tops[] = {112, 176, 232, 296, 368, 424, 488, 544};
        for (int row = 0; row < 8; ++row) {
            name(row + 1, 252, tops[row],
                 QString::fromUtf8(core::scaleCaption(core::DisplayOrder[row])));
            // The values start at x 256, four pixels after the captions end, and must stop by 305,
            // where the divider begins.
            value(row + 9, 256, 305, tops[row], "La9");
        }
        // The heading starts at a fixed x but is navy like the captions, so neither helper fits
        // and the row is written out. The same holds for Label22 and Label23.
        QTest::addRow("Label17") << 17 << 96 << 1025 << 32
                                 << QStringLiteral("Индекс уровня агрессии") << Navy;
        name(18, 495, 152, QStringLiteral("Враждебность:"));
        // The room ends at 544, where the level's caption Label22 starts, so the number cannot run
        // into it.
        value(20, 496, 544, 152, "La9");
        QTest::addRow("Label22") << 22 << 544 << 832 << 152
                                 << QStringLiteral("Ваш уровень враждебности:") << Navy;
        value(24, 832, 1025, 152, "0");
        name(19, 495, 280, QStringLiteral("Агрессивность:"));
        value(21, 496, 544, 280, "La9");
        QTest::addRow("Label23") << 23 << 544 << 836 << 280
                                 << QStringLiteral("Ваш уровень агрессивности:") << Navy;
        value(25, 836, 1025, 280, "0");
    }

    void labelsAsLaidOut() {
        QFETCH(int, number);
        QFETCH(int, left);
        QFETCH(int, end);
        QFETCH(int, top);
        QFETCH(QString, text);
        QFETCH(QRgb, colour);
        const ui::AutoSizeLabel* shown = label(number);
        // The text is compared before the window is shown, because the first activation replaces
        // the initial values with results. The geometry below is therefore measured with the
        // results in place, for instance "низкий" in Label24.
        QCOMPARE(shown->text(), text);
        showForm3();
        QCOMPARE(shown->y(), top);
        if (left == 0) {
            // x + width is the first column after the label, so a caption with `end` 252 covers
            // pixels up to 251.
            QCOMPARE(shown->x() + shown->width(), end);
        } else {
            QCOMPARE(shown->x(), left);
            QVERIFY2(shown->x() + shown->width() <= end,
                     qPrintable(QStringLiteral("ends at %1").arg(shown->x() + shown->width())));
        }
        QCOMPARE(shown->size(), shown->sizeHint());
        QCOMPARE(shown->font().family(), QStringLiteral("MS Sans Serif"));
        // Label17 is the exception in several checks: it has the larger font and the window's own
        // ground, and it lies above the panel, at y 32 where the panel begins at 64.
        QCOMPARE(shown->font().pixelSize(), number == 17 ? 24 : 19);
        QVERIFY(shown->font().bold());
        QVERIFY(!shown->font().italic());
        QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(colour));
        QCOMPARE(shown->palette().color(QPalette::Window), QColor(number == 17 ? Cream : White));
        if (number != 17) {
            QVERIFY(Form3->Shape1->geometry().contains(shown->geometry()));
        }
    }

    void noteWrapsInItsWidth() {
        showForm3();
        const ui::AutoSizeLabel* note = Form3->Label26;
        QCOMPARE(note->objectName(), QStringLiteral("Label26"));
        QCOMPARE(note->text(),
                 QStringLiteral("Необходимо помнить, что опросником Басса-Дарки следует "
                                "пользоваться в совокупности с другими методиками: личностными "
                                "тестами психических состояний (Кеттел , Спилбергер), "
                                "проективными методиками (Люшер) и т. д."));
        QCOMPARE(note->pos(), QPoint(344, 416));
        // Unlike the other labels the note has a fixed width and wraps. Its height follows from
        // the text and the font, so it is compared with heightForWidth() and not with a number.
        QCOMPARE(note->width(), 572);
        QVERIFY(note->wordWrap());
        QCOMPARE(note->height(), note->heightForWidth(572));
        // At least three line heights show that the text really wrapped. The next check keeps the
        // note above the export button, whose top is at 552.
        QVERIFY(note->height() >= 3 * QFontMetrics(note->font()).height());
        QVERIFY(note->geometry().bottom() < Form3->Button1->y());
        QCOMPARE(note->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(note->font().pixelSize(), 16);
        QVERIFY(note->font().bold() && note->font().italic());
    }

    void focusStartsOnTheExportButton() {
        showForm3();
        QCOMPARE(QApplication::focusWidget(), Form3->Button1);
        // Button1 and Button2 are the only two stops, so a second Tab leads back to the first.
        QTest::keyClick(Form3->Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form3->Button2);
        QTest::keyClick(Form3->Button2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form3->Button1);
    }

    void activationShowsTheResults_data() {
        QTest::addColumn<core::ScaleCounts>("counts"); ///< in key order
        QTest::addColumn<QStringList>("values");
        // Scores top to bottom: physical, verbal, indirect, negativism, irritation, suspicion,
        // resentment, guilt; then hostility, aggressiveness and their levels.
        QTest::newRow("every keyed answer matched")
            << core::ScaleCounts{10, 9, 11, 5, 8, 10, 13, 9}
            << QStringList{"100", "169", "72", "100", "121",           "100",
                           "72",  "99",  "86", "130", "очень высокий", "очень высокий"};
        // Empty braces set all the counts to zero, which checks the lowest result on each scale
        // and for both levels.
        QTest::newRow("every answer against the key")
            << core::ScaleCounts{}
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "низкий", "низкий"};
        // Different counts show up any mix-up between key order and display order: the second
        // count, 2, gives the third value shown, 16. Hostility is (45 + 60) / 2 = 52.5, which goes
        // to the even 52, and aggressiveness is (10 + 91 + 33) / 3 = 44.67, which goes to 45.
        QTest::newRow("a different count on each scale, a half rounded to even")
            << core::ScaleCounts{1, 2, 3, 4, 5, 6, 7, 8}
            << QStringList{"10", "91", "16", "80", "33",         "60",
                           "45", "88", "52", "45", "повышенный", "средний"};
        // Hostility is (18 + 100) / 2 = 59 and aggressiveness (100 + 39 + 77) / 3 = 72, both
        // exact, so the levels are tested without any rounding.
        QTest::newRow("both indices at the foot of high")
            << core::ScaleCounts{10, 0, 7, 0, 2, 10, 3, 0}
            << QStringList{"100", "39", "0",  "0",  "77",      "100",
                           "18",  "0",  "59", "72", "высокий", "высокий"};
    }

    void activationShowsTheResults() {
        QFETCH(core::ScaleCounts, counts);
        QFETCH(QStringList, values);
        answerTheTest(counts);
        showForm3();
        QCOMPARE(shownResults(*Form3), values);
        // These are the labels whose text activation replaces. Each must have been resized to its
        // new text, or a longer result would be cut off.
        for (int number : {9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 24, 25}) {
            const ui::AutoSizeLabel* value = label(number);
            QCOMPARE(value->size(), value->sizeHint());
        }
        // The level labels grow from "0" to a word, and their top left corner has to stay where it
        // was laid out.
        QCOMPARE(label(24)->pos(), QPoint(832, 152));
        QCOMPARE(label(25)->pos(), QPoint(836, 280));
    }

    void resultsAreComputedOnce() {
        // All counts are zero, so the window first shows 0 and "низкий". The second call, made
        // after that, gives the progress answers that would lead to quite different results if
        // they were computed again.
        answerTheTest({});
        showForm3();
        answerTheTest({10, 9, 11, 5, 8, 10, 13, 9});
        {
            // Opening and closing a box takes the activation away and returns it. The lines after
            // it repeat that by a new activation, and by minimising and restoring the window.
            BoxRecorder closer(Qt::Key_Escape);
            ui::showInformation(QStringLiteral("box"));
        }
        activateAgain(*Form3);
        Form3->showMinimized();
        Form3->showNormal();
        Form3->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QCOMPARE(label(9)->text(), QStringLiteral("0"));
        QCOMPARE(label(24)->text(), QStringLiteral("низкий"));
    }

    void exitAsksFirst_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ends");
        // Return accepts the box's default button, Yes, and Escape answers No. `ends` says whether
        // Form1 must then report that it has closed.
        QTest::newRow("yes") << int(Qt::Key_Return) << true;
        QTest::newRow("no") << int(Qt::Key_Escape) << false;
    }

    void exitAsksFirst() {
        QFETCH(int, key);
        QFETCH(bool, ends);
        const core::ScaleCounts counts{1, 2, 3, 4, 5, 6, 7, 8};
        answerTheTest(counts);
        showForm3();
        // The shown results are noted before the click, so that asking the question can be proved
        // to leave them alone.
        const QStringList before = shownResults(*Form3);
        QSignalSpy ended(ui::Form1, &ui::Form::closed);
        BoxRecorder closer(key);
        QTest::mouseClick(Form3->Button2, Qt::LeftButton);
        QCOMPARE(closer.seen().size(), 1);
        const ui::testing::BoxSeen& box = closer.seen().front();
        QCOMPARE(box.text, QStringLiteral("Вы не сохранили данные. Вы хотите выйти из программы?"));
        QCOMPARE(box.caption, QStringLiteral("Confirm"));
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
        QCOMPARE(ended.count(), ends ? 1 : 0);
        // The results window stays visible after either answer. With Yes the end of the program
        // shows in Form1's closed signal and not in this window disappearing.
        QVERIFY(Form3->isVisible());
        QCOMPARE(shownResults(*Form3), before);
        QCOMPARE(ui::testProgress().counts(), counts);
    }

    // Closing the window directly ends the program without the question that Button2 asks, so
    // Form1 reports closed once and the recorder sees no box.
    void closingEndsTheProgramWithoutTheQuestion() {
        showForm3();
        QSignalSpy ended(ui::Form1, &ui::Form::closed);
        BoxRecorder closer;
        QVERIFY(Form3->close());
        QCOMPARE(ended.count(), 1);
        QVERIFY(Form3->isHidden());
        QVERIFY(closer.seen().isEmpty());
    }

    void valuesAreDescribedForScreenReaders_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        const char* const descriptions[] = {"Физическая агрессия",
                                            "Вербальная агрессия",
                                            "Косвенная агрессия",
                                            "Негативизм",
                                            "Раздражение",
                                            "Подозрительность",
                                            "Обида",
                                            "Чувство вины"};
        for (int row = 0; row < 8; ++row) {
            // Label9 to Label16 hold the scale values from top to bottom. The descriptions repeat
            // the scale names as plain text, so that each number can be told apart without seeing
            // the caption beside it.
            QTest::addRow("Label%d", row + 9) << row + 9 << QString::fromUtf8(descriptions[row]);
        }
        QTest::newRow("Label20") << 20 << QStringLiteral("Враждебность");
        QTest::newRow("Label21") << 21 << QStringLiteral("Агрессивность");
        QTest::newRow("Label24") << 24 << QStringLiteral("Ваш уровень враждебности");
        QTest::newRow("Label25") << 25 << QStringLiteral("Ваш уровень агрессивности");
    }

    void valuesAreDescribedForScreenReaders() {
        QFETCH(int, number);
        QFETCH(QString, description);
        answerTheTest({1, 2, 3, 4, 5, 6, 7, 8});
        showForm3();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label(number));
        QCOMPARE(reader->text(QAccessible::Description), description);
        // The name stays the value itself, so a screen reader can give both the number and, from
        // the description, what it measures.
        QCOMPARE(reader->text(QAccessible::Name), label(number)->text());
    }

    void exportCopiesWhatTheWindowsShow() {
        ui::Form1->Edit1->setText(QStringLiteral("Иванова"));
        ui::Form1->Edit2->setText(QStringLiteral("Анна"));
        ui::Form1->ComboBox1->setCurrentIndex(1);
        ui::Form1->Edit5->setText(QStringLiteral("34"));
        ui::Form1->Edit6->setText(QStringLiteral("высшее"));
        ui::Form1->Edit3->setText(QStringLiteral("Тверская"));
        // The empty field tests that an empty text is still written to its cell, (7, 7), and not
        // left out.
        ui::Form1->Edit4->setText(QString());
        // A single-digit day and month show that the export pads both: the cell must read
        // 09.03.2024.
        ui::Form1->DateTimePicker1->setDate(QDate(2024, 3, 9));
        answerTheTest({1, 2, 3, 4, 5, 6, 7, 8});
        showForm3();

        CallLog log;
        const exporting::ObjectFactory recording = recordingFactory(log);
        // Empty until the factory is called, so the later comparison also fails if the export
        // never asks for a spreadsheet object.
        std::optional<Qt::CursorShape> cursorDuring;
        // The factory runs in the middle of the export, which makes it the place to see the cursor
        // the user sees then. The lambda holds this function's locals by reference, so the export
        // must run before the function returns.
        Form3->setSpreadsheetFactory([&](std::u16string_view progId) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            // No override cursor is recorded as the arrow, which differs from the expected wait
            // cursor.
            cursorDuring = cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
            return recording(progId);
        });
        QTest::mouseClick(Form3->Button1, Qt::LeftButton);

        QCOMPARE(cursorDuring, Qt::WaitCursor);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // No object handed out by the recording factory may be left alive after the export; a real
        // one would keep the spreadsheet program busy.
        QCOMPARE(log.liveObjects(), 0);
        const auto cells = cellsWritten(log);
        // The field texts stand in columns 2 and 7. The numbers and levels are those of the row
        // with counts 1 to 8 in activationShowsTheResults_data().
        const Cell expected[] = {
            {2, 2, "Иванова"}, {3, 2, "Анна"},       {4, 2, "ж"},           {5, 2, "34"},
            {6, 2, "высшее"},  {7, 2, "09.03.2024"}, {6, 7, "Тверская"},    {7, 7, ""},
            {10, 4, "10"},     {11, 4, "91"},        {12, 4, "16"},         {13, 4, "80"},
            {14, 4, "33"},     {15, 4, "60"},        {16, 4, "45"},         {17, 4, "88"},
            {11, 11, "52"},    {13, 11, "45"},       {20, 5, "повышенный"}, {21, 5, "средний"},
        };
        for (const Cell& cell : expected) {
            // The default text tells a cell that was never written from one that was written
            // empty, such as (7, 7).
            QCOMPARE(cells.value({cell.row, cell.column}, QStringLiteral("(not written)")),
                     cell.text);
        }
    }

    void failedExportShowsTheErrorAndRestoresTheCursor() {
        showForm3();
        const QStringList before = shownResults(*Form3);
        Form3->setSpreadsheetFactory(
            [](std::u16string_view) -> std::unique_ptr<automation::Object> {
                // The lambda has no return statement, so its return type is spelled out to fit the
                // factory's signature. The error is thrown before any object exists, as if no
                // spreadsheet program were installed.
                throw automation::Error::fromCode(automation::code::ClassNotRegistered);
            });
        BoxRecorder closer;
        QTest::mouseClick(Form3->Button1, Qt::LeftButton);
        // The exception must not escape from the click: it becomes a single critical box with the
        // error's text.
        QCOMPARE(closer.seen().size(), 1);
        QCOMPARE(closer.seen().front().text, QStringLiteral("Class not registered."));
        QCOMPARE(closer.seen().front().icon, int(QMessageBox::Critical));
        // The wait cursor has to be taken back on the failing path as well, and the window stays
        // open with its results unchanged.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(Form3->isVisible());
        QCOMPARE(shownResults(*Form3), before);
    }

private:
    // Declared before m_windows, so that destruction in reverse order also removes the windows
    // first, as cleanup() does.
    std::unique_ptr<QuestionFolder> m_folder;
    std::unique_ptr<ui::ProgramWindows> m_windows;
};

QTEST_MAIN(Form3Test)
#include "form3_test.moc"
