#pragma once

#include "export/export_source.h"

#include <string>

namespace exporting {

/// "dd.mm.yyyy", with full stops whatever the system's date separator.
std::u16string dateText(const CalendarDate& date);

} // namespace exporting
