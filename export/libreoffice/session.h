#pragma once

#include "export/libreoffice/office_connection.h"

#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <optional>

namespace automation::libreoffice {

/// The sheet that an application object's cells, rows and columns refer to.
struct ActiveSheet {
    css::uno::Reference<css::sheet::XSpreadsheet> sheet;
    /// The whole sheet, zero-based.
    css::table::CellRangeAddress extent;
    css::uno::Reference<css::frame::XFrame> frame;
};

/// What the objects of one application object share; the connection ends with the last of them.
struct Session {
    explicit Session(const OfficeSettings& settings) : connection(settings) {}

    OfficeConnection connection;
    /// The active sheet of the workbook added last, if any.
    std::optional<ActiveSheet> activeSheet;
};

} // namespace automation::libreoffice
