// The question window: its controls as laid out, the statement box, the states that enable the
// buttons, the Tab stops, a missing question file, activation once, and closing.
#include "tests/ui/support/answering.h"
#include "tests/ui/support/next_box.h"
#include "tests/ui/support/question_folder.h"
#include "tests/ui/support/widget_checks.h"
#include "tests/ui/support/window_events.h"
#include "ui/application.h"
#include "ui/auto_size_label.h"
#include "ui/boxes.h"
#include "ui/program_windows.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/window_flow.h"

#include <QAccessible>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using core::Answer;
using ui::Form2;
using ui::testing::activateAgain;
using ui::testing::answerButton;
using ui::testing::answerByMouse;
using ui::testing::BoxRecorder;
using ui::testing::clickAnswer;
using ui::testing::clickButton;
using ui::testing::QuestionFolder;
using ui::testing::statement;
using ui::testing::statementLines;

// Declared before the tests' first use of the type, which optimised builds instantiate early.
Q_DECLARE_METATYPE(core::Answer)

namespace {

// The colours are written as 0xRRGGBB with no alpha byte. QColor's constructor from QRgb ignores
// alpha and gives an opaque colour, so they compare equal to opaque palette entries and grabbed
// pixels.
constexpr QRgb Maroon = 0x800000;
constexpr QRgb Navy = 0x000080;
constexpr QRgb Black = 0x000000;
constexpr QRgb Cream = 0xFFFBF0;

/// What the answer buttons and the two push buttons allow.
struct State {
    // One flag stands for the four answer buttons, because state() aborts if they are not enabled
    // alike.
    bool answersEnabled;
    int selected; ///< the answer button selected, 1 to 4, or 0
    bool next;    ///< Button1, "следующий вопрос"
    bool results; ///< Button2, "вывести результат"

    // The defaulted comparison covers all four fields, so a single QCOMPARE checks the answer
    // buttons and both push buttons at once.
    bool operator==(const State&) const = default;
};

// The state right after a statement appears: an answer can be picked, but neither push button
// works yet.
const State NothingChosen{true, 0, false, false};
// The state after the last statement: the answer buttons are off with none selected, and Button2
// alone is enabled.
const State AllAnswered{false, 0, false, true};

// The state with one answer picked, `button` counting from 1. For example, chosen(2) is {true, 2,
// true, false}: answers on, second button selected, next on, results off.
State chosen(int button) {
    return {true, button, true, false};
}

// Reads the live controls into a State for comparison with the expected ones. Since it returns a
// value it cannot use QVERIFY or QCOMPARE, which leave a function with a plain return, so an
// inconsistent window ends the whole run through qFatal.
State state() {
    const QRadioButton* const buttons[] = {Form2->RadioButton1, Form2->RadioButton2,
                                           Form2->RadioButton3, Form2->RadioButton4};
    // The first answer button supplies the common enabled flag, and the loop holds the other three
    // to it. `selected` stays 0 if no button is checked.
    State now{buttons[0]->isEnabled(), 0, Form2->Button1->isEnabled(), Form2->Button2->isEnabled()};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i]->isEnabled() != now.answersEnabled) {
            qFatal("the answer buttons are not enabled alike");
        }
        if (buttons[i]->isChecked()) {
            now.selected = i + 1;
        }
    }
    return now;
}

const char* onOff(bool on) {
    return on ? "on" : "off";
}

// Builds the text shown for a State in a failed comparison: chosen(2) reads "answers on, selected
// 2, next on, results off". QTest::toString allocates the array and the caller must delete it,
// which QCOMPARE does.
char* describe(const State& s) {
    return QTest::toString(QStringLiteral("answers %1, selected %2, next %3, results %4")
                               .arg(QLatin1String(onOff(s.answersEnabled)))
                               .arg(s.selected)
                               .arg(QLatin1String(onOff(s.next)))
                               .arg(QLatin1String(onOff(s.results))));
}

// Shows the window and waits until it is active, because the test starts on activation and not
// when the window is built. A failed QVERIFY leaves only this helper: the failure is recorded, but
// the calling test goes on.
void showForm2() {
    ui::showQuestionWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
}

/// Where Tab takes the focus from the statement box, until it comes back there.
QStringList tabStopsFromTheStatementBox() {
    // Focus is put on the box first, so the list holds the stops after it and ends with "Memo1"
    // when the cycle closes.
    Form2->Memo1->setFocus();
    QStringList stops;
    // Ten presses are more than the window's stops need. The limit ends the loop if Tab never
    // returns to the box, and the resulting list then fails the caller's comparison.
    for (int i = 0; i < 10; ++i) {
        ui::testing::press(Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        // A press that leaves no widget focused is recorded as "none", so it shows up in the list
        // instead of dereferencing null.
        stops << (focus != nullptr ? focus->objectName() : QStringLiteral("none"));
        if (focus == Form2->Memo1) {
            break;
        }
    }
    return stops;
}

} // namespace

