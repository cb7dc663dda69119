/*
 * Narrows rectangles of cells by 1-based positions and hands out their fonts. A CellRange is a
 * sheet plus a zero-based address: getIndexed checks an index and returns a new CellRange with a
 * smaller address, while get("Font") resolves the address to real cells and wraps them in a Font.
 * cellOf serves the application's "Cells" with the same arithmetic.
 */
#include "export/libreoffice/cell_range.h"

#include "export/libreoffice/font.h"
#include "export/libreoffice/members.h"
#include "export/libreoffice/uno_failure.h"

#include <array>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <string>

namespace automation::libreoffice {

namespace {

constexpr std::array<std::string_view, 3> Members{"Rows", "Columns", "Font"};

// Both ends of an address are inclusive, so rows 0 to 9 have a height of 10.
sal_Int32 height(const css::table::CellRangeAddress& range) {
    return range.EndRow - range.StartRow + 1;
}

sal_Int32 width(const css::table::CellRangeAddress& range) {
    return range.EndColumn - range.StartColumn + 1;
}

} // namespace

css::table::CellRangeAddress cellOf(const css::table::CellRangeAddress& range, std::int32_t row,
                                    std::int32_t column) {
    // Checked here although rowOf and columnOf check too, so that the message names both
    // coordinates.
    if (row < 1 || row > height(range) || column < 1 || column > width(range)) {
        throw Error::exception("Cell (" + std::to_string(row) + ", " + std::to_string(column) +
                               ") is outside the sheet");
    }
    // Narrowing to the column leaves the rows untouched, so the row is still counted within the
    // full range. In a sheet starting at (0, 0), row 6 and column 5 give StartRow 5 and
    // StartColumn 4.
    return rowOf(columnOf(range, column), row);
}

css::table::CellRangeAddress rowOf(const css::table::CellRangeAddress& range, std::int32_t row) {
    if (row < 1 || row > height(range)) {
        throw Error::exception("Row " + std::to_string(row) + " is outside the range");
    }
    css::table::CellRangeAddress line = range;
    // The row counts from the range's own start, not the sheet's: row 3 of a range starting at
    // zero-based row 4 is 4 + 3 - 1 = 6. The columns keep their full extent.
    line.StartRow = line.EndRow = range.StartRow + row - 1;
    return line;
}

css::table::CellRangeAddress columnOf(const css::table::CellRangeAddress& range,
                                      std::int32_t column) {
    if (column < 1 || column > width(range)) {
        throw Error::exception("Column " + std::to_string(column) + " is outside the range");
    }
    css::table::CellRangeAddress line = range;
    line.StartColumn = line.EndColumn = range.StartColumn + column - 1;
    return line;
}

CellRange::CellRange(std::shared_ptr<Session> session,
                     css::uno::Reference<css::sheet::XSpreadsheet> sheet,
                     const css::table::CellRangeAddress& address)
    : m_session(std::move(session)), m_sheet(std::move(sheet)), m_address(address) {}

std::unique_ptr<Object> CellRange::get(std::string_view member) {
    // "Rows" and "Columns" need an index here, so asking for them without one is rejected as a
    // known member used in the wrong way.
    if (!isMember(member, "Font")) {
        rejectCall(member, Members);
    }
    return callOffice([&] {
        // The query throws if the cells offer no property set, so Font is not built on an empty
        // reference.
        const css::uno::Reference<css::beans::XPropertySet> cells(
            m_sheet->getCellRangeByPosition(m_address.StartColumn, m_address.StartRow,
                                            m_address.EndColumn, m_address.EndRow),
            css::uno::UNO_QUERY_THROW);
        return std::make_unique<Font>(m_session, cells);
    });
}

std::unique_ptr<Object> CellRange::getIndexed(std::string_view member,
                                              std::span<const Variant> indexes) {
    const bool rows = isMember(member, "Rows");
    // Past this check, a false rows can only mean "Columns", which the choice below relies on.
    if (!rows && !isMember(member, "Columns")) {
        rejectCall(member, Members);
    }
    expectCount(indexes, 1);
    const std::int32_t index = integerValue(indexes[0]);
    return std::make_unique<CellRange>(m_session, m_sheet,
                                       rows ? rowOf(m_address, index) : columnOf(m_address, index));
}

// A range has no settable member; formatting goes through its "Font".
void CellRange::put(std::string_view member, std::span<const Variant>, const Variant&) {
    rejectCall(member, Members);
}

} // namespace automation::libreoffice
