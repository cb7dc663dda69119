#pragma once

#include "core/platform/file_access.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace core {

/// Reads the question file one statement at a time. LF and CR LF end a line, a lone CR is
/// dropped, a 0x1A ends the text of its line, and the end of the file gives empty lines.
class QuestionReader {
public:
    explicit QuestionReader(std::unique_ptr<platform::ReadableFile> file);

    std::string readLine();

private:
    int peek();
    void advance() { ++m_position; }
    std::string readText();
    void skipRestOfLine();

    std::unique_ptr<platform::ReadableFile> m_file;
    std::array<std::byte, 4096> m_buffer{};
    std::size_t m_position = 0;
    std::size_t m_filled = 0;
};

} // namespace core
