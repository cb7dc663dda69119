#pragma once

#include <QObject>

class QWidget;

namespace ui {

/// Keeps a widget's minimum size at the extent of its shown children (their right-most and
/// bottom-most edges), following them as they are added, moved, resized, shown and hidden. Inside
/// a resizable scroll area this gives scroll bars exactly when the area is smaller than that.
class ControlsExtent : public QObject {
public:
    explicit ControlsExtent(QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QWidget* m_area;
};

} // namespace ui
