/*
 * Fills the whole widget on each paint, which is what lets the constructor switch off Qt's
 * background erase.
 */
#include "ui/divider_bar.h"

#include "ui/platform/window_colour.h"

#include <QPainter>

namespace ui {

DividerBar::DividerBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::SplitHCursor);
}

void DividerBar::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), platform::windowColour());
}

} // namespace ui
