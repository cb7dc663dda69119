#pragma once

namespace ui::platform {

/// The user-interface thread's single-threaded COM apartment, entered for as long as the object
/// lives; the spreadsheet export's automation calls rely on it. Where there is no COM it does
/// nothing.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();

    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    /// Whether the apartment was entered here and so must be left again.
    bool m_entered = false;
};

} // namespace ui::platform
