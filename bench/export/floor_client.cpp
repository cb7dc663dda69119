/*
 * Makes the plan's writes in a LibreOffice spreadsheet through UNO over a named pipe. write does
 * the whole job on an open connection: it builds a bridge, opens a new document, replays the plan
 * and disposes the bridge. writeDirectly connects once and needs an office already listening,
 * while startAndWriteDirectly spawns one first and repeats the connection attempt until it
 * succeeds.
 */
#include "bench/export/floor_client.h"

#include "export/libreoffice/local_context.h"

#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

rtl::OUString pipeUrl(const std::string& pipeName) {
    return rtl::OUString::createFromAscii(("pipe,name=" + pipeName).c_str());
}

void write(const Reference<css::connection::XConnection>& connection,
           const std::vector<Write>& plan) {
    const auto context = automation::libreoffice::localContext();
    const auto bridge =
        css::bridge::BridgeFactory::create(context)->createBridge({}, "urp", connection, {});
    // The instance name must match the last part of the --accept argument in spawnOffice, as the
    // office offers its component context under that name.
    const Reference<css::uno::XComponentContext> remote(
        bridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
    const Reference<css::frame::XModel> document(
        css::frame::Desktop::create(remote)->loadComponentFromURL("private:factory/scalc", "_blank",
                                                                  0, {}),
        UNO_QUERY_THROW);
    const auto sheet =
        Reference<css::sheet::XSpreadsheetView>(document->getCurrentController(), UNO_QUERY_THROW)
            ->getActiveSheet();
    // The sheet's last column and row indexes, needed below to address whole rows and columns.
    const auto extent =
        Reference<css::sheet::XCellRangeAddressable>(sheet, UNO_QUERY_THROW)->getRangeAddress();

    for (const Write& step : plan) {
        if (const auto* cell = std::get_if<CellWrite>(&step)) {
            // Plan positions count from 1; UNO counts from 0 and takes the column first, so row 2,
            // column 3 becomes getCellByPosition(2, 1).
            Reference<css::text::XTextRange>(
                sheet->getCellByPosition(cell->column - 1, cell->row - 1), UNO_QUERY_THROW)
                ->setString(rtl::OUString(reinterpret_cast<const sal_Unicode*>(cell->text.data()),
                                          static_cast<sal_Int32>(cell->text.size())));
            continue;
        }
        const auto& font = std::get<FontWrite>(step);
        const int index = font.number - 1;
        const Reference<css::beans::XPropertySet> line(
            font.row ? sheet->getCellRangeByPosition(0, index, extent.EndColumn, index)
                     : sheet->getCellRangeByPosition(index, 0, index, extent.EndRow),
            UNO_QUERY_THROW);
        if (font.property == "Bold") {
            line->setPropertyValue("CharWeight", css::uno::Any(css::awt::FontWeight::BOLD));
        } else if (font.property == "Size") {
            line->setPropertyValue("CharHeight",
                                   css::uno::Any(float(std::get<std::int32_t>(font.value))));
        } else {
            // The plan holds colours with red in the low byte, while CharColor wants it in the
            // high one: 0x112233 becomes 0x332211.
            const std::int32_t bgr = std::get<std::int32_t>(font.value);
            const sal_Int32 rgb = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
            line->setPropertyValue("CharColor", css::uno::Any(rgb));
        }
    }
    // Disposing the bridge ends the connection explicitly instead of leaving that to reference
    // counts.
    Reference<css::lang::XComponent>(bridge, UNO_QUERY_THROW)->dispose();
}

int spawnOffice(const automation::libreoffice::OfficeSettings& settings) {
    std::vector<std::string> arguments{
        settings.program,
        "--accept=pipe,name=" + settings.pipeName + ";urp;StarOffice.ComponentContext",
        "--norestore",
        "--nologo",
        "--nodefault",
        "--nolockcheck",
    };
    arguments.insert(arguments.end(), settings.extraArguments.begin(),
                     settings.extraArguments.end());
    // These pointers lead into the strings of arguments, so that vector must be complete before
    // the loop and stay unchanged until posix_spawn returns.
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to /dev/null first, because the next action copies descriptor 1 to 2 and would
    // otherwise copy the parent's output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Group 0 makes the office lead a new process group whose id is its own process id, so one
    // signal to the group can reach its child processes as well. The flag below puts this into
    // effect.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t office = 0;
    const int error =
        posix_spawn(&office, settings.program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start the office");
    }
    return office;
}

} // namespace

void writeDirectly(const std::string& pipeName, const std::vector<Write>& plan) {
    const auto context = automation::libreoffice::localContext();
    write(css::connection::Connector::create(context)->connect(pipeUrl(pipeName)), plan);
}

int startAndWriteDirectly(const automation::libreoffice::OfficeSettings& settings,
                          const std::vector<Write>& plan) {
    const int office = spawnOffice(settings);
    const auto connector =
        css::connection::Connector::create(automation::libreoffice::localContext());
    for (;;) {
        // A failed connection is taken to mean that the office is not listening yet. connect
        // throws before write starts, so nothing has been written when the attempt is repeated;
        // other exceptions end the loop.
        try {
            write(connector->connect(pipeUrl(settings.pipeName)), plan);
            return office;
        } catch (const css::connection::NoConnectException&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}
