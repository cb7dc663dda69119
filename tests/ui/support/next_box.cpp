/*
 * Lets a test deal with message boxes that block its own call. A timer keeps polling inside the
 * nested event loop of the box's exec() and hands each newly visible box to the action once; the
 * recorder's action takes a snapshot with look() and then presses a key.
 */
#include "tests/ui/support/next_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <utility>

namespace ui::testing {

NextBox::NextBox(std::function<void(QMessageBox&)> action) : m_action(std::move(action)) {
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &NextBox::poll);
    m_timer.start();
}

void NextBox::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->property("seenByNextBox").toBool()) {
        return;
    }
    // Marked before the action runs: an action that spins the event loop would otherwise let the
    // next tick take the same box again.
    box->setProperty("seenByNextBox", true);
    ++m_count;
    m_action(*box);
}

BoxSeen look(const QMessageBox& box) {
    BoxSeen seen;
    seen.caption = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    QList<QAbstractButton*> buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](const QAbstractButton* a, const QAbstractButton* b) {
                  // Global positions give the order on screen, which the box's own list need not
                  // follow.
                  return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
              });
    for (const QAbstractButton* button : buttons) {
        seen.buttons << button->text();
    }
    if (const QAbstractButton* button = box.defaultButton()) {
        seen.defaultButton = button->text();
    }
    if (const QAbstractButton* button = box.escapeButton()) {
        seen.escapeButton = button->text();
    }
    const QPoint offCentre = box.frameGeometry().center() - box.screen()->geometry().center();
    // Leaves room for rounding: an offset of (1, 1) passes, (2, 1) does not.
    seen.centredOnScreen = offCentre.manhattanLength() <= 2;
    seen.applicationModal = box.windowModality() == Qt::ApplicationModal;
    return seen;
}

BoxRecorder::BoxRecorder(int key)
    : m_next([this, key](QMessageBox& box) {
          m_seen << look(box);
          QTest::keyClick(&box, static_cast<Qt::Key>(key));
      }) {}

} // namespace ui::testing
