#pragma once

namespace ui {

/// Shows the busy cursor over the whole program while it lives, however its scope is left.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace ui
