// The three standard boxes: texts, icons, buttons, default and Escape, placement, and F1.
#include "tests/ui/support/next_box.h"
#include "tests/ui/support/widget_checks.h"
#include "ui/application.h"
#include "ui/boxes.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QTest>
#include <QUrl>

using ui::testing::BoxRecorder;
using ui::testing::BoxSeen;
using ui::testing::look;
using ui::testing::NextBox;

namespace {

/// Stands in for the desktop's handler of local files, to see what the help request hands over.
class FileOpenings : public QObject {
    Q_OBJECT

public:
    // Qt calls the slot by its name, "open", so the slot must keep that name and the class its
    // Q_OBJECT.
    FileOpenings() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is registered for the whole process; without this, later tests would still have
    // file links sent to an object that is gone.
    ~FileOpenings() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

/// An active window away from the screen's centre, which a box would otherwise be placed over.
class Owner : public QWidget {
public:
    // Shows the window and waits until it is active, so that a box opened next has an active
    // window to be placed over. If the wait fails, QVERIFY leaves only this constructor: the test
    // counts as failed, but its body still runs.
    Owner() {
        setGeometry(0, 0, 300, 200);
        show();
        activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }
};

const QString HelpFile = QStringLiteral("/usr/share/aggression-level/Тальвиса.hlp");

} // namespace

class BoxesTest : public QObject {
    Q_OBJECT

private slots:
    // Both settings last for the whole run: the caption checks expect this title, and the F1 check
    // this help file.
    void initTestCase() {
        ui::setTitle(QStringLiteral("Тальвиса"));
        ui::setHelpFile(HelpFile);
    }
    // Runs after every test function and every data row, so a window left open is reported against
    // the row that left it.
    void cleanup() { AGGRESSION_VERIFY_NO_WINDOWS_LEFT(); }

    // The rows mark out a rule on the last character's code: a full stop is added only if that
    // code is above the full stop's own, 0x2E. The slash, 0x2F, gets one, while the comma, 0x2C,
    // and the closing parenthesis, 0x29, do not. An empty message stays empty.
    void errorBoxEndsTheMessageWithAFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("digit") << "I/O error 104"
                               << "I/O error 104.";
        QTest::newRow("question mark") << "Why?"
                                       << "Why?.";
        QTest::newRow("closing parenthesis") << "(Кеттел)"
                                             << "(Кеттел)";
        QTest::newRow("exclamation mark") << "Stop!"
                                          << "Stop!";
        QTest::newRow("full stop already") << "Done."
                                           << "Done.";
        QTest::newRow("comma, below the full stop") << "Ошибка,"
                                                    << "Ошибка,";
        QTest::newRow("slash, above the full stop") << "C:/"
                                                    << "C:/.";
        QTest::newRow("Cyrillic letter") << "Файл не найден"
                                         << "Файл не найден.";
        QTest::newRow("empty") << ""
                               << "";
        // The tags must show as typed characters; the last one, ">", is above the full stop and so
        // gets one added.
        QTest::newRow("markup stays text") << "<b>x</b>"
                                           << "<b>x</b>.";
    }

    void errorBoxEndsTheMessageWithAFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // Has to be in place before the box opens, because the call below returns only when the
        // box has been closed.
        BoxRecorder closer;
        ui::showError(message);
        QCOMPARE(closer.seen().size(), 1);
        QCOMPARE(closer.seen().front().text, shown);
    }

    void errorBoxIsTheSystemsStopBox() {
        int buttons = 0;
        Qt::TextFormat format = Qt::AutoText;
        BoxSeen seen;
        // The properties are copied while the box is open, as it may no longer exist once
        // showError returns.
        NextBox closer([&](QMessageBox& box) {
            seen = look(box);
            buttons = box.standardButtons();
            format = box.textFormat();
            // QMessageBox takes an only button as its escape button, so Escape closes this box
            // although it offers just OK.
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        ui::showError(QStringLiteral("File not found"));
        QCOMPARE(seen.caption, QStringLiteral("Тальвиса"));
        QCOMPARE(seen.icon, int(QMessageBox::Critical));
        QCOMPARE(buttons, int(QMessageBox::Ok));
        QCOMPARE(seen.buttons.size(), 1);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(seen.applicationModal);
    }

    void f1InTheErrorBoxHandsOverTheHelpFile() {
        FileOpenings openings;
        // F1 goes first, while the box is open; Return then closes it so that showError can
        // return.
        NextBox closer([](QMessageBox& box) {
            QTest::keyClick(&box, Qt::Key_F1);
            QTest::keyClick(&box, Qt::Key_Return);
        });
        ui::showError(QStringLiteral("File not found"));
        QCOMPARE(openings.urls, QList<QUrl>{QUrl::fromLocalFile(HelpFile)});
    }

    void f1InTheOtherBoxesDoesNothing() {
        FileOpenings openings;
        // The same handler serves both boxes below; Escape ends the first through its OK and the
        // second as a "no".
        NextBox closer([](QMessageBox& box) {
            QTest::keyClick(&box, Qt::Key_F1);
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        ui::showInformation(QStringLiteral("Введите все поля"));
        ui::askYesNo(QStringLiteral("Вы хотите выйти из программы?"));
        // Without this count, the empty list of openings would also pass if no box had come up to
        // receive F1.
        QCOMPARE(closer.count(), 2);
        QVERIFY(openings.urls.isEmpty());
    }

    // Both keys must end the box through the same button, which is at once the default and the
    // escape button.
    void informationBoxHasOneOkForEnterAndEscape_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void informationBoxHasOneOkForEnterAndEscape() {
        QFETCH(int, key);
        Owner owner;
        BoxRecorder closer(key);
        ui::showInformation(QStringLiteral("Введите все поля"));
        QCOMPARE(closer.seen().size(), 1);
        const BoxSeen& seen = closer.seen().front();
        QCOMPARE(seen.text, QStringLiteral("Введите все поля"));
        QCOMPARE(seen.caption, QStringLiteral("Тальвиса"));
        QCOMPARE(seen.icon, int(QMessageBox::NoIcon));
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(seen.defaultButton, QStringLiteral("OK"));
        QCOMPARE(seen.escapeButton, QStringLiteral("OK"));
        QVERIFY(seen.centredOnScreen);
        QVERIFY(seen.applicationModal);
    }

    // The answer is true only for Yes; leaving the box by Escape or by its close button counts as
    // No.
    void yesNoBoxAnswers_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Enter presses the default") << "Return" << true;
        QTest::newRow("Alt+Y") << "Alt+Y" << true;
        QTest::newRow("Alt+N") << "Alt+N" << false;
        QTest::newRow("Escape") << "Esc" << false;
        // An empty key text stands for closing the window itself, which the handler does with
        // close().
        QTest::newRow("close button") << "" << false;
    }

    void yesNoBoxAnswers() {
        QFETCH(QString, keys);
        QFETCH(bool, answer);
        Owner owner;
        BoxSeen seen;
        NextBox closer([&](QMessageBox& box) {
            seen = look(box);
            if (keys.isEmpty()) {
                box.close();
            } else {
                QTest::keySequence(&box, QKeySequence(keys));
            }
        });
        QCOMPARE(ui::askYesNo(QStringLiteral("Вы хотите выйти из программы?")), answer);
        // Unlike the other two boxes, the question has a caption of its own and not the program's
        // title.
        QCOMPARE(seen.caption, QStringLiteral("Confirm"));
        QCOMPARE(seen.text, QStringLiteral("Вы хотите выйти из программы?"));
        QCOMPARE(seen.icon, int(QMessageBox::Question));
        // The ampersands make Alt+Y and Alt+N work. The outer parentheses keep the comma inside
        // the braces from splitting the macro's arguments.
        QCOMPARE(seen.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
        QCOMPARE(seen.defaultButton, QStringLiteral("&Yes"));
        QVERIFY(seen.centredOnScreen);
        QVERIFY(seen.applicationModal);
    }
};

// The moc file is included below because the classes with Q_OBJECT are declared in this source
// file and not in a header.
QTEST_MAIN(BoxesTest)
#include "boxes_test.moc"
