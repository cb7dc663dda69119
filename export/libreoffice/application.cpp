#include "export/libreoffice/application.h"

#include "export/libreoffice/cell_range.h"
#include "export/libreoffice/members.h"
#include "export/libreoffice/uno_failure.h"
#include "export/libreoffice/workbooks.h"
#include "export/literal_text.h"

#include <array>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <string>

namespace automation::libreoffice {

namespace {

constexpr std::array<std::string_view, 5> Members{"WorkBooks", "Visible", "Cells", "Rows",
                                                  "Columns"};

} // namespace

Application::Application(std::shared_ptr<Session> session) : m_session(std::move(session)) {}

std::unique_ptr<Object> Application::get(std::string_view member) {
    if (isMember(member, "WorkBooks")) {
        return std::make_unique<Workbooks>(m_session);
    }
    if (isMember(member, "Rows") || isMember(member, "Columns")) {
        const ActiveSheet& active = activeSheet();
        return std::make_unique<CellRange>(m_session, active.sheet, active.extent);
    }
    rejectCall(member, Members);
}

std::unique_ptr<Object> Application::getIndexed(std::string_view member, std::span<const Variant>) {
    rejectCall(member, Members);
}

void Application::put(std::string_view member, std::span<const Variant> indexes,
                      const Variant& value) {
    if (isMember(member, "Visible")) {
        expectCount(indexes, 0);
        setVisible(booleanValue(value));
    } else if (isMember(member, "Cells")) {
        expectCount(indexes, 2);
        setCell(integerValue(indexes[0]), integerValue(indexes[1]), stringValue(value));
    } else {
        rejectCall(member, Members);
    }
}

const ActiveSheet& Application::activeSheet() const {
    if (!m_session->activeSheet) {
        throw Error::exception("No workbook is open");
    }
    return *m_session->activeSheet;
}

void Application::setVisible(bool visible) {
    // The workbook opened shown (one opened hidden and shown later lacks its menus), so this
    // only matters for hiding it again; without a workbook there is no window to show.
    if (!m_session->activeSheet) {
        return;
    }
    callOffice([&] { m_session->activeSheet->frame->getContainerWindow()->setVisible(visible); });
}

void Application::setCell(std::int32_t row, std::int32_t column, const std::u16string& text) {
    const ActiveSheet& active = activeSheet();
    const css::table::CellRangeAddress cell = cellOf(active.extent, row, column);
    callOffice([&] {
        // Set as text, never parsed: a detail typed as "=1+1" stays those four characters. As in
        // the spreadsheet this model stands for, a leading apostrophe only marks literal text.
        const std::u16string_view shown = text.starts_with(exporting::LiteralMarker)
                                              ? std::u16string_view(text).substr(1)
                                              : std::u16string_view(text);
        const css::uno::Reference<css::text::XTextRange> target(
            active.sheet->getCellByPosition(cell.StartColumn, cell.StartRow),
            css::uno::UNO_QUERY_THROW);
        target->setString(rtl::OUString(reinterpret_cast<const sal_Unicode*>(shown.data()),
                                        static_cast<sal_Int32>(shown.size())));
    });
}

} // namespace automation::libreoffice
