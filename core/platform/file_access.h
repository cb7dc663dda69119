#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace core::platform {

/// An open file read from start to end; failures throw core::InOutError.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;

    /// Returns the number of bytes read; 0 only at the end of the file.
    virtual std::size_t read(std::byte* buffer, std::size_t size) = 0;
};

/// Opens for reading only; others may read the file meanwhile but not write it.
std::unique_ptr<ReadableFile> openForReading(const std::filesystem::path& path);

} // namespace core::platform
