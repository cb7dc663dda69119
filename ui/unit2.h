#pragma once

#include "core/test_progress.h"
#include "ui/form.h"

#include <optional>

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class AutoSizeLabel;

/// The test of this run, held here from start to end; the results window reads its counts.
core::TestProgress& testProgress();

/// The question window `Form2`: one statement at a time, an answer for each, and the way to the
/// results once all are answered.
class TForm2 : public Form {
public:
    TForm2();

    /// Starts the test and adds statement 1 as a new line below the statement box's empty one.
    void FormActivate() override;

    /// Choosing an answer lets the next statement be asked for.
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();

    /// Records the chosen answer and shows the next statement alone; after the last answer only
    /// the results can be asked for. A failed read leaves the box empty and the answer chosen.
    void Button1Click();

    void Button2Click();

    /// Closing the question window ends the program, with no question asked.
    void FormCloseQuery(bool& canClose) override;

    AutoSizeLabel* Label1;
    QPlainTextEdit* Memo1;
    AutoSizeLabel* Label2;
    QGroupBox* RadioGroup1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void answerClicked(const QRadioButton* button);
    std::optional<core::Answer> selectedAnswer() const;
    void clearSelection();

    QButtonGroup* m_answers;
};

extern TForm2* Form2;

} // namespace ui
