/*
 * Checks how a question file is cut into statements, with the file in memory and its bytes
 * delivered in pieces. Line feeds end a line, carriage returns vanish, and byte 0x1A cuts off the
 * rest of its line. Each table case runs with several piece sizes, since the result must not
 * depend on where a read stops.
 */
#include "core/question_reader.h"
#include "tests/core/memory_file.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace std::string_literals;

// Asks for exactly count lines, also beyond the end of the bytes, where readLine is expected to
// give empty strings.
std::vector<std::string> readLines(const std::string& bytes, std::size_t count, std::size_t chunk) {
    core::QuestionReader reader(std::make_unique<test_support::MemoryFile>(bytes, chunk));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        lines.push_back(reader.readLine());
    }
    return lines;
}

struct ReaderCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> statements;
};

void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << c.name;
}

// Defined before the table, which copies it: these globals are initialized in the order they are
// written.
const std::string longLine(1000, 'x');

// In "t\x1Awo" the statement is "t" and "wo" is lost; with a second 0x1A in the line, one empty
// statement comes between "t" and "three".
const ReaderCase ReaderCases[] = {
    {"LineFeedEnds", "one\ntwo\nthree\n", {"one", "two", "three", ""}},
    {"CarriageReturnLineFeedEnds", "one\r\ntwo\r\nthree\r\n", {"one", "two", "three", ""}},
    {"LastLineWithoutEnd", "one\r\ntwo", {"one", "two", ""}},
    {"LoneCarriageReturnIsDropped", "A\rB\nC\n", {"AB", "C"}},
    {"CarriageReturnOnlyFileIsOneLine", "one\rtwo\rthree\r", {"onetwothree", "", ""}},
    {"CarriageReturnBeforeCarriageReturnLineFeed", "A\r\r\nB\n", {"A", "B"}},
    {"EndOfTextCutsItsLine", "one\nt\x1Awo\nthree\n", {"one", "t", "three", ""}},
    {"SecondEndOfTextGivesAnEmptyStatement",
     "one\nt\x1Aw\x1Ao\nthree\nfour\n",
     {"one", "t", "", "three", "four"}},
    {"EndOfTextAtLineStart", "\x1Aone\ntwo\n", {"", "two"}},
    {"EmptyFile", "", {"", "", ""}},
    {"EmptyLinesKept", "\n\r\nthree\n", {"", "", "three"}},
    {"LongLineReadWhole", longLine + "\r\nnext\r\n", {longLine, "next"}},
    {"BytesPassUnchanged", "\xC0\xE1\0\xFF\r\n"s, {"\xC0\xE1\0\xFF"s}},
};

class ReadStatements : public testing::TestWithParam<std::tuple<ReaderCase, std::size_t>> {};

// With pieces of 1 byte, every "\r\n" is split between two reads.
TEST_P(ReadStatements, GiveTheirStatements) {
    const auto& [c, chunk] = GetParam();
    EXPECT_EQ(readLines(c.bytes, c.statements.size(), chunk), c.statements);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadStatements,
                         testing::Combine(testing::ValuesIn(ReaderCases),
                                          testing::Values(1, 3, 4096)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_Chunk" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(QuestionReader, LinesAroundTheBufferSizeAreReadWhole) {
    // When a read takes the full 4096 bytes, length 4095 puts the "\r" last in the first read and
    // the "\n" first in the next; at 4096 the line alone fills the read.
    for (std::size_t length : {255, 256, 4095, 4096, 4097, 10000}) {
        const std::string line(length, 'y');
        EXPECT_EQ(readLines(line + "\r\nz\r\n", 2, 4096), (std::vector<std::string>{line, "z"}))
            << length;
    }
}

} // namespace
