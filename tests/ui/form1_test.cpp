// The registration window: its controls as laid out, its fields, focus order, screen-reader
// names, and the required-field check of "начать тест".
#include "tests/ui/support/next_box.h"
#include "tests/ui/support/widget_checks.h"
#include "ui/application.h"
#include "ui/auto_size_label.h"
#include "ui/date_picker.h"
#include "ui/program_windows.h"
#include "ui/shape.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

using ui::Form1;
using ui::Form2;
using ui::testing::BoxRecorder;

/// What the user typed into the registration window.
struct Details {
    QString surname;
    QString name;
    // The combo box's index, where -1 means that nothing is chosen.
    int sex = -1;
    QString age;
    QString education;
    QString region;
    QString town;

    // Compares all members, so a field added later is included in the check of
    // startChecksTheRequiredFields without further work.
    bool operator==(const Details&) const = default;
};
// Lets Details be a column of test data. The macro has to stand outside every namespace and before
// the first use of the type with QFETCH.
Q_DECLARE_METATYPE(Details)

namespace {

// Finds a control by its object name, which lets data rows refer to controls that do not exist yet
// when the rows are built. A wrong name ends the program at once, so callers need no null check.
QWidget* control(const QString& name) {
    auto* found = Form1->findChild<QWidget*>(name);
    if (found == nullptr) {
        qFatal("Form1 has no %s", qPrintable(name));
    }
    return found;
}

// Sets every field, including empty ones and the index -1, so nothing from before is left in the
// window.
void fillIn(const Details& details) {
    Form1->Edit1->setText(details.surname);
    Form1->Edit2->setText(details.name);
    Form1->ComboBox1->setCurrentIndex(details.sex);
    Form1->Edit5->setText(details.age);
    Form1->Edit6->setText(details.education);
    Form1->Edit3->setText(details.region);
    Form1->Edit4->setText(details.town);
}

// The order must follow the members of Details: region and town, Edit3 and Edit4, come last. Most
// members are strings, so a swap would still compile.
Details typed() {
    return {Form1->Edit1->text(), Form1->Edit2->text(), Form1->ComboBox1->currentIndex(),
            Form1->Edit5->text(), Form1->Edit6->text(), Form1->Edit3->text(),
            Form1->Edit4->text()};
}

// A failed wait leaves only this helper; the calling test is marked as failed but goes on.
void showForm1() {
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// Tells whether the font has a glyph for each character. It looks at single UTF-16 units, which is
// enough for the Cyrillic texts used here; an empty text counts as covered.
bool coversText(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    for (const QChar letter : text) {
        if (!metrics.inFont(letter)) {
            return false;
        }
    }
    return true;
}

// Counts the requests to open a local file; the test of F1 expects none.
class FileOpenings : public QObject {
    Q_OBJECT

public:
    FileOpenings() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FileOpenings() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    int count = 0;

public slots:
    void open(const QUrl&) { ++count; }
};

// Written as RRGGBB with no alpha. QColor made from a QRgb ignores the alpha and is opaque, so
// these compare equal to the palettes' colours.
constexpr QRgb Purple = 0x800080;
constexpr QRgb Blue = 0x0000FF;
constexpr QRgb Silver = 0xC0C0C0;
constexpr QRgb Maroon = 0x800000;
constexpr QRgb Cream = 0xFFFBF0;

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setTitle(QStringLiteral("Тальвиса")); }
    // Each test function and each data row gets fresh windows, so typed text, focus and visibility
    // do not carry over.
    void init() { m_windows = std::make_unique<ui::ProgramWindows>(); }
    void cleanup() {
        // The windows go first, so that the check after it finds only those that a test has left
        // behind.
        m_windows.reset();
        AGGRESSION_VERIFY_NO_WINDOWS_LEFT();
    }

