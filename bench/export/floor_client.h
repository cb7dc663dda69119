#pragma once

#include "bench/export/export_plan.h"
#include "export/libreoffice/office_settings.h"

#include <vector>

/// The least a UNO client of ours must do for the same result: connect to the office on the
/// pipe, open a new spreadsheet document and make the plan's writes with the typed API directly.
void writeDirectly(const std::string& pipeName, const std::vector<Write>& plan);

/// Starts the office with the backend's arguments, waits until it listens on the pipe and writes
/// the plan; gives the office's process id.
int startAndWriteDirectly(const automation::libreoffice::OfficeSettings& settings,
                          const std::vector<Write>& plan);
