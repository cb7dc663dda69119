// The thin layer the windows are built on: frame, scrolling, picture, activation, close query,
// the dispatch point, and the label, shape and divider bar.
#include "tests/ui/support/next_box.h"
#include "tests/ui/support/widget_checks.h"
#include "ui/application.h"
#include "ui/auto_size_label.h"
#include "ui/background.h"
#include "ui/background_picture.h"
#include "ui/boxes.h"
#include "ui/dispatch.h"
#include "ui/divider_bar.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/platform/window_colour.h"
#include "ui/shape.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

using ui::testing::BoxRecorder;

namespace {

/// A window that counts its handlers' runs and can be told to fail or refuse in them.
class ProbeForm : public ui::Form {
public:
    // The corner stays at (247, 14) and only the client size varies.
    // frameIsPlacedWithItsClientSize compares a default-built form with both values, so they must
    // change together.
    explicit ProbeForm(QSize client = {958, 651}) : Form({{247, 14}, client}) {}

    int activations = 0;
    int closeQueries = 0;
    // The flags are read when a handler runs, so a test has to set them before it shows or closes
    // the window.
    bool failActivation = false;
    bool refuseClose = false;
    bool failCloseQuery = false;

protected:
    void FormActivate() override {
        // Counted before the throw, so a failing run counts too.
        // failedActivationShowsTheErrorAndIsNotRepeated needs this to tell one failed run from
        // two.
        ++activations;
        if (failActivation) {
            throw std::runtime_error("I/O error 104");
        }
    }

    void FormCloseQuery(bool& canClose) override {
        ++closeQueries;
        // The throw leaves canClose as the caller set it, so the form has to keep the window open
        // because of the failure and not because of an answer given here.
        if (failCloseQuery) {
            throw std::runtime_error("File not found");
        }
        canClose = !refuseClose;
    }
};

// Activation arrives through the event loop, hence the wait. A failed QVERIFY returns only from
// this helper: the test is marked as failed, but its remaining lines still run.
void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

/// What a desktop does when a box closes, or when the user comes back from another program.
void activateAgain(QWidget& window) {
    // sendEvent delivers straight to the window without the queue, so its reaction has run by the
    // time this returns. The real focus does not move; the window merely sees itself left and
    // entered again.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
}

// The search goes by type through all descendants, so the tests do not depend on the scroll area's
// name or on how deeply it is nested.
QScrollArea* scrollAreaOf(const ui::Form& form) {
    return form.findChild<QScrollArea*>();
}

// grab() renders the widget with its children even if it was never shown, which is why several
// tests below call no show(). The point counts in image pixels, equal to widget coordinates at a
// device-pixel ratio of 1.
QColor pixel(QWidget& widget, QPoint at) {
    return widget.grab().toImage().pixelColor(at);
}

} // namespace

class LayerTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test. The form's own caption is a different text, as
    // frameIsPlacedWithItsClientSize checks.
    void initTestCase() { ui::setTitle(QStringLiteral("Тальвиса")); }
    // Runs after every test and every data row, when the windows held in the test's local
    // variables are already destroyed.
    void cleanup() { AGGRESSION_VERIFY_NO_WINDOWS_LEFT(); }

    void frameIsPlacedWithItsClientSize() {
        ProbeForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Уровень агрессивности"));
        QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
        showActive(form);
        // size() leaves out the window frame while pos() includes it, so these two checks fix the
        // client size and the outer corner.
        QCOMPARE(form.size(), QSize(958, 651));
        QCOMPARE(form.pos(), QPoint(247, 14));
        QCOMPARE(form.client()->objectName(), QStringLiteral("Image1"));
    }

    void smallWindowScrollsItsControls() {
        ProbeForm form({400, 300});
        auto* far = new QPushButton(QStringLiteral("far"), form.client());
        // The button ends at 900 + 50 = 950 and 600 + 40 = 640, beyond the 400 x 300 window in
        // both directions, so both bars are needed.
        far->setGeometry(900, 600, 50, 40);
        showActive(form);
        QScrollArea* area = scrollAreaOf(form);
        // The bars follow from layout work in the event loop, so the first check retries; the ones
        // after it can then look at once.
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // With bars showing, the client is as large as the extent of its controls, not as the
        // visible part.
        QCOMPARE(form.client()->size(), QSize(950, 640));

        // Larger than the 950 x 640 extent, so the bars must go and the client must fill the
        // window instead of staying at its controls' extent.
        form.resize(1200, 800);
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(form.client()->size(), QSize(1200, 800));
    }

    void controlsExtentFollowsGrowingLabel() {
        ProbeForm form({400, 300});
        auto* label = new ui::AutoSizeLabel(QStringLiteral("La9"), form.client());
        // This leaves 60 pixels up to the window's right edge at 400: enough for the short text,
        // too little for the longer one set below.
        label->move(340, 100);
        showActive(form);
        QScrollArea* area = scrollAreaOf(form);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        label->setText(QStringLiteral("очень высокий"));
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        // right() is the last column inside the label, hence the + 1. A label at 340 that is 100
        // wide has right() 439 and needs a client 440 wide.
        QCOMPARE(form.client()->minimumWidth(), label->geometry().right() + 1);
    }

    void pictureIsStretchedOverTheWholeScrollableArea() {
        ProbeForm form({300, 200});
        (new QWidget(form.client()))->setGeometry(0, 0, 1000, 700);
        showActive(form);
        // The client must have grown to its child's size before it is grabbed. The grab then
        // covers all 1000 x 700 pixels, including those scrolled out of the 300 x 200 window.
        QTRY_COMPARE(form.client()->size(), QSize(1000, 700));
        const QImage painted = form.client()->grab().toImage();
        const QColor plain = ui::platform::windowColour();
        // Both points lie two pixels inside opposite corners. A picture stretched only over the
        // visible 300 x 200 would leave the window colour at (997, 697).
        for (const QPoint corner : {QPoint(2, 2), QPoint(997, 697)}) {
            QVERIFY2(painted.pixelColor(corner) != plain, "the picture does not reach the corner");
        }
    }

    void activationCountsOnlyFocusFromAnotherWindowOrNone() {
        ProbeForm first;
        ProbeForm second;
        showActive(first);
        QCOMPARE(first.activations, 1);

        {
            // The recorder must be in place before the box opens, and the braces end its life
            // before the window events that follow.
            BoxRecorder closer(Qt::Key_Escape);
            ui::showInformation(QStringLiteral("box"));
        }
        activateAgain(first); // the owner of a closed box, or back from another program
        first.showMinimized();
        first.showNormal();
        showActive(first);
        // The box, the return from another program, the minimising and the repeated show all leave
        // the count at 1, because no other form was active in between.
        QCOMPARE(first.activations, 1);

        first.hide();
        showActive(second);
        QCOMPARE(second.activations, 1);
        QCOMPARE(first.activations, 1);

        second.hide();
        showActive(first);
        // Here the second form was active in between, so the same call that added nothing above
        // now counts.
        QCOMPARE(first.activations, 2);
    }

    void failedActivationShowsTheErrorAndIsNotRepeated() {
        ProbeForm form;
        form.failActivation = true;
        BoxRecorder closer;
        // showActive() is not used: the handler fails during activation and its error box can take
        // the focus, so waiting for the form to be active would be unreliable.
        form.show();
        form.activateWindow();
        QTRY_COMPARE(closer.seen().size(), 1);
        // The box shows the exception's text with a full stop added.
        QCOMPARE(closer.seen().front().text, QStringLiteral("I/O error 104."));
        QVERIFY(form.isVisible());
        // A failed activation still counts as done, so coming back to the window must not run the
        // handler or show the error again.
        activateAgain(form);
        QCOMPARE(form.activations, 1);
    }

    void closeQueryDecidesTheClose_data() {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("errorBoxes");
        QTest::newRow("allowed") << false << false << true << 0;
        QTest::newRow("refused") << true << false << false << 0;
        // The handler does not refuse here, so only the exception can keep the window open, and it
        // must also show one box.
        QTest::newRow("failing query keeps the window") << false << true << false << 1;
    }

    void closeQueryDecidesTheClose() {
        QFETCH(bool, refuse);
        QFETCH(bool, fail);
        QFETCH(bool, closes);
        QFETCH(int, errorBoxes);
        ProbeForm form;
        form.refuseClose = refuse;
        form.failCloseQuery = fail;
        QSignalSpy closed(&form, &ui::Form::closed);
        showActive(form);
        BoxRecorder closer;
        // close() returns whether the window really closed, so its result, the visibility and the
        // closed signal must all agree with the row.
        QCOMPARE(form.close(), closes);
        QCOMPARE(form.closeQueries, 1);
        QCOMPARE(form.isVisible(), !closes);
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(closer.seen().size(), errorBoxes);
    }

    void failingHandlerEndsOnlyItselfAndShowsTheError_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("our failure") << true << QStringLiteral("File not found.");
        QTest::newRow("anything else") << false << QStringLiteral("Unknown failure.");
    }

    void failingHandlerEndsOnlyItselfAndShowsTheError() {
        QFETCH(bool, standard);
        QFETCH(QString, shown);
        // moc does not process local classes, so click() is no declared slot; it is bound through
        // its member pointer.
        struct Handlers : QObject {
            int started = 0;
            int finished = 0;
            bool standard = true;
            void click() {
                ++started;
                if (standard) {
                    throw std::runtime_error("File not found");
                }
                // An int carries no what() text, so the box has to fall back on a general message.
                throw 42;
            }
        } handlers;
        handlers.standard = standard;
        QPushButton button;
        ui::bindHandler(&button, &QPushButton::clicked, &handlers, &Handlers::click);
        BoxRecorder closer;
        button.click();
        // The second click shows that the first failure neither escaped from click() nor undid the
        // binding: two starts and two boxes are expected.
        button.click();
        QCOMPARE(handlers.started, 2);
        QCOMPARE(closer.seen().size(), 2);
        QCOMPARE(closer.seen().back().text, shown);
    }

    void labelKeepsItsCornerAndTakesItsTextSize() {
        QWidget parent;
        auto* label = new ui::AutoSizeLabel(QStringLiteral("La9"), &parent);
        label->setFont(ui::pixelFont(QStringLiteral("MS Sans Serif"), 19, {.bold = true}));
        label->move(256, 112);
        label->setText(QStringLiteral("очень высокий"));
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->pos(), QPoint(256, 112));
        // The width is exactly the text's advance, with no margin. Setting the font again below
        // checks that a font change resizes the label just as a text change does.
        QCOMPARE(label->width(), metrics.horizontalAdvance(label->text()));
        // Qt rounds the line's height as a whole, the metrics its ascent and descent apart.
        QVERIFY(qAbs(label->height() - metrics.height()) <= 1);

        label->setFont(ui::pixelFont(QStringLiteral("MS Sans Serif"), 24));
        QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
        QCOMPARE(label->pos(), QPoint(256, 112));
    }

    void wrappingLabelKeepsItsWidthAndGrowsDown() {
        QWidget parent;
        auto* label =
            new ui::AutoSizeLabel(QStringLiteral("Необходимо помнить, что опросником"), &parent);
        label->setFont(ui::pixelFont(QStringLiteral("Tahoma"), 16));
        label->move(344, 416);
        label->setWordWrapWidth(120);
        QCOMPARE(label->width(), 120);
        // Only a lower bound of two lines is checked, since the number of lines depends on the
        // font in use.
        QVERIFY(label->height() >= 2 * QFontMetrics(label->font()).height());
        QCOMPARE(label->pos(), QPoint(344, 416));
    }

    void labelFillsItsRectangle() {
        QWidget parent;
        parent.setAutoFillBackground(true);
        parent.setPalette(QPalette(Qt::red));
        parent.resize(200, 100);
        auto* label = new ui::AutoSizeLabel(QStringLiteral("La9"), &parent);
        label->move(10, 10);
        // One pixel inside the label at (10, 10), so white is its own fill before setColour() is
        // called. The point (5, 5) below lies outside and must stay red.
        QCOMPARE(pixel(parent, {11, 11}), QColor(Qt::white));
        label->setColour(QColor(0xFFFBF0));
        QCOMPARE(pixel(parent, {11, 11}), QColor(0xFFFBF0));
        QCOMPARE(pixel(parent, {5, 5}), QColor(Qt::red));
    }

    void shapeIsRoundedByAQuarterOfItsShorterSide() {
        QWidget parent;
        parent.setAutoFillBackground(true);
        parent.setPalette(QPalette(Qt::red));
        // Larger than the shape, so that column 457, the first one past its right edge, exists and
        // can be checked for red.
        parent.resize(500, 600);
        (new ui::Shape(&parent))->setGeometry(0, 0, 457, 537);
        const QImage painted = parent.grab().toImage();
        // Corners by an ellipse 114 pixels wide: the straight left edge starts 57 pixels down.
        QCOMPARE(painted.pixelColor(0, 0), QColor(Qt::red));
        // Row 45 is still above the start of the straight edge at 57 and shows the parent; row 62
        // is below it and shows the outline.
        QCOMPARE(painted.pixelColor(0, 45), QColor(Qt::red));
        QCOMPARE(painted.pixelColor(0, 62), QColor(Qt::black));
        QCOMPARE(painted.pixelColor(0, 268), QColor(Qt::black));
        QCOMPARE(painted.pixelColor(456, 268), QColor(Qt::black));
        QCOMPARE(painted.pixelColor(228, 536), QColor(Qt::black));
        QCOMPARE(painted.pixelColor(228, 268), QColor(Qt::white));
        QCOMPARE(painted.pixelColor(457, 268), QColor(Qt::red));
    }

    void dividerBarIsWindowColouredWithResizeCursor() {
        QWidget parent;
        auto* bar = new ui::DividerBar(&parent);
        bar->setGeometry(305, 64, 3, 553);
        QCOMPARE(pixel(*bar, {1, 300}), ui::platform::windowColour());
        // The other tests compare only with windowColour() itself; this line fixes its actual
        // value.
        QCOMPARE(ui::platform::windowColour(), QColor(0xB9, 0xD1, 0xEA));
        QCOMPARE(bar->cursor().shape(), Qt::SplitHCursor);
    }

    void undecodablePictureIsReportedOnceAndPaintsTheWindowColour() {
        ui::BackgroundPicture broken(QByteArray("not a picture"));
        ui::Background background(broken);
        background.resize(300, 200);
        // The recorder comes before show(), because the first painting is what brings up the error
        // box.
        BoxRecorder closer;
        background.show();
        QVERIFY(QTest::qWaitForWindowExposed(&background));
        QTRY_COMPARE(closer.seen().size(), 1);
        QVERIFY(closer.seen().front().text.startsWith(QStringLiteral("JPEG error: ")));
        QCOMPARE(pixel(background, {150, 100}), ui::platform::windowColour());
        background.repaint();
        // The absence of a second box cannot be polled for, so the test gives it 50 ms to appear
        // before counting again.
        QTest::qWait(50);
        QCOMPARE(closer.seen().size(), 1);
    }
};

QTEST_MAIN(LayerTest)
#include "layer_test.moc"
