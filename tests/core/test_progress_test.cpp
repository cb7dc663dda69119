#include "core/io_error.h"
#include "core/test_progress.h"
#include "tests/core/memory_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using core::Answer;
using core::InOutError;
using core::TestProgress;

std::string numberedLines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += "line " + std::to_string(line) + "\r\n";
    }
    return text;
}

// Each call of the opener builds a new MemoryFile from the captured bytes, which the lambda cannot
// change, so a second startTest finds the same text from the beginning.
TestProgress::Opener inMemory(std::string bytes) {
    return [bytes = std::move(bytes)](const std::filesystem::path&) {
        return std::make_unique<test_support::MemoryFile>(bytes);
    };
}

// Returns 0 when action throws nothing, so comparing with a non-zero number also proves that the
// error was thrown. Exceptions of other types pass through and fail the test.
int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const InOutError& error) {
        return error.number();
    }
    return 0;
}

TEST(TestProgress, NotStartedAtFirst) {
    TestProgress progress("test.txt", inMemory(""));
    EXPECT_EQ(progress.QuestionNumber(), 0);
    EXPECT_EQ(progress.counts(), core::ScaleCounts{});
}

TEST(TestProgress, ReadsOneLineAheadOfScoring) {
    TestProgress progress("test.txt", inMemory(numberedLines(80)));
    EXPECT_EQ(progress.startTest(), "line 1");
    EXPECT_EQ(progress.QuestionNumber(), 1);

    const TestProgress::Step step = progress.recordAnswer(Answer::Yes);
    EXPECT_EQ(step.line, "line 2");
    EXPECT_FALSE(step.complete);
    EXPECT_EQ(progress.CurrentLine(), "line 2");
    EXPECT_EQ(progress.QuestionNumber(), 2);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(progress.counts(), (core::ScaleCounts{1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(TestProgress, SeventyFifthAnswerCompletesAndShowsLine76) {
    TestProgress progress("test.txt", inMemory(numberedLines(80)));
    progress.startTest();
    TestProgress::Step step;
    for (int item = 1; item <= TestProgress::QuestionCount; ++item) {
        // Runs before each answer, so complete has to be false in a fresh Step and after each of
        // the answers 1 to 74.
        ASSERT_FALSE(step.complete) << item;
        step = progress.recordAnswer(Answer::RatherYes);
    }
    EXPECT_TRUE(step.complete);
    EXPECT_EQ(step.line, "line 76");
    EXPECT_EQ(progress.QuestionNumber(), 76);
    // These counts and those for unanswered items in the next test add up to every keyed answer: 7
    // + 3 = 10 on the first scale, and 75 over all eight.
    EXPECT_EQ(progress.counts(), (core::ScaleCounts{7, 6, 8, 5, 7, 8, 9, 9}));
}

TEST(TestProgress, ShortFileStillRunsToSeventyFiveAnswers) {
    for (const std::string& file : {std::string{}, numberedLines(75)}) {
        TestProgress progress("test.txt", inMemory(file));
        progress.startTest();
        TestProgress::Step step;
        for (int item = 1; item <= TestProgress::QuestionCount; ++item) {
            step = progress.recordAnswer(std::nullopt);
        }
        EXPECT_TRUE(step.complete);
        EXPECT_EQ(step.line, "");
        EXPECT_EQ(progress.counts(), (core::ScaleCounts{3, 3, 3, 0, 1, 2, 4, 0}));
    }
}

TEST(TestProgress, AnswersAfterCompletionChangeNoCount) {
    TestProgress progress("test.txt", inMemory(numberedLines(75)));
    progress.startTest();
    for (int item = 1; item <= TestProgress::QuestionCount; ++item) {
        progress.recordAnswer(Answer::No);
    }
    const core::ScaleCounts finished = progress.counts();
    // A 76th answer reports complete as false again, so a caller that reacts to complete does so
    // once per run.
    EXPECT_FALSE(progress.recordAnswer(Answer::Yes).complete);
    EXPECT_EQ(progress.counts(), finished);
}

TEST(TestProgress, RestartBeginsAgainAtLineOne) {
    TestProgress progress("test.txt", inMemory(numberedLines(75)));
    progress.startTest();
    for (int item = 1; item <= 3; ++item) {
        progress.recordAnswer(Answer::Yes);
    }
    EXPECT_EQ(progress.startTest(), "line 1");
    EXPECT_EQ(progress.QuestionNumber(), 1);
    EXPECT_EQ(progress.counts(), core::ScaleCounts{});
    EXPECT_EQ(progress.recordAnswer(Answer::Yes).line, "line 2");
}

TEST(TestProgress, FailedStartLeavesNumberAndCounts) {
    bool fileThere = true;
    // The opener captures fileThere by reference, so clearing the flag later makes the next open
    // fail while the first run's state is still in place.
    TestProgress progress("test.txt", [&](const std::filesystem::path&) {
        if (!fileThere) {
            throw InOutError(core::io_error::FileNotFound);
        }
        return std::make_unique<test_support::MemoryFile>(numberedLines(75));
    });
    progress.startTest();
    progress.recordAnswer(Answer::Yes);
    fileThere = false;
    EXPECT_EQ(errorNumberOf([&] { progress.startTest(); }), core::io_error::FileNotFound);
    EXPECT_EQ(progress.QuestionNumber(), 2);
    EXPECT_EQ(progress.counts(), (core::ScaleCounts{1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(TestProgress, ReadFailureMidFileScoresNothing) {
    bool failing = false;
    TestProgress progress("test.txt", [&](const std::filesystem::path&) {
        return std::make_unique<test_support::MemoryFile>(numberedLines(75), 8, [&](int) {
            if (failing) {
                throw InOutError(core::io_error::DeviceError);
            }
        });
    });
    progress.startTest();
    failing = true;
    // The next line is fetched before the answer is scored, so a failed read leaves number and
    // counts alone. Repeating it shows that failed attempts do not add up.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(errorNumberOf([&] { progress.recordAnswer(Answer::Yes); }),
                  core::io_error::DeviceError);
    }
    EXPECT_EQ(progress.QuestionNumber(), 1);
    EXPECT_EQ(progress.counts(), core::ScaleCounts{});
}

class QuestionFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        m_folder =
            std::filesystem::temp_directory_path() /
            ("question-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run left behind if it ended before TearDown.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(QuestionFileOnDisk, MissingFileThenAnAnswerGives104) {
    TestProgress progress(m_folder / "test.txt");
    EXPECT_EQ(errorNumberOf([&] { progress.startTest(); }), core::io_error::FileNotFound);
    EXPECT_EQ(progress.QuestionNumber(), 0);
    // With no file open, each answer fails before it changes anything, so the number stays at 0.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(errorNumberOf([&] { progress.recordAnswer(Answer::Yes); }),
                  core::io_error::FileNotOpen);
    }
    EXPECT_EQ(progress.QuestionNumber(), 0);
    EXPECT_EQ(progress.counts(), core::ScaleCounts{});
}

TEST_F(QuestionFileOnDisk, OpenFailuresCarryTheirNumbers) {
    std::filesystem::create_directory(m_folder / "folder.txt");
    // The temporary stream closes the file at the end of the statement. "plain" then serves as a
    // file in the place of a folder, which counts as a bad path and not as a missing file.
    std::ofstream(m_folder / "plain") << "x";
    const struct {
        std::filesystem::path path;
        int number;
    } cases[] = {
        {m_folder / "test.txt", core::io_error::FileNotFound},
        {m_folder / "missing" / "test.txt", core::io_error::PathNotFound},
        {m_folder / "plain" / "test.txt", core::io_error::PathNotFound},
        {m_folder / "folder.txt", core::io_error::AccessDenied},
    };
    for (const auto& c : cases) {
        TestProgress progress(c.path);
        EXPECT_EQ(errorNumberOf([&] { progress.startTest(); }), c.number) << c.path;
    }
}

TEST_F(QuestionFileOnDisk, ReadsARealFile) {
    // Binary mode keeps \r\n as written; text mode on Windows would turn it into \r\r\n.
    std::ofstream(m_folder / "test.txt", std::ios::binary) << "first\r\nsecond\r\n";
    TestProgress progress(m_folder / "test.txt");
    EXPECT_EQ(progress.startTest(), "first");
    EXPECT_EQ(progress.recordAnswer(Answer::No).line, "second");
    EXPECT_EQ(progress.recordAnswer(Answer::No).line, "");
}

TEST(InOutError, TextsByNumber) {
    // The last two numbers have no wording of their own and fall back to "I/O error" with the
    // number.
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
        {104, "I/O error 104"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_STREQ(InOutError(number).what(), text);
    }
}

} // namespace
