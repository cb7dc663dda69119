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

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Form1PictureWatch watch;
    application.installEventFilter(&watch);
    return ui::runProgram();
}
