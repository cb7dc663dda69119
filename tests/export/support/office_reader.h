#pragma once

#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <optional>
#include <string>
#include <vector>

/// 1-based, inclusive, as the export addresses cells.
struct CellBlock {
    int firstRow;
    int firstColumn;
    int lastRow;
    int lastColumn;
};

/// The active sheet of a spreadsheet document open in the office.
class SheetReader {
public:
    explicit SheetReader(css::uno::Reference<css::sheet::XSpreadsheet> sheet);

    std::u16string text(int row, int column) const;
    css::table::CellContentType contentType(int row, int column) const;

    /// Whole rows and columns, to the sheet's edge.
    CellBlock row(int row) const;
    CellBlock column(int column) const;
    CellBlock columnBelowRow(int column, int row) const;

    /// Empty when the cells of the block differ in it.
    std::optional<float> floatProperty(const CellBlock& block, const char* name) const;
    std::optional<sal_Int32> integerProperty(const CellBlock& block, const char* name) const;

private:
    css::uno::Any property(const CellBlock& block, const char* name) const;

    css::uno::Reference<css::sheet::XSpreadsheet> m_sheet;
    int m_rows;
    int m_columns;
};

/// A second client of the office on its pipe, which finds the documents the export left open.
class OfficeReader {
public:
    explicit OfficeReader(const std::string& pipeName);
    ~OfficeReader();

    OfficeReader(const OfficeReader&) = delete;
    OfficeReader& operator=(const OfficeReader&) = delete;

    /// The active sheet of each spreadsheet document open, in no particular order.
    std::vector<SheetReader> spreadsheets() const;
    /// Closes every document, so that the next test finds only its own.
    void closeAll() const;

private:
    css::uno::Reference<css::bridge::XBridge> m_bridge;
    css::uno::Reference<css::frame::XDesktop2> m_desktop;
};
