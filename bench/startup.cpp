// The program's own start: three windows created and Form1 shown, ended right after the first
// paint of Form1's picture, whose paint comes after the frame's and before the controls'.
#include "bench/first_paint_exit.h"
#include "ui/start.h"

#include <QApplication>
#include <QWidget>

namespace {

/// Watches every widget, since the windows only exist once the program's start has made them.
class Form1PictureWatch : public FirstPaintExit {
public:
    using FirstPaintExit::FirstPaintExit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->objectName() == QLatin1String("Image1") &&
            widget->window()->objectName() == QLatin1String("Form1")) {
            return FirstPaintExit::eventFilter(watched, event);
        }
        return false;
    }
};

// Armed from inside the application object's constructor, so that main() can start the program
// exactly as the program's own main() does.
void watchForForm1Picture() {
    qApp->installEventFilter(new Form1PictureWatch(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(watchForForm1Picture)

} // namespace

int main(int argc, char** argv) {
    return ui::start(argc, argv);
}
