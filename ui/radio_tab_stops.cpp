/*
 * Recomputes the buttons' focus policies at construction and at each toggle in the group. The
 * group is also the parent, so this object lives no longer than the group does.
 */
#include "ui/radio_tab_stops.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace ui {

RadioTabStops::RadioTabStops(QButtonGroup* group) : QObject(group), m_group(group) {
    connect(m_group, &QButtonGroup::buttonToggled, this, &RadioTabStops::update);
    update();
}

void RadioTabStops::update() {
    const QList<QAbstractButton*> buttons = m_group->buttons();
    const QAbstractButton* stop = m_group->checkedButton();
    // In an empty group stop stays null and the loop below has nothing to do.
    if (stop == nullptr && !buttons.isEmpty()) {
        stop = buttons.front();
    }
    for (QAbstractButton* button : buttons) {
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace ui
