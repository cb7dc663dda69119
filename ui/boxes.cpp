#include "ui/boxes.h"

#include "ui/application.h"
#include "ui/full_stop.h"
#include "ui/platform/help_viewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace ui {
namespace {

/// A box owned by the active window, so that it stays above it and goes with it.
class Box : public QMessageBox {
public:
    Box(QMessageBox::Icon icon, const QString& caption, const QString& text)
        : QMessageBox(QApplication::activeWindow()) {
        setIcon(icon);
        setWindowTitle(caption);
        setTextFormat(Qt::PlainText);
        setText(text);
    }
};

class ErrorBox : public Box {
public:
    explicit ErrorBox(const QString& message)
        : Box(QMessageBox::Critical, title(), withFullStop(message)) {
        setStandardButtons(QMessageBox::Ok);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
            platform::showHelpFile(helpFile());
            return;
        }
        Box::keyPressEvent(event);
    }
};

/// A box placed in the middle of its screen rather than over its owner.
class CentredBox : public Box {
public:
    using Box::Box;

protected:
    // The box has its final size only once shown, so it is placed here rather than before.
    void showEvent(QShowEvent* event) override {
        Box::showEvent(event);
        const QScreen* screen = this->screen();
        if (screen != nullptr) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
};

} // namespace

void showError(const QString& message) {
    ErrorBox box(message);
    box.exec();
}

void showInformation(const QString& text) {
    CentredBox box(QMessageBox::NoIcon, title(), text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool askYesNo(const QString& question) {
    CentredBox box(QMessageBox::Question, QStringLiteral("Confirm"), question);
    // One role for both: desktops that order buttons by role would put "&No" first.
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace ui
