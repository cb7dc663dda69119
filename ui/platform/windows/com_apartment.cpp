#include "ui/platform/com_apartment.h"

#include <objbase.h>

namespace ui::platform {

// S_FALSE (the thread was already in the apartment) must be balanced too.
ComApartment::ComApartment()
    : m_entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
    if (m_entered) {
        CoUninitialize();
    }
}

} // namespace ui::platform
