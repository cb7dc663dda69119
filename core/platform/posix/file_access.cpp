/*
 * Opens and reads files through POSIX descriptors, turning errno into the numbers InOutError
 * carries. openForReading hands the descriptor to a PosixFile, which owns it and closes it on
 * destruction.
 */
#include "core/platform/file_access.h"

#include "core/io_error.h"
#include "core/platform/posix/open_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core::platform {

namespace {

class PosixFile final : public ReadableFile {
public:
    explicit PosixFile(int descriptor) : m_descriptor(descriptor) {}
    ~PosixFile() override { ::close(m_descriptor); }
    // A copy would close the same descriptor twice.
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    std::size_t read(std::byte* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t count = ::read(m_descriptor, buffer, size);
            if (count >= 0) {
                return static_cast<std::size_t>(count);
            }
            // A signal can interrupt a read before it delivers anything; that is no failure, so
            // the call is repeated.
            if (errno != EINTR) {
                throw InOutError(readErrorNumber(errno));
            }
        }
    }

private:
    int m_descriptor;
};

} // namespace

std::unique_ptr<ReadableFile> openForReading(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        throw InOutError(openErrorNumber(errno, path));
    }
    // Ownership comes before the folder check, so that the throw below closes the descriptor too.
    auto file = std::make_unique<PosixFile>(descriptor);
    // Linux opens a folder for reading; the user should hear "access denied" as elsewhere.
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        throw InOutError(io_error::AccessDenied);
    }
    return file;
}

} // namespace core::platform
