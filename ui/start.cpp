#include "ui/start.h"

#include "ui/application.h"
#include "ui/background_picture.h"
#include "ui/platform/com_apartment.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/show_request.h"
#include "ui/platform/system_menu_help.h"
#include "ui/program_windows.h"
#include "ui/unit1.h"
#include "ui/window_flow.h"

#include <QApplication>

namespace ui {
namespace {

void showFirst(QWidget& window, platform::ShowRequest request) {
    switch (request) {
    case platform::ShowRequest::Maximized:
        window.showMaximized();
        window.activateWindow();
        break;
    case platform::ShowRequest::MinimizedWithoutActivation:
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.showMinimized();
        break;
    case platform::ShowRequest::Normal:
        present(window);
        break;
    }
}

} // namespace

int start(int& argc, char** argv) {
    // The decode needs nothing of Qt's, so it runs while Qt starts; the device-pixel ratio is not
    // known yet, and a window that needs a larger picture decodes one when it paints.
    BackgroundPicture::builtIn().decodeAheadFor(TForm1::ClientSize);
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("aggression-level"));
    return runProgram();
}

int runProgram() {
    const platform::ComApartment apartment;
    setTitle(QStringLiteral("Тальвиса"));
    setHelpFile(platform::helpFilePath());
    const platform::SystemMenuHelp systemMenuHelp(helpFile());
    QApplication::setWindowIcon(programIcon());
    // The program ends when its main window closes, not when the last window shown does.
    QApplication::setQuitOnLastWindowClosed(false);

    const ProgramWindows windows;
    QObject::connect(Form1, &Form::closed, qApp, [] { QCoreApplication::exit(0); });
    showFirst(*Form1, platform::startupShowRequest());
    return QApplication::exec();
}

} // namespace ui
