/*
 * Connects to a running office over its named pipe and reads back what an export left there.
 * OfficeReader builds a UNO bridge, takes the office's desktop from it and wraps the active sheet
 * of each spreadsheet in a SheetReader. The sheets are remote objects called through that bridge,
 * so they can be used only while their OfficeReader lives. Rows and columns count from 1 here and
 * are turned into UNO's zero-based positions at each call.
 */
#include "tests/export/support/office_reader.h"

#include "export/libreoffice/local_context.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>

namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// The whole enumeration is copied out first, so that closeAll does not close documents while still
// stepping through the office's own list.
std::vector<Reference<css::uno::XInterface>>
components(const Reference<css::frame::XDesktop2>& desktop) {
    std::vector<Reference<css::uno::XInterface>> found;
    const auto all = desktop->getComponents()->createEnumeration();
    while (all->hasMoreElements()) {
        found.emplace_back(all->nextElement(), UNO_QUERY);
    }
    return found;
}

} // namespace

SheetReader::SheetReader(Reference<css::sheet::XSpreadsheet> sheet) : m_sheet(std::move(sheet)) {
    // A sheet seen as a cell range covers all its cells. The end positions are zero-based and
    // inclusive, so adding 1 gives both the count and the last 1-based number: an EndColumn of
    // 1023 means 1024 columns.
    const auto extent =
        Reference<css::sheet::XCellRangeAddressable>(m_sheet, UNO_QUERY_THROW)->getRangeAddress();
    m_rows = extent.EndRow + 1;
    m_columns = extent.EndColumn + 1;
}

std::u16string SheetReader::text(int row, int column) const {
    // UNO takes the column before the row, so text(17, 4) asks for position (3, 16).
    const Reference<css::text::XTextRange> cell(m_sheet->getCellByPosition(column - 1, row - 1),
                                                UNO_QUERY_THROW);
    const rtl::OUString text = cell->getString();
    // Both strings hold UTF-16, so the code units are copied without conversion.
    return std::u16string(reinterpret_cast<const char16_t*>(text.getStr()), text.getLength());
}

css::table::CellContentType SheetReader::contentType(int row, int column) const {
    return m_sheet->getCellByPosition(column - 1, row - 1)->getType();
}

CellBlock SheetReader::row(int row) const {
    return {row, 1, row, m_columns};
}

CellBlock SheetReader::column(int column) const {
    return {1, column, m_rows, column};
}

// With column 4 and row 1 the block runs from row 2 to the last row of column 4. The row must lie
// above the sheet's last one, or the block would end before it starts.
CellBlock SheetReader::columnBelowRow(int column, int row) const {
    return {row + 1, column, m_rows, column};
}

// The name must be plain ASCII and a property that cell ranges have; UNO throws for an unknown
// one.
css::uno::Any SheetReader::property(const CellBlock& block, const char* name) const {
    const Reference<css::beans::XPropertySet> cells(
        m_sheet->getCellRangeByPosition(block.firstColumn - 1, block.firstRow - 1,
                                        block.lastColumn - 1, block.lastRow - 1),
        UNO_QUERY_THROW);
    return cells->getPropertyValue(rtl::OUString::createFromAscii(name));
}

std::optional<float> SheetReader::floatProperty(const CellBlock& block, const char* name) const {
    float value = 0;
    // Extraction fails on the void value that stands for differing cells, but also on a type that
    // does not fit: a property holding a double comes back empty too.
    if (property(block, name) >>= value) {
        return value;
    }
    return std::nullopt;
}

std::optional<sal_Int32> SheetReader::integerProperty(const CellBlock& block,
                                                      const char* name) const {
    sal_Int32 value = 0;
    // Smaller integer types are widened, while a floating-point value gives an empty result.
    if (property(block, name) >>= value) {
        return value;
    }
    return std::nullopt;
}

OfficeReader::OfficeReader(const std::string& pipeName) {
    const auto context = automation::libreoffice::localContext();
    const auto connection = css::connection::Connector::create(context)->connect(
        rtl::OUString::createFromAscii(("pipe,name=" + pipeName).c_str()));
    m_bridge = css::bridge::BridgeFactory::create(context)->createBridge({}, "urp", connection, {});
    // This is the name under which an office offers its component context. The desktop must be
    // created from this remote context, because the local one belongs to the test process.
    const Reference<css::uno::XComponentContext> remote(
        m_bridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
    m_desktop = css::frame::Desktop::create(remote);
}

OfficeReader::~OfficeReader() {
    // Disposing of the bridge ends the connection; the office itself keeps running with its
    // documents open.
    Reference<css::lang::XComponent>(m_bridge, UNO_QUERY_THROW)->dispose();
}

std::vector<SheetReader> OfficeReader::spreadsheets() const {
    std::vector<SheetReader> sheets;
    for (const auto& component : components(m_desktop)) {
        // The plain query gives an empty reference for other kinds of document, which are then
        // passed over. The queries below throw instead, as a spreadsheet without a usable view
        // would be an error.
        const Reference<css::sheet::XSpreadsheetDocument> document(component, UNO_QUERY);
        if (document.is()) {
            const Reference<css::frame::XModel> model(document, UNO_QUERY_THROW);
            const Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(),
                                                               UNO_QUERY_THROW);
            sheets.emplace_back(view->getActiveSheet());
        }
    }
    return sheets;
}

void OfficeReader::closeAll() const {
    for (const auto& component : components(m_desktop)) {
        // Passing true hands over ownership: if something vetoes the close, it becomes responsible
        // for closing the document later, and the veto arrives here as an exception.
        Reference<css::util::XCloseable>(component, UNO_QUERY_THROW)->close(true);
    }
}
