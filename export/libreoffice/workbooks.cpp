/*
 * Opens a new spreadsheet document when "Add" is read and hands it back as a workbook object. The
 * document's active sheet, its extent and its frame go into the session shared with the
 * application's other objects. Office exceptions raised on the way leave as automation errors.
 */
#include "export/libreoffice/workbooks.h"

#include "export/libreoffice/members.h"
#include "export/libreoffice/uno_failure.h"
#include "export/libreoffice/workbook.h"

#include <array>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>

namespace automation::libreoffice {

namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

constexpr std::array<std::string_view, 1> Members{"Add"};

// Needs a document that has a view: the active sheet and the frame both come from its current
// controller. A query for an interface that isn't there throws instead of giving an empty
// reference.
ActiveSheet activeSheetOf(const Reference<css::frame::XModel>& document) {
    const Reference<css::frame::XController> controller = document->getCurrentController();
    const Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY_THROW);
    ActiveSheet active{view->getActiveSheet(), {}, controller->getFrame()};
    active.extent = Reference<css::sheet::XCellRangeAddressable>(active.sheet, UNO_QUERY_THROW)
                        ->getRangeAddress();
    return active;
}

} // namespace

Workbooks::Workbooks(std::shared_ptr<Session> session) : m_session(std::move(session)) {}

std::unique_ptr<Object> Workbooks::get(std::string_view member) {
    if (!isMember(member, "Add")) {
        rejectCall(member, Members);
    }
    return callOffice([&] {
        const Reference<css::frame::XModel> document(
            m_session->connection.desktop()->loadComponentFromURL("private:factory/scalc", "_blank",
                                                                  0, {}),
            UNO_QUERY_THROW);
        // Assigned only once activeSheetOf has succeeded; a failure there leaves the earlier
        // active sheet in place.
        m_session->activeSheet = activeSheetOf(document);
        return std::make_unique<Workbook>(m_session, document);
    });
}

std::unique_ptr<Object> Workbooks::getIndexed(std::string_view member, std::span<const Variant>) {
    rejectCall(member, Members);
}

void Workbooks::put(std::string_view member, std::span<const Variant>, const Variant&) {
    rejectCall(member, Members);
}

} // namespace automation::libreoffice
