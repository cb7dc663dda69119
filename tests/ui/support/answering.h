#pragma once

#include "core/answer_key.h"

class QAbstractButton;
class QRadioButton;

namespace ui {
class TForm2;
}

namespace ui::testing {

/// Clicks the answer button on its indicator: a click in the middle of a wide button with a short
/// text misses it.
void clickAnswer(QRadioButton* button);

/// Clicks in the middle of a push button.
void clickButton(QAbstractButton* button);

/// The answer button that stands for the answer.
QRadioButton* answerButton(const TForm2& form, core::Answer answer);

/// Chooses the answer and asks for the next statement with the mouse.
void answerByMouse(const TForm2& form, core::Answer answer);

/// Chooses the answer and asks for the next statement with the keyboard alone, starting from the
/// statement box: Tab to the answers, Down to the answer, Space, Tab to "следующий вопрос", Space.
void answerByKeyboard(core::Answer answer);

/// Presses the key in the widget that has the focus.
void press(int key);

} // namespace ui::testing
