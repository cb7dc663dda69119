#pragma once

#include <QWidget>

namespace ui {

/// A divider bar filled with the window colour, showing the left-right resize cursor; dragging
/// it moves nothing. Use: create it on the window's client() and setGeometry() it.
class DividerBar : public QWidget {
public:
    explicit DividerBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