    void frame() {
        QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
        QCOMPARE(Form1->pos(), QPoint(247, 14));
        QCOMPARE(Form1->size(), QSize(958, 651));
        QCOMPARE(Form1->findChild<ui::Shape*>(QStringLiteral("Shape1"))->geometry(),
                 QRect(224, 72, 457, 537));
    }

    // Each row is named after its control, so a failure tells which field is off. Pixels are the
    // font's height, and the geometry is relative to the field's parent.
    void fieldsAsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRgb>("background");
        const QString sans = QStringLiteral("MS Sans Serif");
        const QRgb white = 0xFFFFFF;
        // Puts the values in the order of the columns above, which differs from its own
        // parameters: the face comes last here but third in the table.
        const auto row = [&](const char* name, QRect geometry, int pixels, bool bold, QRgb colour,
                             QRgb background, const QString& face) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << face << pixels << bold
                                << colour << background;
        };
        row("Edit1", {416, 136, 249, 32}, 19, false, Maroon, white, sans);
        row("Edit2", {416, 176, 249, 32}, 19, false, Maroon, white, sans);
        row("ComboBox1", {416, 232, 49, 32}, 19, false, Maroon, white, sans);
        row("Edit5", {416, 288, 89, 32}, 19, false, Maroon, white, sans);
        row("Edit6", {416, 336, 161, 32}, 19, false, Maroon, white, sans);
        row("DateTimePicker1", {472, 384, 137, 32}, 19, true, Purple, white, sans);
        // The two fields for the place of residence differ from the others: lower, with a smaller
        // bold font and on cream.
        row("Edit3", {280, 496, 233, 28}, 16, true, Maroon, Cream, sans);
        row("Edit4", {280, 536, 233, 28}, 16, true, Maroon, Cream, sans);
    }

    void fieldsAsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, face);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QRgb, colour);
        QFETCH(QRgb, background);
        const QWidget* field = control(name);
        QCOMPARE(field->geometry(), geometry);
        // This is the family asked for, not the one drawn with; missingFacesHaveStandIns checks
        // what it resolves to.
        QCOMPARE(field->font().family(), face);
        QCOMPARE(field->font().pixelSize(), pixels);
        QCOMPARE(field->font().bold(), bold);
        QVERIFY(!field->font().italic());
        // Ё and ё lie outside the unbroken range from А to я in Unicode, so a font may have the
        // other letters and still lack these.
        QVERIFY(coversText(field->font(), QStringLiteral("ЖжЁё")));
        QCOMPARE(field->palette().color(QPalette::Text), QColor(colour));
        QCOMPARE(field->palette().color(QPalette::Base), QColor(background));
    }

    // Captions size themselves to their text, so only the top left corner is fixed and the far
    // side is given as a limit. Label2 must end before x = 416, where Edit1 starts, and before y =
    // 176, where the next row starts. Label1 may reach 681, the right edge of Shape1: 224 + 457.
    void captionsAsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("boldItalic");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QPoint>("room"); ///< the caption ends before this right and bottom
        const auto row = [](const char* name, QPoint topLeft, const char* text, int pixels,
                            bool boldItalic, QRgb colour, QPoint room) {
            QTest::newRow(name) << QString::fromLatin1(name) << topLeft << QString::fromUtf8(text)
                                << pixels << boldItalic << colour << room;
        };
        row("Label1", {312, 80}, "Заполните поля формы", 24, false, Blue, {681, 136});
        row("Label2", {296, 136}, "Фамилия:", 24, false, Purple, {416, 176});
        row("Label3", {356, 176}, "Имя:", 24, false, Purple, {416, 232});
        row("Label4", {360, 232}, "Пол:", 24, false, Purple, {416, 288});
        row("Label5", {310, 288}, "Возраст:", 24, false, Purple, {416, 336});
        row("Label9", {512, 296}, "(Полных лет)", 16, true, Silver, {681, 336});
        row("Label11", {246, 336}, "Образование:", 24, false, Purple, {416, 384});
        row("Label10", {246, 384}, "Дата заполнения:", 24, false, Purple, {472, 456});
        // The limit 517 is the label's left edge plus its fixed width, 296 + 221, and not the
        // start of another control.
        row("Label6", {296, 456}, "Место жительства:", 24, false, Purple, {517, 496});
        row("Label7", {520, 496}, "(Область, край)", 16, true, Silver, {681, 536});
        row("Label8", {520, 536}, "(Город, село)", 16, true, Silver, {681, 609});
    }

    void captionsAsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, boldItalic);
        QFETCH(QRgb, colour);
        QFETCH(QPoint, room);
        // control() returns a plain QWidget; the cast gives null if the name belongs to a control
        // of another type, which the next check reports.
        const auto* label = dynamic_cast<ui::AutoSizeLabel*>(control(name));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), topLeft);
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), boldItalic);
        QCOMPARE(label->font().italic(), boldItalic);
        QVERIFY(coversText(label->font(), text));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(colour));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(label->autoFillBackground());
        const QFontMetrics metrics(label->font());
        // The width depends on the font in use, so it is measured against the text instead of a
        // fixed number.
        QVERIFY2(label->width() >= metrics.horizontalAdvance(text), "the text is cut");
        // One pixel of difference is allowed, but a caption wrapped onto a second line would be
        // about twice as high and fail.
        QVERIFY2(qAbs(label->height() - metrics.height()) <= 1, "not one line of text high");
        // QRect's right() and bottom() are the last pixels inside, so a caption may touch its
        // neighbour: Label6 ends at 296 + 221 - 1 = 516, which is below 517.
        QVERIFY2(label->geometry().right() < room.x() && label->geometry().bottom() < room.y(),
                 qPrintable(QStringLiteral("%1 reaches into the next control").arg(name)));
    }

    // The one caption with a fixed width; it must not shrink to its text as the others may.
    void wrappingCaptionKeepsItsWidth() { QCOMPARE(Form1->Label6->width(), 221); }

    void startButton() {
        QCOMPARE(Form1->Button1->geometry(), QRect(744, 536, 131, 49));
        QCOMPARE(Form1->Button1->text(), QStringLiteral("начать тест"));
        const QFont font = Form1->Button1->font();
        QCOMPARE(font.family(), QStringLiteral("Calibri"));
        QCOMPARE(font.pixelSize(), 19);
        QVERIFY(!font.bold() && !font.italic());
        QVERIFY(coversText(font, Form1->Button1->text()));
        QCOMPARE(Form1->Button1->palette().color(QPalette::ButtonText), QColor(Maroon));
    }

    void missingFacesHaveStandIns() {
        QCOMPARE(QFontInfo(Form1->Edit1->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(Form1->Button1->font()).family(), QStringLiteral("Carlito"));
    }

    void sexIsAListOfTwoWithNoneChosen() {
        QComboBox* sex = Form1->ComboBox1;
        QVERIFY(!sex->isEditable());
        QCOMPARE(sex->count(), 2);
        QCOMPARE(sex->itemText(0), QStringLiteral("м"));
        QCOMPARE(sex->itemText(1), QStringLiteral("ж"));
        // Starting with no choice is what lets the start button notice that the sex was never
        // given.
        QCOMPARE(sex->currentIndex(), -1);
        QCOMPARE(sex->currentText(), QString());
        QCOMPARE(sex->palette().color(QPalette::ButtonText), QColor(Maroon));

        showForm1();
        sex->showPopup();
        QAbstractItemView* list = sex->view();
        // The list may appear only after some events have been handled, hence the retrying check.
        QTRY_VERIFY(list->isVisible());
        const int row = list->sizeHintForRow(0);
        // Room for both rows but not for an empty third: with rows of 20 pixels, heights from 40
        // to 59 pass.
        QVERIFY2(list->viewport()->height() >= 2 * row && list->viewport()->height() < 3 * row,
                 "the dropped-down list is not two rows high");
        QVERIFY(!list->verticalScrollBar()->isVisible());
        // The list is a window of its own and is closed before the test ends.
        sex->hidePopup();
    }

    // The US short form has a two-digit year, M/d/yy, so that row shows that the picker widens it.
    // The Russian one keeps its leading zeros.
    void dateIsShownInTheShortFormWithAFullYear_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Russian") << "ru_RU"
                                 << "dd.MM.yyyy"
                                 << "01.02.2016";
        QTest::newRow("US English, two-digit year made four") << "en_US"
                                                              << "M/d/yyyy"
                                                              << "2/1/2016";
    }

    void dateIsShownInTheShortFormWithAFullYear() {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        // The windows made by init() took the earlier locale, so they are dropped before a new set
        // is built under the row's locale.
        m_windows.reset();
        // A default-constructed QLocale is a copy of the current default, kept here to be put
        // back.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        m_windows = std::make_unique<ui::ProgramWindows>();
        // Put back before the first check, because a failing QCOMPARE returns at once and would
        // leave the locale changed for later tests.
        QLocale::setDefault(previous);
        const QDateTimeEdit* date = Form1->DateTimePicker1;
        QCOMPARE(date->displayFormat(), format);
        QCOMPARE(date->text(), shown);
        // The preset moment includes a time of day, which the picker keeps although it does not
        // display it.
        QCOMPARE(date->dateTime(), QDateTime(QDate(2016, 2, 1), QTime(16, 42, 2)));
        QVERIFY(date->calendarPopup());
        QCOMPARE(date->displayedSections() & QDateTimeEdit::TimeSections_Mask, 0);
    }

    // The order is not the one on screen: from the sex, Tab goes to region, town and the button,
    // and only then to age, date and education.
    void focusStartsInSurnameAndTabsInTheirOrder() {
        showForm1();
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
        const QStringList expected = {QStringLiteral("Edit2"),
                                      QStringLiteral("ComboBox1"),
                                      QStringLiteral("Edit3"),
                                      QStringLiteral("Edit4"),
                                      QStringLiteral("Button1"),
                                      QStringLiteral("Edit5"),
                                      QStringLiteral("DateTimePicker1"),
                                      QStringLiteral("Edit6"),
                                      QStringLiteral("Edit1")};
        QStringList visited;
        // Nine presses for nine controls: the last must come back to Edit1, which shows that the
        // order is a closed ring without further stops.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // The focused widget is looked up anew for each press, as the previous one has moved
            // the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void screenReaderNamesEveryField_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("Edit1") << "Edit1"
                               << "Фамилия";
        QTest::newRow("Edit2") << "Edit2"
                               << "Имя";
        QTest::newRow("ComboBox1") << "ComboBox1"
                                   << "Пол";
        QTest::newRow("Edit5") << "Edit5"
                               << "Возраст";
        QTest::newRow("Edit6") << "Edit6"
                               << "Образование";
        QTest::newRow("DateTimePicker1") << "DateTimePicker1"
                                         << "Дата заполнения";
        QTest::newRow("Edit3") << "Edit3"
                               << "Область, край";
        QTest::newRow("Edit4") << "Edit4"
                               << "Город, село";
    }

    void screenReaderNamesEveryField() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        // With an item chosen, the combo box has a value to read out, and its accessible name must
        // still be the caption.
        Form1->ComboBox1->setCurrentIndex(1);
        QWidget* field = control(name);
        QCOMPARE(field->accessibleName(), spoken);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible != nullptr);
        // On Linux a drop-down list reads out its chosen item as its name; its caption comes
        // from the label relation, which the other fields have too.
        if (name != QLatin1String("ComboBox1")) {
            QCOMPARE(accessible->text(QAccessible::Name), spoken);
        }
        const auto labels = accessible->relations(QAccessible::Label);
        // Exactly one caption may be tied to a field; two would be read out together.
        QCOMPARE(labels.size(), 1);
        // The visible caption has more than the spoken name, such as the colon in "Фамилия:" or
        // the parentheses in "(Область, край)", so it need only contain it.
        QVERIFY(labels.front().first->text(QAccessible::Name).contains(spoken));
    }

    // Apart from the empty set, each row changes a full set in one respect, so a refusal points to
    // a single field. Region and town are the optional ones and are cleared together.
    void startChecksTheRequiredFields_data() {
        QTest::addColumn<Details>("details");
        QTest::addColumn<bool>("accepted");
        const Details full{
            QStringLiteral("Иванова"), QStringLiteral("Анна"),   1,
            QStringLiteral("34"),      QStringLiteral("высшее"), QStringLiteral("Московская"),
            QStringLiteral("Коломна")};
        QTest::newRow("all filled") << full << true;
        QTest::newRow("all empty") << Details{} << false;
        Details noSex = full;
        noSex.sex = -1;
        QTest::newRow("all but the sex") << noSex << false;
        Details blank = full;
        blank.surname = QStringLiteral(" ");
        // A single blank counts as filled in: the check asks whether there is any text, not
        // whether it makes sense.
        QTest::newRow("surname of one blank") << blank << true;
        Details noPlace = full;
        noPlace.region.clear();
        noPlace.town.clear();
        QTest::newRow("region and town empty") << noPlace << true;
        Details noSurname = full;
        noSurname.surname.clear();
        QTest::newRow("no surname") << noSurname << false;
        Details noName = full;
        noName.name.clear();
        QTest::newRow("no first name") << noName << false;
        Details noAge = full;
        noAge.age.clear();
        QTest::newRow("no age") << noAge << false;
        Details noEducation = full;
        noEducation.education.clear();
        QTest::newRow("no education") << noEducation << false;
        Details words = full;
        words.age = QStringLiteral("тридцать");
        // The age is accepted as any text, here a number written as a word.
        QTest::newRow("age need not be a number") << words << true;
    }

    void startChecksTheRequiredFields() {
        QFETCH(Details, details);
        QFETCH(bool, accepted);
        showForm1();
        fillIn(details);
        // click() on a button does not move the focus, so the focus stays here and a refusal can
        // be seen to leave it alone.
        Form1->Edit2->setFocus();
        // Created before the click, since the message box would otherwise wait for an answer that
        // nobody gives.
        BoxRecorder closer;
        Form1->Button1->click();
        // The entries must be untouched whether the test starts or not.
        QCOMPARE(typed(), details);
        if (accepted) {
            QVERIFY(closer.seen().isEmpty());
            QVERIFY(Form1->isHidden());
            QVERIFY(Form2->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(Form2));
        } else {
            QCOMPARE(closer.seen().size(), 1);
            QCOMPARE(closer.seen().front().text, QStringLiteral("Введите все поля"));
            QVERIFY(Form1->isVisible());
            QVERIFY(Form2->isHidden());
            // Asks the window for its own focus widget, which it remembers even while another
            // window is active.
            QCOMPARE(Form1->focusWidget(), Form1->Edit2);
        }
    }

    void f1OnAnyControlDoesNothing() {
        FileOpenings openings;
        showForm1();
        for (QWidget* field : std::initializer_list<QWidget*>{
                 Form1->Edit1, Form1->Edit2, Form1->ComboBox1, Form1->Edit3, Form1->Edit4,
                 Form1->Button1, Form1->Edit5, Form1->DateTimePicker1, Form1->Edit6}) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_F1);
            QCOMPARE(QApplication::focusWidget(), field);
        }
        // Gives an opening or a box that is only queued by the key press the time to show up
        // before the checks.
        QTest::qWait(50);
        QCOMPARE(openings.count, 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(Form1->isVisible());
    }

private:
    // Held by pointer so that init() and cleanup() can build and destroy the windows around every
    // test, and the locale test can rebuild them midway.
    std::unique_ptr<ui::ProgramWindows> m_windows;
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
