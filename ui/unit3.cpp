/*
 * Shows the results of the finished test and offers the export and the exit. The constructor lays
 * out the labels with placeholder texts; FormActivate computes the scores, indices and levels from
 * the shared test counts and writes them over. Those label texts are then the data of the export:
 * Button1Click reads them back through WindowExportSource, along with the details in Form1, so
 * FormActivate must have run first. The exit button and closing the window both lead to
 * endProgram.
 */
#include "ui/unit3.h"

#include "core/results.h"
#include "ui/auto_size_label.h"
#include "ui/boxes.h"
#include "ui/busy_cursor.h"
#include "ui/colours.h"
#include "ui/dispatch.h"
#include "ui/divider_bar.h"
#include "ui/fonts.h"
#include "ui/shape.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/window_export_source.h"
#include "ui/window_flow.h"

#include <QPushButton>
#include <algorithm>
#include <utility>

namespace ui {

TForm3* Form3 = nullptr;

namespace {

/// The tops of the scale rows, in display order.
constexpr std::array<int, core::ScaleTotal> RowTops{112, 176, 232, 296, 368, 424, 488, 544};
/// Where the scale names and the index names end, so that they read as right-aligned columns.
constexpr int ScaleNamesEnd = 252;
constexpr int IndexNamesEnd = 495;
// Four pixels after ScaleNamesEnd, which leaves the gap between a name and its score.
constexpr int ScoresLeft = 256;

/// A label as most of this window's are: bold, 19 px, on white.
AutoSizeLabel* label(QWidget* client, const QString& name, QPoint topLeft, const QString& text,
                     QRgb colour) {
    auto* control = new AutoSizeLabel(text, client);
    control->setObjectName(name);
    control->setFont(pixelFont(SansSerif, 19, {.bold = true}));
    setColour(*control, QPalette::WindowText, QColor(colour));
    control->move(topLeft);
    return control;
}

/// A navy name whose right edge stays at `end` whatever its font's widths.
AutoSizeLabel* rightAlignedName(QWidget* client, const QString& name, int end, int top,
                                const QString& text) {
    // Created at x 0 because the width is settled only once text and font are set; the move then
    // puts the right edge at `end`: a width of 100 with an end of 252 gives x 152.
    AutoSizeLabel* control = label(client, name, {0, top}, text, colours::Navy);
    control->move(end - control->width(), top);
    return control;
}

/// A value that grows to the right, described for a screen reader by the name beside it.
AutoSizeLabel* value(QWidget* client, const QString& name, QPoint topLeft, const QString& initial,
                     const AutoSizeLabel* shownName) {
    AutoSizeLabel* control = label(client, name, topLeft, initial, colours::Black);
    QString description = shownName->text();
    // Drops the last character, such as the colon of "Враждебность:", which is described as
    // "Враждебность". A name without a closing mark would lose a letter.
    description.chop(1);
    control->setAccessibleDescription(description);
    return control;
}

QString labelName(int number) {
    return QStringLiteral("Label%1").arg(number);
}

QPushButton* pushButton(QWidget* client, const char* name, QRect geometry, const QString& text,
                        const QFont& font) {
    auto* button = new QPushButton(text, client);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(font);
    return button;
}

} // namespace

TForm3::TForm3() : Form({{7, 15}, {1292, 674}}), m_createSpreadsheet(automation::createObject) {
    setObjectName(QStringLiteral("Form3"));
    setFont(pixelFont(SansSerif, 11));
    QWidget* const area = client();

    // Created first so that it lies beneath the labels and buttons: siblings stack in creation
    // order, and it covers x 24 to 1025 and y 64 to 617, where the score rows stand.
    Shape1 = new Shape(area);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(24, 64, 1001, 553);
    Splitter1 = new DividerBar(area);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setGeometry(305, 64, 3, 553);

    Label17 = label(area, labelName(17), {96, 32}, QStringLiteral("Индекс уровня агрессии"),
                    colours::Navy);
    Label17->setFont(pixelFont(SansSerif, 24, {.bold = true}));
    Label17->setColour(QColor(colours::Cream));

    // Each row gives two labels numbered ScaleTotal apart: row 0 makes Label1 and Label9 at 112,
    // row 7 makes Label8 and Label16 at 544. The name is made first, as value() takes its
    // description from it.
    for (std::size_t row = 0; row < core::ScaleTotal; ++row) {
        const int top = RowTops[row];
        const QString caption = QString::fromUtf8(core::scaleCaption(core::DisplayOrder[row]));
        const int number = static_cast<int>(row) + 1;
        NameLabels[row] = rightAlignedName(area, labelName(number), ScaleNamesEnd, top, caption);
        ScoreLabels[row] = value(area, labelName(number + core::ScaleTotal), {ScoresLeft, top},
                                 QStringLiteral("La9"), NameLabels[row]);
    }

    Label18 =
        rightAlignedName(area, labelName(18), IndexNamesEnd, 152, QStringLiteral("Враждебность:"));
    Label20 = value(area, labelName(20), {496, 152}, QStringLiteral("La9"), Label18);
    Label22 = label(area, labelName(22), {544, 152}, QStringLiteral("Ваш уровень враждебности:"),
                    colours::Navy);
    Label24 = value(area, labelName(24), {832, 152}, QStringLiteral("0"), Label22);

    Label19 =
        rightAlignedName(area, labelName(19), IndexNamesEnd, 280, QStringLiteral("Агрессивность:"));
    Label21 = value(area, labelName(21), {496, 280}, QStringLiteral("La9"), Label19);
    Label23 = label(area, labelName(23), {544, 280}, QStringLiteral("Ваш уровень агрессивности:"),
                    colours::Navy);
    Label25 = value(area, labelName(25), {836, 280}, QStringLiteral("0"), Label23);

    Label26 = new AutoSizeLabel(
        QStringLiteral("Необходимо помнить, что опросником Басса-Дарки следует пользоваться в "
                       "совокупности с другими методиками: личностными тестами психических "
                       "состояний (Кеттел , Спилбергер), проективными методиками (Люшер) и т. д."),
        area);
    Label26->setObjectName(labelName(26));
    Label26->setFont(pixelFont(QStringLiteral("Tahoma"), 16, {.bold = true, .italic = true}));
    Label26->move(344, 416);
    // From the left edge at 344 the wrapped text reaches x 916 at most, short of the shape's right
    // edge at 1025.
    Label26->setWordWrapWidth(572);

    // The first letter is the Latin c.
    Button1 =
        pushButton(area, "Button1", {768, 552, 193, 33}, QStringLiteral("cкопировать в excele"),
                   pixelFont(SansSerif, 16, {.bold = true}));
    Button2 = pushButton(area, "Button2", {1104, 560, 105, 25}, QStringLiteral("выход"),
                         pixelFont(SansSerif, 19));
    bindHandler(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    bindHandler(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    setTabOrder(Button1, Button2);
    Button1->setFocus();
}

void TForm3::FormActivate() {
    const core::ResultSummary results = core::computeResults(testProgress().counts());
    for (const core::Scale scale : core::DisplayOrder) {
        scoreLabel(scale)->setText(QString::number(results.score(scale)));
    }
    Label20->setText(QString::number(results.HostilityIndex));
    Label21->setText(QString::number(results.AggressivenessIndex));
    Label24->setText(QString::fromUtf8(core::levelWord(results.HostilityLevel)));
    Label25->setText(QString::fromUtf8(core::levelWord(results.AggressivenessLevel)));
}

void TForm3::Button1Click() {
    // Named so that it lives to the end of the method; an unnamed temporary would be gone before
    // the export starts.
    const BusyCursor busy;
    // The source is a temporary that refers to both windows, so it serves for this call alone.
    exporting::exportToSpreadsheet(WindowExportSource(*Form1, *this), m_createSpreadsheet);
}

void TForm3::Button2Click() {
    if (askYesNo(QStringLiteral("Вы не сохранили данные. Вы хотите выйти из программы?"))) {
        endProgram();
    }
}

void TForm3::FormCloseQuery(bool&) {
    endProgram();
}

// Finds the row by the scale's place in DisplayOrder, the order in which the constructor filled
// ScoreLabels: the scale at index 2 has its score in Label11. The scale must be in that array;
// otherwise the index would be one past the last label.
AutoSizeLabel* TForm3::scoreLabel(core::Scale scale) const {
    const auto row = std::find(core::DisplayOrder.begin(), core::DisplayOrder.end(), scale);
    return ScoreLabels[static_cast<std::size_t>(row - core::DisplayOrder.begin())];
}

// Replaces the automation::createObject given in the constructor; Button1Click uses whichever is
// set at the click.
void TForm3::setSpreadsheetFactory(exporting::ObjectFactory create) {
    m_createSpreadsheet = std::move(create);
}

} // namespace ui
