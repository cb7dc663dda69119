#pragma once

#include <memory>

namespace ui {

class TForm1;
class TForm2;
class TForm3;

/// The program's three windows, created in the order Form1, Form2, Form3 and published as Form1,
/// Form2 and Form3 while this object lives. Creating them runs none of their handlers; none is
/// shown.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();

    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

private:
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
};

} // namespace ui
