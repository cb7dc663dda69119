#pragma once

#include <stdexcept>

namespace core {

/// A failure to open or read the question file, carrying the number that selects its text.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int number);

    int number() const noexcept { return m_number; }

private:
    int m_number;
};

namespace io_error {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int DeviceError = 30;
inline constexpr int SharingViolation = 32;
inline constexpr int FileNotOpen = 104;
} // namespace io_error

} // namespace core
