#pragma once

#include "export/automation/object.h"
#include "export/libreoffice/session.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <memory>

namespace automation::libreoffice {

/// The cell of a range at a 1-based (row, column), or the range's 1-based row or column, as a
/// zero-based address; a position outside the range fails with an exception's description.
css::table::CellRangeAddress cellOf(const css::table::CellRangeAddress& range, std::int32_t row,
                                    std::int32_t column);
css::table::CellRangeAddress rowOf(const css::table::CellRangeAddress& range, std::int32_t row);
css::table::CellRangeAddress columnOf(const css::table::CellRangeAddress& range,
                                      std::int32_t column);

/// A rectangle of cells on a sheet: "Rows" and "Columns" with an index give one of its rows or
/// columns, "Font" the font of all its cells. Nothing is asked of the office until "Font".
class CellRange : public Object {
public:
    CellRange(std::shared_ptr<Session> session, css::uno::Reference<css::sheet::XSpreadsheet> sheet,
              const css::table::CellRangeAddress& address);

    std::unique_ptr<Object> get(std::string_view member) override;
    std::unique_ptr<Object> getIndexed(std::string_view member,
                                       std::span<const Variant> indexes) override;
    void put(std::string_view member, std::span<const Variant> indexes,
             const Variant& value) override;

private:
    std::shared_ptr<Session> m_session;
    css::uno::Reference<css::sheet::XSpreadsheet> m_sheet;
    css::table::CellRangeAddress m_address;
};

} // namespace automation::libreoffice
