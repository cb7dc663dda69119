/*
 * Moves between the windows by hiding one before showing the next, and ends the program by closing
 * Form1.
 */
#include "ui/window_flow.h"

#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui {

void present(QWidget& window) {
    window.show();
    window.activateWindow();
}

void showQuestionWindow() {
    Form1->hide();
    present(*Form2);
}

void showResultsWindow() {
    Form2->hide();
    present(*Form3);
}

void endProgram() {
    Form1->close();
}

} // namespace ui
