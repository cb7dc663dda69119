/*
 * Builds the questionnaire window with controls at fixed pixel positions and starts the test once
 * the required fields are filled. The constructor creates each caption or note before its field,
 * because the field helpers link the two. The helpers layer their styles, a later font or colour
 * replacing an earlier one. The controls are children of client(), so Qt deletes them with the
 * window. A click on Button1 goes through bindHandler to Button1Click, which opens the question
 * window or shows a message.
 */
#include "ui/unit1.h"

#include "ui/auto_size_label.h"
#include "ui/boxes.h"
#include "ui/colours.h"
#include "ui/date_format.h"
#include "ui/date_picker.h"
#include "ui/dispatch.h"
#include "ui/control_placement.h"
#include "ui/fonts.h"
#include "ui/shape.h"
#include "ui/window_flow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace ui {

// Stays null until ProgramWindows has built all three windows, so their constructors can't use it.
TForm1* Form1 = nullptr;

namespace {

/// A caption: purple, 24 px, upright, on white.
AutoSizeLabel* caption(QWidget* client, const char* name, QPoint topLeft, const QString& text) {
    auto* label = new AutoSizeLabel(text, client);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(pixelFont(SansSerif, 24));
    setColour(*label, QPalette::WindowText, QColor(colours::Purple));
    label->move(topLeft);
    return label;
}

/// A note after a field: silver, 16 px, bold italic, on white.
AutoSizeLabel* note(QWidget* client, const char* name, QPoint topLeft, const QString& text) {
    // Starts from the caption's look; the font and colour below replace the caption's and so must
    // follow this call.
    AutoSizeLabel* label = caption(client, name, topLeft, text);
    label->setFont(pixelFont(SansSerif, 16, {.bold = true, .italic = true}));
    setColour(*label, QPalette::WindowText, QColor(colours::Silver));
    return label;
}

/// A field with maroon text, named for a screen reader by its caption.
template <typename Control>
Control* field(Control* control, const char* name, QRect geometry, const QFont& font,
               const QString& accessibleName, AutoSizeLabel* label) {
    place(control, name, geometry);
    control->setFont(font);
    setColour(*control, QPalette::Text, QColor(colours::Maroon));
    // The name is passed apart from the label's text, which may carry punctuation: "Фамилия" here,
    // "Фамилия:" on the caption.
    control->setAccessibleName(accessibleName);
    label->setBuddy(control);
    return control;
}

QLineEdit* edit(QWidget* client, const char* name, QRect geometry, const QString& accessibleName,
                AutoSizeLabel* label) {
    return field(new QLineEdit(client), name, geometry, pixelFont(SansSerif, 19), accessibleName,
                 label);
}

/// A field of the place of residence: cream, maroon, 16 px, bold.
QLineEdit* residenceEdit(QWidget* client, const char* name, QRect geometry,
                         const QString& accessibleName, AutoSizeLabel* label) {
    auto* control = field(new QLineEdit(client), name, geometry,
                          pixelFont(SansSerif, 16, {.bold = true}), accessibleName, label);
    // Base is the palette role a line edit fills its background with; the text keeps the maroon
    // set by field.
    setColour(*control, QPalette::Base, QColor(colours::Cream));
    return control;
}

} // namespace

