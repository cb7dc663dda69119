#pragma once

#include <QWidget>

namespace ui {

/// A rounded rectangle with a white fill and a 1-pixel black outline; its corners are rounded by
/// an ellipse a quarter of its shorter side wide and high. Outside the corners, and for the mouse,
/// it is transparent. Use: create it on the window's client() and setGeometry() it.
class Shape : public QWidget {
public:
    explicit Shape(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
