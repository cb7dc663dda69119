#pragma once

#include "ui/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {

class AutoSizeLabel;
class DatePicker;
class Shape;

/// The registration window `Form1`, the main window: the respondent's details live in its
/// controls for the whole run, and the export reads them from there.
class TForm1 : public Form {
public:
    static constexpr QSize ClientSize{958, 651};

    TForm1();

    /// Goes on to the questions when surname, first name, sex, age and education are filled;
    /// otherwise asks for all fields.
    void Button1Click();

    Shape* Shape1;
    AutoSizeLabel* Label1;
    AutoSizeLabel* Label2;
    QLineEdit* Edit1;
    AutoSizeLabel* Label3;
    QLineEdit* Edit2;
    AutoSizeLabel* Label4;
    QComboBox* ComboBox1;
    AutoSizeLabel* Label5;
    QLineEdit* Edit5;
    AutoSizeLabel* Label9;
    AutoSizeLabel* Label11;
    QLineEdit* Edit6;
    AutoSizeLabel* Label10;
    DatePicker* DateTimePicker1;
    AutoSizeLabel* Label6;
    QLineEdit* Edit3;
    AutoSizeLabel* Label7;
    QLineEdit* Edit4;
    AutoSizeLabel* Label8;
    QPushButton* Button1;
};

extern TForm1* Form1;

} // namespace ui
