/*
 * Answers statements as a user would, with synthesized mouse and key events. The mouse path finds
 * the button for an answer, clicks its indicator and then Button1; the keyboard path sends each
 * key to whichever widget has the focus at that moment, so the window's tab order decides where it
 * lands.
 */
#include "tests/ui/support/answering.h"

#include "ui/unit2.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace ui::testing {

void clickAnswer(QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void clickButton(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QRadioButton* answerButton(const TForm2& form, core::Answer answer) {
    QRadioButton* const buttons[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                                     form.RadioButton4};
    // The enumerator's value is the index, so core::Answer must keep the order of RadioButton1 to
    // RadioButton4.
    return buttons[static_cast<int>(answer)];
}

void answerByMouse(const TForm2& form, core::Answer answer) {
    clickAnswer(answerButton(form, answer));
    clickButton(form.Button1);
}

void press(int key) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
}

void answerByKeyboard(core::Answer answer) {
    press(Qt::Key_Tab);
    // An answer of value 0 needs no Down, one of value 3 needs three.
    for (int step = 0; step < static_cast<int>(answer); ++step) {
        press(Qt::Key_Down);
    }
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
}

} // namespace ui::testing
