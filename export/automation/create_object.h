#pragma once

#include "export/automation/object.h"

#include <memory>
#include <string_view>

namespace automation {

/// Creates the object registered under the ProgID (matched without regard to case), on the
/// backend this platform was built with.
std::unique_ptr<Object> createObject(std::u16string_view progId);

} // namespace automation
