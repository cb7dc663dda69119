/*
 * Owns the three windows, sets the global pointers once all three exist and clears them before the
 * members are destroyed, so that none outlives its window.
 */
#include "ui/program_windows.h"

#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui {

ProgramWindows::ProgramWindows()
    : m_form1(std::make_unique<TForm1>()), m_form2(std::make_unique<TForm2>()),
      m_form3(std::make_unique<TForm3>()) {
    Form1 = m_form1.get();
    Form2 = m_form2.get();
    Form3 = m_form3.get();
}

ProgramWindows::~ProgramWindows() {
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

} // namespace ui
