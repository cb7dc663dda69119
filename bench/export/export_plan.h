#pragma once

#include "export/automation/variant.h"
#include "export/export_source.h"

#include <string>
#include <variant>
#include <vector>

/// A cell the export writes, 1-based.
struct CellWrite {
    int row;
    int column;
    std::u16string text;
};

/// A font setting on a whole row or column.
struct FontWrite {
    bool row;
    int number;
    std::string property;
    automation::Variant value;
};

using Write = std::variant<CellWrite, FontWrite>;

/// What one export writes, in its order, taken from the export itself, so that the floor
/// writes exactly the same.
std::vector<Write> exportPlan(const exporting::ExportSource& source);
