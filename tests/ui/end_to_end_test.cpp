// A whole run through the three windows, as a respondent takes it: details, all 75 statements
// from a question file, the results, and "выход"; once with the mouse, once with the keyboard
// alone.
#include "tests/ui/support/answering.h"
#include "tests/ui/support/next_box.h"
#include "tests/ui/support/question_folder.h"
#include "tests/ui/support/scripted_answers.h"
#include "tests/ui/support/shown_results.h"
#include "tests/ui/support/widget_checks.h"
#include "ui/application.h"
#include "ui/program_windows.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/window_flow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using core::Answer;
using ui::Form1;
using ui::Form2;
using ui::Form3;
using ui::testing::BoxRecorder;
using ui::testing::press;
using ui::testing::statement;

// Declared before the tests' first use of the type, which optimised builds instantiate early.
Q_DECLARE_METATYPE(std::vector<core::Answer>)

namespace {

// Alternates two answers over the 75 statements, with first going to the odd ones: Yes and
// RatherYes give 38 times Yes and 37 times RatherYes. The answer to statement n is at index n - 1.
std::vector<Answer> everyAnswer(Answer first, Answer second) {
    std::vector<Answer> answers;
    for (int item = 1; item <= 75; ++item) {
        answers.push_back(item % 2 == 1 ? first : second);
    }
    return answers;
}

// Fills only the fields that the start button requires; region and town stay empty and the date
// keeps its preset. The windows must exist by then.
void fillInTheDetails() {
    Form1->Edit1->setText(QStringLiteral("Иванова"));
    Form1->Edit2->setText(QStringLiteral("Анна"));
    Form1->ComboBox1->setCurrentIndex(1);
    Form1->Edit5->setText(QStringLiteral("34"));
    Form1->Edit6->setText(QStringLiteral("высшее"));
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setTitle(QStringLiteral("Тальвиса")); }
    void cleanup() { AGGRESSION_VERIFY_NO_WINDOWS_LEFT(); }

    // In the first row the counts given to answersGiving are in another order than the results:
    // physical, indirect, irritation, negativism, resentment, suspicion, verbal, guilt. They add
    // up to 75, one scale for each statement. A score is count times weight, so 13 verbal matches
    // at weight 13 show as 169.
    void wholeRun_data() {
        QTest::addColumn<std::vector<Answer>>("answers");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QStringList>("results");
        // Scores top to bottom: physical, verbal, indirect, negativism, irritation, suspicion,
        // resentment, guilt; then hostility, aggressiveness and their levels, as worked out by
        // hand from the key, the weights and the bands.
        QTest::newRow("every keyed answer matched, by mouse")
            << ui::testing::answersGiving({10, 9, 11, 5, 8, 10, 13, 9}) << false
            << QStringList{"100", "169", "72", "100", "121",           "100",
                           "72",  "99",  "86", "130", "очень высокий", "очень высокий"};
        // Hostility is the mean of suspicion and resentment, (80 + 63) / 2 = 71.5, shown as 72.
        // Aggressiveness is the mean of physical, verbal and irritation, (70 + 117 + 88) / 3 =
        // 91.67, shown as 92.
        QTest::newRow("agreeing throughout, by keyboard")
            << everyAnswer(Answer::Yes, Answer::RatherYes) << true
            << QStringList{"70", "117", "48", "100",           "88",           "80", "63",
                           "99", "72",  "92", "очень высокий", "очень высокий"};
        // The matches are those the agreeing row lacks: 7 of 10 physical ones there, 3 here.
        // Hostility is (20 + 9) / 2 = 14.5 and shows as 14, while 71.5 above shows as 72: halves
        // go to the even number.
        QTest::newRow("disagreeing throughout, by mouse")
            << everyAnswer(Answer::No, Answer::RatherNo) << false
            << QStringList{"30", "52", "24", "0",  "33",     "20",
                           "9",  "0",  "14", "38", "низкий", "средний"};
        // No scale gets a match, yet all 75 answers are still given, as the loop in wholeRun needs
        // them.
        QTest::newRow("every answer against the key, by keyboard")
            << ui::testing::answersGiving({}) << true
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "низкий", "низкий"};
    }

    void wholeRun() {
        QFETCH(std::vector<Answer>, answers);
        QFETCH(bool, keyboard);
        QFETCH(QStringList, results);
        const ui::testing::QuestionFolder folder(ui::testing::statementLines(76));
        // The progress is shared by the whole program, so answers from the previous row would
        // otherwise be counted in this one.
        ui::testProgress() = core::TestProgress();
        const ui::ProgramWindows windows;
        QSignalSpy ended(Form1, &ui::Form::closed);
        ui::present(*Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        fillInTheDetails();
        ui::testing::clickButton(Form1->Button1);
        QVERIFY(QTest::qWaitForWindowActive(Form2));

        // Only the first statement comes after an empty line; each later one replaces the text
        // without it.
        QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("\n") + statement(1));
        for (int item = 1; item <= 75; ++item) {
            if (item > 1) {
                QCOMPARE(Form2->Memo1->toPlainText(), statement(item));
            }
            const Answer answer = answers[static_cast<std::size_t>(item - 1)];
            if (keyboard) {
                ui::testing::answerByKeyboard(answer);
            } else {
                ui::testing::answerByMouse(*Form2, answer);
            }
            // The number is that of the next statement, so it reads 76 after the last answer.
            QCOMPARE(ui::testProgress().QuestionNumber(), item + 1);
        }
        QCOMPARE(Form2->Memo1->toPlainText(), statement(76));
        // Tab and Space do by keyboard what the click on Button2 does by mouse.
        if (keyboard) {
            press(Qt::Key_Tab);
            press(Qt::Key_Space);
        } else {
            ui::testing::clickButton(Form2->Button2);
        }
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QVERIFY(Form2->isHidden());
        QCOMPARE(ui::testing::shownResults(*Form3), results);

        // Must be ready before the button is pressed, since the question about leaving holds up
        // the press until it is answered. Return takes its default button.
        BoxRecorder yes(Qt::Key_Return);
        if (keyboard) {
            press(Qt::Key_Tab);
            press(Qt::Key_Space);
        } else {
            ui::testing::clickButton(Form3->Button2);
        }
        QCOMPARE(yes.seen().size(), 1);
        // The first window, hidden since the start of the test, must report its closing exactly
        // once for the run to have ended.
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
