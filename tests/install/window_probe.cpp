// Preloaded into the installed program: once its event loop runs, prints the working directory
// and every visible top-level window as "objectName|windowTitle", then ends the program.
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <QApplication>

#include <cstdio>

namespace {

void reportAndQuit() {
    std::printf("cwd|%s\n", qPrintable(QDir::currentPath()));
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            std::printf("window|%s|%s\n", qPrintable(widget->objectName()),
                        qPrintable(widget->windowTitle()));
        }
    }
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

void armProbe() { QTimer::singleShot(500, qApp, &reportAndQuit); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(armProbe)
