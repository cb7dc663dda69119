/*
 * Enters nothing and leaves nothing: m_entered stays false throughout.
 */
#include "ui/platform/com_apartment.h"

namespace ui::platform {

ComApartment::ComApartment() = default;

ComApartment::~ComApartment() = default;

} // namespace ui::platform
