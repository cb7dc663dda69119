/*
 * Draws one pixel short of the widget's width and height, so that the outline's right and bottom
 * edges are not clipped.
 */
#include "ui/shape.h"

#include "ui/colours.h"

#include <QPainter>
#include <algorithm>

namespace ui {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(colours::Black), 0));
    painter.setBrush(QColor(colours::White));
    // Integer division comes first: a 457 x 537 widget gives 457 / 4 = 114, then a radius of 57.
    const qreal corner = std::min(width(), height()) / 4 / 2.0;
    painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), corner, corner);
}

} // namespace ui
