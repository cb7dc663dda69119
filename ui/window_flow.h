#pragma once

class QWidget;

namespace ui {

/// Shows a window and gives it the focus: without a window manager (under Xvfb, say) showing
/// alone does not activate it.
void present(QWidget& window);

/// Hides Form1, with its contents kept, and shows Form2.
void showQuestionWindow();

/// Hides Form2 and shows Form3.
void showResultsWindow();

/// Closes the main window Form1, which ends the event loop once the current event is handled.
void endProgram();

} // namespace ui
