#include "core/question_reader.h"

namespace core {

namespace {
constexpr int EndOfFile = -1;
constexpr int LineFeed = 0x0A;
constexpr int CarriageReturn = 0x0D;
constexpr int EndOfText = 0x1A;
} // namespace

QuestionReader::QuestionReader(std::unique_ptr<platform::ReadableFile> file)
    : m_file(std::move(file)) {}

std::string QuestionReader::readLine() {
    std::string text = readText();
    skipRestOfLine();
    return text;
}

int QuestionReader::peek() {
    if (m_position == m_filled) {
        m_filled = m_file->read(m_buffer.data(), m_buffer.size());
        m_position = 0;
        if (m_filled == 0) {
            return EndOfFile;
        }
    }
    return std::to_integer<int>(m_buffer[m_position]);
}

// The line end itself is left for skipRestOfLine; a 0x1A that ends the text is consumed.
std::string QuestionReader::readText() {
    std::string text;
    for (int c = peek(); c != EndOfFile && c != LineFeed; c = peek()) {
        advance();
        if (c == EndOfText) {
            break;
        }
        if (c == CarriageReturn) {
            if (peek() == LineFeed) {
                break;
            }
            continue;
        }
        text.push_back(static_cast<char>(c));
    }
    return text;
}

// Stops at a 0x1A without consuming it, so a second one in the same line gives an empty statement.
void QuestionReader::skipRestOfLine() {
    for (int c = peek(); c != EndOfFile && c != EndOfText; c = peek()) {
        advance();
        if (c == LineFeed) {
            break;
        }
    }
}

} // namespace core
