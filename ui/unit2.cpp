/*
 * Runs the questions: shows one statement, takes one of four answers, hands it to the shared
 * core::TestProgress and puts up the line that comes back. A click on a radio button enables
 * Button1, which records the choice, clears it and disables itself until the next one. When the
 * returned step is complete, the answers are locked and Button2 can open the results window.
 * FormActivate must run before the first Button1 click, since it starts the test.
 */
#include "ui/unit2.h"

#include "core/platform/code_page.h"
#include "ui/auto_size_label.h"
#include "ui/colours.h"
#include "ui/dispatch.h"
#include "ui/control_placement.h"
#include "ui/fonts.h"
#include "ui/radio_tab_stops.h"
#include "ui/window_flow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace ui {

// The constructor does not set it: it must be assigned before showQuestionWindow or
// showResultsWindow dereferences it.
TForm2* Form2 = nullptr;

// Built on the first call and the same object ever after, so the counts the results window reads
// are those recorded here.
core::TestProgress& testProgress() {
    static core::TestProgress progress;
    return progress;
}

namespace {

AutoSizeLabel* label(QWidget* client, const char* name, QPoint topLeft, const QString& text,
                     const QFont& font, QRgb colour) {
    auto* control = new AutoSizeLabel(text, client);
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(font);
    setColour(*control, QPalette::WindowText, QColor(colour));
    control->setColour(QColor(colours::Cream));
    control->move(topLeft);
    return control;
}

/// Cream behind the control's own drawing. Buttons fill with the button colour unless told.
template <typename Control> Control* onCream(Control* control) {
    // The three calls work together: auto-fill paints the control's rectangle in its background
    // role, and that role is turned to Window, which the palette makes cream.
    control->setBackgroundRole(QPalette::Window);
    control->setAutoFillBackground(true);
    setColour(*control, QPalette::Window, QColor(colours::Cream));
    return control;
}

QPlainTextEdit* statementBox(QWidget* client) {
    auto* box = place(new QPlainTextEdit(client), "Memo1", {16, 72, 633, 153});
    // With both scroll bars off, a long line has to wrap; a single word wider than the box breaks
    // inside the word.
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of being typed into the box.
    box->setTabChangesFocus(true);
    setColour(*box, QPalette::Base, QColor(colours::Cream));
    box->setAccessibleName(QStringLiteral("Вопрос"));
    return box;
}

QRadioButton* answerButton(QWidget* client, const char* name, int top, int width,
                           core::Answer answer, QButtonGroup* group) {
    const QString caption = QString::fromUtf8(core::answerCaption(answer));
    auto* button = onCream(place(new QRadioButton(caption, client), name, {688, top, width, 17}));
    // The answer's own value is the id, which selectedAnswer casts back; it must not be negative,
    // as -1 stands for no button.
    group->addButton(button, static_cast<int>(answer));
    return button;
}

QPushButton* pushButton(QWidget* client, const char* name, QRect geometry, const QString& text) {
    auto* button = place(new QPushButton(text, client), name, geometry);
    button->setEnabled(false);
    return button;
}

// Statements arrive as ANSI bytes, unlike the UTF-8 captions, so they go through the code page
// conversion first.
QString statement(const std::string& line) {
    return QString::fromStdU16String(core::platform::fromAnsi(line));
}

/// A new last line, even below an empty one: appending to an empty document would fill its one
/// empty line instead.
void addLine(QPlainTextEdit& box, const QString& line) {
    QTextCursor cursor(box.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
}

} // namespace

TForm2::TForm2() : Form({{107, 39}, {1147, 641}}), m_answers(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("Form2"));
    setFont(pixelFont(SansSerif, 16, {.bold = true}));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        setColour(*this, role, QColor(colours::Maroon));
    }
    QWidget* const area = client();

    // The labels first, so that the statement box lies over Label2 where they meet.
    Label1 = label(area, "Label1", {16, 40}, QStringLiteral("Ответьте на вопрос:"),
                   pixelFont(SansSerif, 19, {.bold = true}), colours::Navy);
    Label2 = label(area, "Label2", {424, 224}, QStringLiteral("Предлагается 75 вопросов"),
                   pixelFont(SansSerif, 16, {.italic = true}), colours::Black);
    Memo1 = statementBox(area);

    // The group box is only a frame: the answers and Button1 are its siblings, placed in client
    // coordinates, and must be created after it to lie on top. Button1, for one, spans x 872 to
    // 1057 and y 184 to 209, inside the box's 672 to 1073 and 72 to 225.
    RadioGroup1 = onCream(place(new QGroupBox(QStringLiteral("Ваш ответ"), area), "RadioGroup1",
                                {672, 72, 401, 153}));
    RadioGroup1->setFocusPolicy(Qt::NoFocus);
    RadioButton1 = answerButton(area, "RadioButton1", 96, 113, core::Answer::Yes, m_answers);
    RadioButton2 = answerButton(area, "RadioButton2", 128, 137, core::Answer::RatherYes, m_answers);
    RadioButton3 = answerButton(area, "RadioButton3", 160, 137, core::Answer::RatherNo, m_answers);
    RadioButton4 = answerButton(area, "RadioButton4", 192, 137, core::Answer::No, m_answers);
    new RadioTabStops(m_answers);

    Button1 = pushButton(area, "Button1", {872, 184, 185, 25}, QStringLiteral("следующий вопрос"));
    Button2 = pushButton(area, "Button2", {880, 304, 193, 25}, QStringLiteral("вывести результат"));

    // Clicks only: clearing the selection toggles the buttons but is not a choice.
    bindHandler(RadioButton1, &QRadioButton::clicked, this, &TForm2::RadioButton1Click);
    bindHandler(RadioButton2, &QRadioButton::clicked, this, &TForm2::RadioButton2Click);
    bindHandler(RadioButton3, &QRadioButton::clicked, this, &TForm2::RadioButton3Click);
    bindHandler(RadioButton4, &QRadioButton::clicked, this, &TForm2::RadioButton4Click);
    bindHandler(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    bindHandler(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    // Each control is chained to the one before it, so the array order is the Tab order.
    QWidget* const focusOrder[] = {RadioGroup1,  RadioButton1, RadioButton2, RadioButton3,
                                   RadioButton4, Button1,      Memo1,        Button2};
    for (std::size_t i = 1; i < std::size(focusOrder); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
    Memo1->setFocus();
}

void TForm2::FormActivate() {
    addLine(*Memo1, statement(testProgress().startTest()));
}

void TForm2::RadioButton1Click() {
    answerClicked(RadioButton1);
}

void TForm2::RadioButton2Click() {
    answerClicked(RadioButton2);
}

void TForm2::RadioButton3Click() {
    answerClicked(RadioButton3);
}

void TForm2::RadioButton4Click() {
    answerClicked(RadioButton4);
}

// The box is cleared before the answer is recorded, so if recordAnswer throws, the box stays empty
// while the selection and Button1 are untouched. The selection is cleared only after
// selectedAnswer has read it.
void TForm2::Button1Click() {
    Memo1->clear();
    const core::TestProgress::Step step = testProgress().recordAnswer(selectedAnswer());
    Memo1->setPlainText(statement(step.line));
    Button1->setEnabled(false);
    clearSelection();
    if (step.complete) {
        for (QAbstractButton* answer : m_answers->buttons()) {
            // With no answer left to click, nothing enables Button1 again.
            answer->setEnabled(false);
        }
        Button2->setEnabled(true);
    }
}

void TForm2::Button2Click() {
    showResultsWindow();
}

void TForm2::FormCloseQuery(bool&) {
    endProgram();
}

void TForm2::answerClicked(const QRadioButton* button) {
    if (button->isChecked()) {
        Button1->setEnabled(true);
    }
}

std::optional<core::Answer> TForm2::selectedAnswer() const {
    // checkedId gives -1 when no button is checked.
    const int id = m_answers->checkedId();
    if (id < 0) {
        return std::nullopt;
    }
    return static_cast<core::Answer>(id);
}

void TForm2::clearSelection() {
    // An exclusive group keeps one button checked.
    m_answers->setExclusive(false);
    if (QAbstractButton* checked = m_answers->checkedButton()) {
        checked->setChecked(false);
    }
    // Exclusive again, so that the next choice replaces the one before it.
    m_answers->setExclusive(true);
}

} // namespace ui