namespace QTest {
// QCOMPARE looks for this specialisation to print both values when they differ. It has to stand
// before the first comparison of two State values, or the general template would already be
// instantiated.
template <> char* toString(const State& s) {
    return describe(s);
}
} // namespace QTest

// Drives the question window through simulated mouse and keyboard input and checks its controls,
// its state and the shared test progress. QTest calls init() and cleanup() around each test
// function, and around each row of a data-driven one, so no test depends on what an earlier one
// answered. Tests that need statements create a QuestionFolder before showing the window, since
// the first activation already reads a statement.
class Form2Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setTitle(QStringLiteral("Тальвиса")); }
    void init() {
        // The progress lives outside the windows, so new windows alone would not clear it.
        // Resetting it stops the question number and the counts of one test or data row from
        // reaching the next.
        ui::testProgress() = core::TestProgress();
        m_windows = std::make_unique<ui::ProgramWindows>();
    }
    void cleanup() {
        // The windows must be destroyed before the check below, which would otherwise still find
        // them.
        m_windows.reset();
        AGGRESSION_VERIFY_NO_WINDOWS_LEFT();
    }

    // The window is never shown here, so these values are the ones it has after construction,
    // before a window manager can move or resize it.
    void frame() {
        QCOMPARE(Form2->objectName(), QStringLiteral("Form2"));
        QCOMPARE(Form2->pos(), QPoint(107, 39));
        QCOMPARE(Form2->size(), QSize(1147, 641));
        QCOMPARE(Form2->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(Form2->font().pixelSize(), 16);
        QVERIFY(Form2->font().bold());
    }

    void controlsAsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("background");
        // Adds a row with the object name as both row name and lookup key. The captions are
        // Cyrillic, hence fromUtf8. Cream goes into each row, although the push buttons' rows
        // never have it compared.
        const auto row = [](const char* name, QRect geometry, const char* text) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromUtf8(text)
                                << Cream;
        };
        row("Memo1", {16, 72, 633, 153}, "");
        // The answer buttons and Button1 lie inside this rectangle, which spans x 672 to 1072 and
        // y 72 to 224, yet they are siblings of the frame and not its children.
        row("RadioGroup1", {672, 72, 401, 153}, "Ваш ответ");
        row("RadioButton1", {688, 96, 113, 17}, "Да");
        row("RadioButton2", {688, 128, 137, 17}, "Пожалуй да");
        row("RadioButton3", {688, 160, 137, 17}, "Пожалуй нет");
        row("RadioButton4", {688, 192, 137, 17}, "Нет");
        row("Button1", {872, 184, 185, 25}, "следующий вопрос");
        row("Button2", {880, 304, 193, 25}, "вывести результат");
    }

    /// Every control in the window font: maroon, bold, 16 px.
    void controlsAsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QRgb, background);
        const QWidget* control = Form2->client()->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // findChild searches all levels, so the direct parent is checked separately. The expected
        // rectangles hold only in the client area's own coordinates.
        QCOMPARE(control->parentWidget(), Form2->client());
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(control->font().pixelSize(), 16);
        QVERIFY(control->font().bold());
        QVERIFY(!control->font().italic());
        QString shown;
        QPalette::ColorRole textRole = QPalette::WindowText;
        QPalette::ColorRole backgroundRole = QPalette::Window;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            shown = button->text();
            // A push button is also a QAbstractButton, so this inner test tells it from the radio
            // buttons, which keep the WindowText and Window roles.
            if (qobject_cast<const QPushButton*>(control) != nullptr) {
                textRole = QPalette::ButtonText;
                // NoRole marks a control whose background is not compared, and the pixel check
                // further down is skipped for it.
                backgroundRole = QPalette::NoRole;
            }
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            shown = frame->title();
        } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) {
            shown = box->toPlainText();
            textRole = QPalette::Text;
            backgroundRole = QPalette::Base;
        }
        QCOMPARE(shown, text);
        QCOMPARE(control->palette().color(textRole), QColor(Maroon));
        if (backgroundRole != QPalette::NoRole) {
            // The window is shown only for the pixel check, after the text has been compared,
            // because activation puts a statement into Memo1, whose expected text is empty.
            showForm2();
            // Inside the right edge, where neither text nor frame is drawn.
            const QPoint inside = control->geometry().topRight() + QPoint(-4, 12);
            // The pixel is taken from a rendering of the whole client area, so it shows the colour
            // that really appears. For Memo1, topRight() is (648, 72), because QRect's right edge
            // is left + width - 1, and the sampled point is (644, 84).
            QCOMPARE(Form2->client()->grab().toImage().pixelColor(inside), QColor(background));
        }
    }

    void labelsAsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QPoint>("room"); ///< the label ends before this right and bottom
        // Label1 starts at (16, 40) and has to end left of x 672, where RadioGroup1 begins, and
        // above y 73.
        QTest::newRow("Label1") << QStringLiteral("Label1") << QPoint(16, 40)
                                << QStringLiteral("Ответьте на вопрос:") << 19 << true << Navy
                                << QPoint(672, 73);
        QTest::newRow("Label2") << QStringLiteral("Label2") << QPoint(424, 224)
                                << QStringLiteral("Предлагается 75 вопросов") << 16 << false
                                << Black << QPoint(672, 304);
    }

    void labelsAsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QRgb, colour);
        QFETCH(QPoint, room);
        showForm2();
        const auto* label = Form2->client()->findChild<ui::AutoSizeLabel*>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->pos(), topLeft);
        QCOMPARE(label->text(), text);
        // The label's size depends on the fonts of the machine, so it is compared with its own
        // size hint instead of fixed numbers. The next check then bounds it by `room`, and prints
        // the measured size if it fails.
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY2(label->geometry().right() < room.x() && label->geometry().bottom() < room.y(),
                 qPrintable(QStringLiteral("%1 x %2").arg(label->width()).arg(label->height())));
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
        // Each label is either bold or italic, so one column serves both checks: Label1 is bold
        // and upright, Label2 italic and not bold.
        QCOMPARE(label->font().italic(), !bold);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(colour));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Cream));
    }

    void answerButtonsAreOneGroupOverTheFrame() {
        const QuestionFolder folder(statementLines(75));
        showForm2();
        for (QRadioButton* button :
             {Form2->RadioButton1, Form2->RadioButton2, Form2->RadioButton3, Form2->RadioButton4}) {
            // childAt() returns the topmost child at a point. If the frame were stacked above the
            // buttons it would be returned instead, and would take the clicks. For RadioButton1
            // the point is (744, 104), well inside the frame.
            const QPoint middle = button->geometry().center();
            QCOMPARE(Form2->client()->childAt(middle), button);
        }
        QCOMPARE(Form2->client()->childAt(Form2->Button1->geometry().center()), Form2->Button1);
        clickAnswer(Form2->RadioButton1);
        clickAnswer(Form2->RadioButton3);
        QCOMPARE(state(), chosen(3));
    }

    void firstActivationAddsStatementOneBelowTheEmptyLine() {
        const QuestionFolder folder(statementLines(75));
        // An empty document still has one block. The first statement is added below that empty
        // line, which is why the text later begins with a line break and has two blocks.
        QCOMPARE(Form2->Memo1->document()->blockCount(), 1);
        QCOMPARE(Form2->Memo1->toPlainText(), QString());
        showForm2();
        QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("\n") + statement(1));
        QCOMPARE(Form2->Memo1->document()->blockCount(), 2);
        QCOMPARE(QApplication::focusWidget(), Form2->Memo1);
        QCOMPARE(state(), NothingChosen);
        QCOMPARE(ui::testProgress().QuestionNumber(), 1);
    }

    void answeringPassesThroughTheStates() {
        const QuestionFolder folder(statementLines(75));
        showForm2();
        QCOMPARE(state(), NothingChosen);
        // Button1 is disabled until an answer is picked, so this click must neither move to the
        // next statement nor change the question number.
        clickButton(Form2->Button1);
        QCOMPARE(ui::testProgress().QuestionNumber(), 1);

        clickAnswer(Form2->RadioButton2);
        QCOMPARE(state(), chosen(2));
        clickAnswer(Form2->RadioButton4);
        QCOMPARE(state(), chosen(4));

        clickButton(Form2->Button1);
        QCOMPARE(state(), NothingChosen);
        // From the second statement on, the box holds the statement alone: its text is replaced,
        // with no empty line before it and a single block.
        QCOMPARE(Form2->Memo1->toPlainText(), statement(2));
        QCOMPARE(Form2->Memo1->document()->blockCount(), 1);
        QCOMPARE(ui::testProgress().QuestionNumber(), 2);
        clickButton(Form2->Button1);
        QCOMPARE(ui::testProgress().QuestionNumber(), 2);

        // Answering item n brings up statement n + 1, so these 73 rounds end with statement 75 in
        // the box and one answer still to give.
        for (int item = 2; item <= 74; ++item) {
            answerByMouse(*Form2, Answer::Yes);
            QCOMPARE(state(), NothingChosen);
        }
        QCOMPARE(Form2->Memo1->toPlainText(), statement(75));
        answerByMouse(*Form2, Answer::Yes);
        QCOMPARE(state(), AllAnswered);
        clickAnswer(Form2->RadioButton1);
        QCOMPARE(state(), AllAnswered);
        // The number is 1 on activation and rises by one with each of the 75 answers, so it ends
        // at 76, one past the last statement.
        QCOMPARE(ui::testProgress().QuestionNumber(), 76);
    }

    void choosingAgainOnlyChangesWhichAnswerIsScored_data() {
        QTest::addColumn<Answer>("first");
        QTest::addColumn<Answer>("then");
        QTest::addColumn<int>("physical"); ///< item 1 is keyed to agreement
        // An answer counts when the test moves on and not when it is clicked. Were the first click
        // scored, this row would leave 1 on the physical scale instead of 0.
        QTest::newRow("agreeing, then disagreeing") << Answer::Yes << Answer::No << 0;
        QTest::newRow("disagreeing, then agreeing") << Answer::RatherNo << Answer::RatherYes << 1;
    }

    void choosingAgainOnlyChangesWhichAnswerIsScored() {
        QFETCH(Answer, first);
        QFETCH(Answer, then);
        QFETCH(int, physical);
        const QuestionFolder folder(statementLines(75));
        showForm2();
        clickAnswer(answerButton(*Form2, first));
        answerByMouse(*Form2, then);
        const core::ScaleCounts counts = ui::testProgress().counts();
        QCOMPARE(counts[core::scaleIndex(core::Scale::PhysicalAggression)], physical);
        int total = 0;
        for (const int count : counts) {
            total += count;
        }
        // With the sum equal to the one expected count, no other scale has gained a point.
        QCOMPARE(total, physical);
    }

    void afterTheLastAnswerTheBoxShowsLine76_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("shown");
        QTest::newRow("75 lines") << 75 << QString();
        QTest::newRow("76 lines") << 76 << statement(76);
    }

    void afterTheLastAnswerTheBoxShowsLine76() {
        QFETCH(int, lines);
        QFETCH(QString, shown);
        const QuestionFolder folder(statementLines(lines));
        showForm2();
        for (int item = 1; item <= 75; ++item) {
            answerByMouse(*Form2, Answer::No);
        }
        QCOMPARE(Form2->Memo1->toPlainText(), shown);
        QCOMPARE(state(), AllAnswered);

        clickButton(Form2->Button2);
        QVERIFY(Form2->isHidden());
        QVERIFY(ui::Form3->isVisible());
    }

    void missingQuestionFileStopsTheTestWhereItFails() {
        // With nullopt the folder holds no question file, so reading the first statement fails on
        // activation.
        const QuestionFolder folder(std::nullopt);
        // The recorder has to exist before the window is shown: it notes each message box and
        // closes it, and an open box would otherwise hold up the test.
        BoxRecorder closer;
        ui::showQuestionWindow();
        // Activation arrives through the event loop, so the box is waited for. showForm2() is not
        // used, since the box may take the activation it waits for.
        QTRY_COMPARE(closer.seen().size(), 1);
        QCOMPARE(closer.seen().front().text, QStringLiteral("File not found."));
        QCOMPARE(Form2->Memo1->toPlainText(), QString());
        QCOMPARE(Form2->Memo1->document()->blockCount(), 1);
        QCOMPARE(state(), NothingChosen);

        clickAnswer(Form2->RadioButton1);
        QCOMPARE(state(), chosen(1));
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // The typed text makes it visible that a failed read empties the box. The choice
            // survives, so Button1 stays enabled and can be pressed again: the attempts bring the
            // boxes seen to 2 and then 3.
            Form2->Memo1->setPlainText(QStringLiteral("typed"));
            clickButton(Form2->Button1);
            QCOMPARE(closer.seen().size(), 1 + attempt);
            QCOMPARE(closer.seen().back().text, QStringLiteral("I/O error 104."));
            QCOMPARE(Form2->Memo1->toPlainText(), QString());
            QCOMPARE(state(), chosen(1));
        }
        // The failed reads leave the number at 0 and score nothing, although an answer was
        // selected and Button1 was clicked twice.
        QCOMPARE(ui::testProgress().QuestionNumber(), 0);
        QCOMPARE(ui::testProgress().counts(), core::ScaleCounts{});
    }

    void tabStopsFollowTheSelection() {
        const QuestionFolder folder(statementLines(75));
        showForm2();
        // With none selected the first answer button stands for the group, so that the keyboard
        // can reach it.
        QCOMPARE(tabStopsFromTheStatementBox(),
                 (QStringList{QStringLiteral("RadioButton1"), QStringLiteral("Memo1")}));
        clickAnswer(Form2->RadioButton3);
        QCOMPARE(tabStopsFromTheStatementBox(),
                 (QStringList{QStringLiteral("RadioButton3"), QStringLiteral("Button1"),
                              QStringLiteral("Memo1")}));
        // Moving on clears the choice and disables Button1, so the stops return to those of a
        // fresh statement.
        clickButton(Form2->Button1);
        QCOMPARE(tabStopsFromTheStatementBox(),
                 (QStringList{QStringLiteral("RadioButton1"), QStringLiteral("Memo1")}));
        for (int item = 2; item <= 75; ++item) {
            answerByMouse(*Form2, Answer::Yes);
        }
        // The answer buttons and Button1 are now disabled and Tab passes them by, which leaves
        // Button2 as the one stop besides the box.
        QCOMPARE(tabStopsFromTheStatementBox(),
                 (QStringList{QStringLiteral("Button2"), QStringLiteral("Memo1")}));
        QCOMPARE(Form2->RadioGroup1->focusPolicy(), Qt::NoFocus);
    }

    void arrowKeysMoveTheChoiceWithinTheGroup() {
        const QuestionFolder folder(statementLines(75));
        showForm2();
        ui::testing::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form2->RadioButton1);
        ui::testing::press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Form2->RadioButton2);
        // While nothing is chosen an arrow key moves the focus alone, and Space makes the choice.
        // Once a button is chosen, the next arrow key moves the choice together with the focus.
        QCOMPARE(state(), NothingChosen);
        ui::testing::press(Qt::Key_Space);
        QCOMPARE(state(), chosen(2));
        ui::testing::press(Qt::Key_Down);
        QCOMPARE(state(), chosen(3));
    }

    void activationStartsTheTestOnce() {
        const QuestionFolder folder(statementLines(75));
        showForm2();
        for (int item = 1; item <= 3; ++item) {
            answerByMouse(*Form2, Answer::Yes);
        }
        {
            // The information box takes the activation from the window and gives it back on
            // closing, which is the first of three ways to activate it again. Escape closes the
            // box.
            BoxRecorder closer(Qt::Key_Escape);
            ui::showInformation(QStringLiteral("box"));
        }
        activateAgain(*Form2);
        Form2->showMinimized();
        Form2->showNormal();
        Form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        // Three answers bring the number to 4. A restart on any of the later activations would
        // have put statement 1 back.
        QCOMPARE(ui::testProgress().QuestionNumber(), 4);
        QCOMPARE(Form2->Memo1->toPlainText(), statement(4));
    }

    void closingEndsTheProgramWithoutAQuestion() {
        const QuestionFolder folder(statementLines(75));
        showForm2();
        answerByMouse(*Form2, Answer::Yes);
        // The end of the program is observed through Form1's closed signal. The spy must be
        // connected before Form2 is closed, or it would miss the signal.
        QSignalSpy ended(ui::Form1, &ui::Form::closed);
        BoxRecorder closer;
        QVERIFY(Form2->close());
        QCOMPARE(ended.count(), 1);
        QVERIFY(Form2->isHidden());
        // Closing by the window itself asks nothing, so the recorder must have seen no box.
        QVERIFY(closer.seen().isEmpty());
    }

    void screenReadersAnnounceTheControlsByTheirTexts() {
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        // The box has a fixed name of its own, whereas the buttons are announced by their
        // captions.
        QCOMPARE(name(Form2->Memo1), QStringLiteral("Вопрос"));
        // The list mixes radio and push buttons, so its element type is spelled out: the compiler
        // cannot deduce a common one.
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 Form2->RadioButton1, Form2->RadioButton2, Form2->RadioButton3, Form2->RadioButton4,
                 Form2->Button1, Form2->Button2}) {
            QCOMPARE(name(button), button->text());
        }
    }

private:
    // Owns the program's windows for one test. It is filled in init() and emptied in cleanup(), so
    // Form2 must not be used outside that span.
    std::unique_ptr<ui::ProgramWindows> m_windows;
};

QTEST_MAIN(Form2Test)
#include "form2_test.moc"