TForm1::TForm1() : Form({{247, 14}, ClientSize}) {
    setObjectName(QStringLiteral("Form1"));
    // Qt passes this font down to child widgets for whatever they don't set themselves.
    setFont(pixelFont(SansSerif, 13, {.italic = true}));
    setColour(*this, QPalette::WindowText, QColor(colours::Purple));
    QWidget* const area = client();

    // Created first so that it lies beneath the controls: siblings stack in creation order. It
    // spans x 224 to 681 and y 72 to 609, which leaves Button1, at x 744, outside it.
    Shape1 = place(new Shape(area), "Shape1", {224, 72, 457, 537});
    Label1 = caption(area, "Label1", {312, 80}, QStringLiteral("Заполните поля формы"));
    setColour(*Label1, QPalette::WindowText, QColor(colours::Blue));

    Label2 = caption(area, "Label2", {296, 136}, QStringLiteral("Фамилия:"));
    Edit1 = edit(area, "Edit1", {416, 136, 249, 32}, QStringLiteral("Фамилия"), Label2);
    Label3 = caption(area, "Label3", {356, 176}, QStringLiteral("Имя:"));
    Edit2 = edit(area, "Edit2", {416, 176, 249, 32}, QStringLiteral("Имя"), Label3);

    Label4 = caption(area, "Label4", {360, 232}, QStringLiteral("Пол:"));
    ComboBox1 = field(new QComboBox(area), "ComboBox1", {416, 232, 49, 32},
                      pixelFont(SansSerif, 19), QStringLiteral("Пол"), Label4);
    // A drop-down list draws its chosen item in the button colour.
    setColour(*ComboBox1, QPalette::ButtonText, QColor(colours::Maroon));
    ComboBox1->addItems({QStringLiteral("м"), QStringLiteral("ж")});
    // Adding items to an empty combo box selects the first one, so this reset must follow
    // addItems. Until the user chooses, the current text is empty and Button1Click treats the
    // field as not filled.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMaxVisibleItems(2);

    Label5 = caption(area, "Label5", {310, 288}, QStringLiteral("Возраст:"));
    Edit5 = edit(area, "Edit5", {416, 288, 89, 32}, QStringLiteral("Возраст"), Label5);
    Label9 = note(area, "Label9", {512, 296}, QStringLiteral("(Полных лет)"));
    Label11 = caption(area, "Label11", {246, 336}, QStringLiteral("Образование:"));
    Edit6 = edit(area, "Edit6", {416, 336, 161, 32}, QStringLiteral("Образование"), Label11);

    Label10 = caption(area, "Label10", {246, 384}, QStringLiteral("Дата заполнения:"));
    DateTimePicker1 =
        field(new DatePicker(area), "DateTimePicker1", {472, 384, 137, 32},
              pixelFont(SansSerif, 19, {.bold = true}), QStringLiteral("Дата заполнения"), Label10);
    // Replaces the maroon that field has just set.
    setColour(*DateTimePicker1, QPalette::Text, QColor(colours::Purple));
    DateTimePicker1->setDisplayFormat(shortDateFormatWithFullYear(DateTimePicker1->locale()));
    // The time stays part of the value although the date-only format doesn't show it.
    DateTimePicker1->setDateTime(QDateTime(QDate(2016, 2, 1), QTime(16, 42, 2)));

    Label6 = caption(area, "Label6", {296, 456}, QStringLiteral("Место жительства:"));
    Label6->setWordWrapWidth(221);
    Label7 = note(area, "Label7", {520, 496}, QStringLiteral("(Область, край)"));
    // The note to the right acts as this field's label; Label6 heads both residence fields and is
    // linked to neither.
    Edit3 =
        residenceEdit(area, "Edit3", {280, 496, 233, 28}, QStringLiteral("Область, край"), Label7);
    Label8 = note(area, "Label8", {520, 536}, QStringLiteral("(Город, село)"));
    Edit4 =
        residenceEdit(area, "Edit4", {280, 536, 233, 28}, QStringLiteral("Город, село"), Label8);

    Button1 =
        place(new QPushButton(QStringLiteral("начать тест"), area), "Button1", {744, 536, 131, 49});
    Button1->setFont(pixelFont(QStringLiteral("Calibri"), 19));
    setColour(*Button1, QPalette::ButtonText, QColor(colours::Maroon));
    bindHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    // Tab order differs from both creation order and screen order: after Edit4 it goes to Button1
    // and only then to Edit5, DateTimePicker1 and Edit6, which stand higher up.
    QWidget* const focusOrder[] = {Edit1,   Edit2, ComboBox1,       Edit3, Edit4,
                                   Button1, Edit5, DateTimePicker1, Edit6};
    // Links neighbours in pairs, so nine widgets take eight calls, from Edit1 with Edit2 to
    // DateTimePicker1 with Edit6. A new control needs its place in the array to get a defined
    // position.
    for (std::size_t i = 1; i < std::size(focusOrder); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
    // The window isn't shown yet; Qt remembers the choice and gives Edit1 the keyboard when the
    // window becomes active.
    Edit1->setFocus();
}

void TForm1::Button1Click() {
    // Five fields decide: Edit1, Edit2, ComboBox1, Edit5 and Edit6. One empty text among them is
    // enough to get the message instead of the question window.
    const bool filled = !Edit1->text().isEmpty() && !Edit2->text().isEmpty() &&
                        !ComboBox1->currentText().isEmpty() && !Edit5->text().isEmpty() &&
                        !Edit6->text().isEmpty();
    if (filled) {
        showQuestionWindow();
    } else {
        showInformation(QStringLiteral("Введите все поля"));
    }
}

} // namespace ui
