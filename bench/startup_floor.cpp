// The floor: an empty window of the registration window's client size, ended after its first paint.
#include "bench/first_paint_exit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    return runUntilFirstPaint(window);
}
