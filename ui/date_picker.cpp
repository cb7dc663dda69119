/*
 * Calls QWidget's focus step directly, bypassing QDateTimeEdit's override, which would first walk
 * the date's sections.
 */
#include "ui/date_picker.h"

namespace ui {

DatePicker::DatePicker(QWidget* parent) : QDateTimeEdit(parent) {
    setCalendarPopup(true);
}

bool DatePicker::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

} // namespace ui
