#pragma once

#include <QDateTimeEdit>

namespace ui {

/// A date field with a drop-down calendar. Tab leaves it at once for the next control, as the
/// focus order expects; the arrow keys move between day, month and year.
class DatePicker : public QDateTimeEdit {
public:
    explicit DatePicker(QWidget* parent);

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace ui
