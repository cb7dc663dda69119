#pragma once

#include "export/automation/create_object.h"
#include "export/automation/object.h"
#include "export/export_source.h"

#include <functional>
#include <memory>
#include <string_view>

namespace exporting {

using ObjectFactory =
    std::function<std::unique_ptr<automation::Object>(std::u16string_view progId)>;

/// Copies the details and results into a new workbook of a new spreadsheet application object,
/// left open and unsaved for the user. A failure ends the export at that call (the cells written
/// so far stay) and throws automation::Error; every object obtained is released either way.
void exportToSpreadsheet(const ExportSource& source, const ObjectFactory& create);

inline void exportToSpreadsheet(const ExportSource& source) {
    exportToSpreadsheet(source, automation::createObject);
}

} // namespace exporting
