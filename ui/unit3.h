#pragma once

#include "core/answer_key.h"
#include "export/export_to_spreadsheet.h"
#include "ui/form.h"

#include <array>

class QPushButton;

namespace ui {

class AutoSizeLabel;
class DividerBar;
class Shape;

/// The results window `Form3`: the scores, indices and levels of the finished test, the export
/// to a spreadsheet and the way out. The export reads the results from its labels' texts.
class TForm3 : public Form {
public:
    TForm3();

    /// Computes the results from the test's counts and shows them.
    void FormActivate() override;

    /// Copies the details and the results into a new workbook, with the busy cursor meanwhile.
    void Button1Click();

    /// Ends the program once the user confirms it.
    void Button2Click();

    /// Closing the results window ends the program, without the exit button's question.
    void FormCloseQuery(bool& canClose) override;

    /// The label that shows the scale's score.
    AutoSizeLabel* scoreLabel(core::Scale scale) const;

    /// Where Button1 gets its spreadsheet application: the platform's automation unless a test
    /// gives a fake or an office of its own.
    void setSpreadsheetFactory(exporting::ObjectFactory create);

    Shape* Shape1;
    DividerBar* Splitter1;
    AutoSizeLabel* Label17;
    /// The scale rows from top to bottom, in display order: the names `Label1` to `Label8` and
    /// the scores `Label9` to `Label16`.
    std::array<AutoSizeLabel*, core::ScaleTotal> NameLabels;
    std::array<AutoSizeLabel*, core::ScaleTotal> ScoreLabels;
    AutoSizeLabel* Label18;
    AutoSizeLabel* Label20;
    AutoSizeLabel* Label22;
    AutoSizeLabel* Label24;
    AutoSizeLabel* Label19;
    AutoSizeLabel* Label21;
    AutoSizeLabel* Label23;
    AutoSizeLabel* Label25;
    AutoSizeLabel* Label26;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    exporting::ObjectFactory m_createSpreadsheet;
};

extern TForm3* Form3;

} // namespace ui
