#include "ui/controls_extent.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

namespace ui {

ControlsExtent::ControlsExtent(QWidget* area) : QObject(area), m_area(area) {
    m_area->installEventFilter(this);
    for (QWidget* control : m_area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->installEventFilter(this);
    }
    update();
}

bool ControlsExtent::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject* child = static_cast<QChildEvent*>(event)->child();
            watched == m_area && child->isWidgetType()) {
            child->installEventFilter(this);
        }
        update();
        break;
    // A hidden window's controls get their move and resize events only when it is shown, so the
    // area's own show counts too.
    case QEvent::ChildRemoved:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ControlsExtent::update() {
    const QRect controls = m_area->childrenRect();
    const QSize extent =
        controls.isEmpty() ? QSize(0, 0) : QSize(controls.right() + 1, controls.bottom() + 1);
    m_area->setMinimumSize(extent);
}

} // namespace ui
