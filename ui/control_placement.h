#pragma once

#include <QRect>
#include <QString>

namespace ui {

/// Names a control as the windows' tables do ("Edit1", "Label2", ...) and puts it at its place.
template <typename Control> Control* place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace ui
