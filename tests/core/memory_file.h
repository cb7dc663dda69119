#pragma once

#include "core/platform/file_access.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace test_support {

/// A question file held in memory that hands out at most `chunk` bytes per read, so that
/// line ends split across reads are exercised; `failAtRead` makes that read throw.
class MemoryFile final : public core::platform::ReadableFile {
public:
    explicit MemoryFile(std::string bytes, std::size_t chunk = 4096,
                        std::function<void(int)> onRead = {})
        : m_bytes(std::move(bytes)), m_chunk(chunk), m_onRead(std::move(onRead)) {}

    std::size_t read(std::byte* buffer, std::size_t size) override {
        if (m_onRead) {
            m_onRead(++m_reads);
        }
        const std::size_t count = std::min({size, m_chunk, m_bytes.size() - m_position});
        std::memcpy(buffer, m_bytes.data() + m_position, count);
        m_position += count;
        return count;
    }

private:
    std::string m_bytes;
    std::size_t m_chunk;
    std::function<void(int)> m_onRead;
    std::size_t m_position = 0;
    int m_reads = 0;
};

} // namespace test_support
