#include "core/platform/posix/open_error.h"

#include "core/io_error.h"

#include <cerrno>
#include <system_error>

namespace core::platform {

namespace {

// A missing file in an existing folder is "not found"; a missing folder on the way is a bad path.
bool folderExists(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

} // namespace

int openErrorNumber(int error, const std::filesystem::path& path) {
    switch (error) {
    case ENOENT:
        return folderExists(path) ? io_error::FileNotFound : io_error::PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return io_error::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return io_error::AccessDenied;
    case EMFILE:
    case ENFILE:
        return io_error::TooManyOpenFiles;
    case ETXTBSY:
        return io_error::SharingViolation;
    default:
        return io_error::DeviceError;
    }
}

int readErrorNumber(int error) {
    return error == EISDIR ? io_error::AccessDenied : io_error::DeviceError;
}

} // namespace core::platform
