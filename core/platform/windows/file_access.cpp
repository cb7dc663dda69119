/*
 * Opens and reads files through Win32 handles. openForReading passes the handle to a WindowsFile,
 * which closes it on destruction; a failed open or read becomes an InOutError with the system's
 * own error number.
 */
#include "core/platform/file_access.h"

#include "core/io_error.h"

#include <windows.h>

namespace core::platform {

namespace {

class WindowsFile final : public ReadableFile {
public:
    explicit WindowsFile(HANDLE handle) : m_handle(handle) {}
    ~WindowsFile() override { ::CloseHandle(m_handle); }
    WindowsFile(const WindowsFile&) = delete;
    WindowsFile& operator=(const WindowsFile&) = delete;

    std::size_t read(std::byte* buffer, std::size_t size) override {
        DWORD count = 0;
        if (!::ReadFile(m_handle, buffer, static_cast<DWORD>(size), &count, nullptr)) {
            // The code needs no translation: numbers in io_error such as 2 for a missing file and
            // 5 for denied access equal the Win32 codes.
            throw InOutError(static_cast<int>(::GetLastError()));
        }
        return count;
    }

private:
    HANDLE m_handle;
};

} // namespace

std::unique_ptr<ReadableFile> openForReading(const std::filesystem::path& path) {
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw InOutError(static_cast<int>(::GetLastError()));
    }
    return std::make_unique<WindowsFile>(handle);
}

} // namespace core::platform
