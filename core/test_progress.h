#pragma once

#include "core/answer_key.h"
#include "core/question_reader.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace core {

/// The state of one test: the open question file, the last line read, the question on screen
/// and the counts. Reading runs one line ahead of scoring.
class TestProgress {
public:
    static constexpr std::int32_t QuestionCount = 75;
    static constexpr std::int32_t CompleteNumber = QuestionCount + 1;

    using Opener =
        std::function<std::unique_ptr<platform::ReadableFile>(const std::filesystem::path&)>;

    explicit TestProgress(std::filesystem::path questionFile = "test.txt",
                          Opener opener = platform::openForReading);

    /// Opens the file afresh and gives line 1; number and counts change only on success.
    std::string startTest();

    struct Step {
        std::string line;
        bool complete = false;
    };

    /// Reads the next line, then scores the answer for the current item; a failed read scores
    /// nothing.
    Step recordAnswer(std::optional<Answer> answer);

    std::int32_t QuestionNumber() const { return m_questionNumber; }
    const std::string& CurrentLine() const { return m_currentLine; }
    const ScaleCounts& counts() const { return m_counts; }

private:
    std::filesystem::path m_questionFile;
    Opener m_opener;
    std::unique_ptr<QuestionReader> m_reader;
    std::string m_currentLine;
    std::int32_t m_questionNumber = 0;
    ScaleCounts m_counts{};
};

} // namespace core
