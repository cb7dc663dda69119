#pragma once

#include <QObject>

class QAbstractButton;
class QButtonGroup;

namespace ui {

/// Keeps one Tab stop in an exclusive group of radio buttons: the checked button, or the first
/// button while none is checked, so that the keyboard can still reach the group. The other
/// buttons take the focus only from a click or the arrow keys, which move within the group.
/// Create it once the buttons are in the group.
class RadioTabStops : public QObject {
public:
    explicit RadioTabStops(QButtonGroup* group);

private:
    void update();

    QButtonGroup* m_group;
};

} // namespace ui
