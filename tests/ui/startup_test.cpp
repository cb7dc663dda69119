// Start-up and the end of the program: the first window, the settings, and closing any window,
// run through the real event loop.
#include "tests/ui/support/widget_checks.h"
#include "ui/application.h"
#include "ui/start.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/window_flow.h"

#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Lists visible top-level widgets of every kind, in whatever order Qt keeps them. The tests
// compare it only with one-name lists, so that order does not matter, and a stray unnamed box adds
// an empty string that makes the comparison fail.
QStringList shownWindows() {
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            names << widget->objectName();
        }
    }
    return names;
}

/// Runs the program, taking `steps` once its event loop runs, and gives the status it ended
/// with; a program that does not end within ten seconds ends with 99.
int runProgramThrough(const std::function<void()>& steps) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The timer is also the context object of both connections, so when this function returns, a
    // limit or steps still pending are dropped and cannot fire during a later run.
    QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    // Posted rather than called here, because closing windows or calling exit() before the event
    // loop runs would not end it.
    QTimer::singleShot(0, &watchdog, steps);
    return ui::runProgram();
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test, and after each row of a data-driven one, so a leaked
    // window is reported against the run that left it.
    void cleanup() { AGGRESSION_VERIFY_NO_WINDOWS_LEFT(); }

    void showsOnlyTheRegistrationWindowFirst() {
        QStringList shown;
        bool activeFirst = false;
        const int status = runProgramThrough([&] {
            // The wait spins the event loop until the window is active. The list has to be taken
            // before close(), which ends the program.
            activeFirst = QTest::qWaitForWindowActive(ui::Form1);
            shown = shownWindows();
            ui::Form1->close();
        });
        QCOMPARE(status, 0);
        QVERIFY(activeFirst);
        QCOMPARE(shown, QStringList{QStringLiteral("Form1")});
        // The global pointer has to be cleared by the time runProgram() returns, so that nothing
        // can reach a window of an ended run.
        QCOMPARE(ui::Form1, nullptr);
    }

    void fixesTheTitleAndTheHelpFile() {
        // The run ends at once. Title, help file and icon are read afterwards, so they must
        // outlast the event loop.
        runProgramThrough([] { ui::endProgram(); });
        QCOMPARE(ui::title(), QStringLiteral("Тальвиса"));
        QVERIFY(QDir::isAbsolutePath(ui::helpFile()));
        QVERIFY(ui::helpFile().endsWith(QStringLiteral("/Тальвиса.hlp")));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    void closingAnyWindowEndsTheProgram_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("registration window") << 1;
        QTest::newRow("question window") << 2;
        QTest::newRow("results window") << 3;
    }

    void closingAnyWindowEndsTheProgram() {
        QFETCH(int, window);
        bool closed = false;
        const int status = runProgramThrough([&] {
            // The steps add up: 1 opens nothing more, 2 opens the question window, and 3 opens the
            // question window and then the results window.
            if (window >= 2) {
                ui::showQuestionWindow();
            }
            if (window == 3) {
                ui::showResultsWindow();
            }
            // The pointers are read only after the windows have been opened. The row's number
            // counts from one, so 3 picks windows[2], which is Form3.
            QWidget* const windows[] = {ui::Form1, ui::Form2, ui::Form3};
            closed = windows[window - 1]->close();
        });
        QCOMPARE(status, 0);
        QVERIFY(closed);
    }

    void endProgramEndsItFromAShownWindow() {
        QStringList shownAtTheEnd;
        const int status = runProgramThrough([&] {
            ui::showQuestionWindow();
            ui::showResultsWindow();
            ui::endProgram();
            // Taken after endProgram() has returned: the results window must still be visible
            // then.
            shownAtTheEnd = shownWindows();
        });
        QCOMPARE(status, 0);
        QCOMPARE(shownAtTheEnd, QStringList{QStringLiteral("Form3")});
    }

    void windowsPassOnOneAfterAnother() {
        QStringList afterQuestions;
        QStringList afterResults;
        runProgramThrough([&] {
            ui::showQuestionWindow();
            // Read without going back to the event loop, so the former window has to be hidden
            // before the show call returns.
            afterQuestions = shownWindows();
            ui::showResultsWindow();
            afterResults = shownWindows();
            ui::endProgram();
        });
        QCOMPARE(afterQuestions, QStringList{QStringLiteral("Form2")});
        QCOMPARE(afterResults, QStringList{QStringLiteral("Form3")});
    }
};

// One QApplication serves all the tests, so runProgram() is entered several times in the same
// process.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
