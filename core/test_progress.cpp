/*
 * Runs one test over a question file: startTest opens it and gives the first line, then
 * recordAnswer reads the following line and scores the question before it.
 */
#include "core/test_progress.h"

#include "core/io_error.h"

namespace core {

TestProgress::TestProgress(std::filesystem::path questionFile, Opener opener)
    : m_questionFile(std::move(questionFile)), m_opener(std::move(opener)) {}

std::string TestProgress::startTest() {
    // The old reader goes before the file is opened again, so after a failed start recordAnswer
    // throws FileNotOpen.
    m_reader.reset();
    auto reader = std::make_unique<QuestionReader>(m_opener(m_questionFile));
    m_currentLine = reader->readLine();
    m_reader = std::move(reader);
    m_questionNumber = 1;
    m_counts = {};
    return m_currentLine;
}

TestProgress::Step TestProgress::recordAnswer(std::optional<Answer> answer) {
    if (!m_reader) {
        throw InOutError(io_error::FileNotOpen);
    }
    m_currentLine = m_reader->readLine();
    scoreAnswer(m_questionNumber, polarityOf(answer), m_counts);
    ++m_questionNumber;
    // The answer to question 75 moves the number to 76, which completes the test.
    return Step{m_currentLine, m_questionNumber == CompleteNumber};
}

} // namespace core
