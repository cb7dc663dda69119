/*
 * Checks how matched-answer counts for eight scales turn into scores, two indices and a level word
 * for each index. Most tests build a ScaleCounts, pass it to core::computeResults and compare the
 * returned summary. The band tests call core::levelFor directly, so they can hit an exact index
 * without finding counts that produce it. Hostility is the mean of two scores and aggressiveness
 * the mean of three, which is why halves and thirds are tested apart.
 */
#include "core/results.h"

#include <gtest/gtest.h>

namespace {

using core::Level;
using core::Scale;
using core::ScaleCounts;

// Scales left out of values stay 0 because counts is value-initialised. A scale listed twice keeps
// its last count, since each pair assigns and does not add.
ScaleCounts countsWith(std::initializer_list<std::pair<Scale, std::int32_t>> values) {
    ScaleCounts counts{};
    for (const auto& [scale, count] : values) {
        counts[core::scaleIndex(scale)] = count;
    }
    return counts;
}

TEST(ComputeResults, NothingMatched) {
    const core::ResultSummary summary = core::computeResults({});
    EXPECT_EQ(summary.scores, (std::array<std::int32_t, 8>{}));
    EXPECT_EQ(summary.HostilityIndex, 0);
    EXPECT_EQ(summary.AggressivenessIndex, 0);
    EXPECT_EQ(core::levelWord(summary.HostilityLevel), "низкий");
    EXPECT_EQ(core::levelWord(summary.AggressivenessLevel), "низкий");
}

TEST(ComputeResults, EveryKeyedAnswerMatched) {
    // The counts add up to 75. Hostility is (72 + 100) / 2 = 86 and aggressiveness (100 + 121 +
    // 169) / 3 = 130, so an index is not a percentage and can pass 100.
    const core::ResultSummary summary = core::computeResults({10, 9, 11, 5, 8, 10, 13, 9});
    EXPECT_EQ(summary.scores, (std::array<std::int32_t, 8>{100, 72, 121, 100, 72, 100, 169, 99}));
    EXPECT_EQ(summary.HostilityIndex, 86);
    EXPECT_EQ(summary.AggressivenessIndex, 130);
    EXPECT_EQ(core::levelWord(summary.HostilityLevel), "очень высокий");
    EXPECT_EQ(core::levelWord(summary.AggressivenessLevel), "очень высокий");
}

struct HostilityCase {
    const char* name;
    std::int32_t resentment;
    std::int32_t suspicion;
    std::int32_t index;
    Level level;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// parameter type.
void PrintTo(const HostilityCase& c, std::ostream* out) {
    *out << c.name;
}

class Hostility : public testing::TestWithParam<HostilityCase> {};

TEST_P(Hostility, RoundsHalvesToEven) {
    const auto& c = GetParam();
    const auto summary = core::computeResults(
        countsWith({{Scale::Resentment, c.resentment}, {Scale::Suspicion, c.suspicion}}));
    EXPECT_EQ(summary.HostilityIndex, c.index);
    EXPECT_EQ(summary.HostilityLevel, c.level);
}

// A resentment match is worth 9 and a suspicion match 10, and the index is half the sum. Counts 1
// and 2 give 29 / 2 = 14.5, which goes to the even 14 and stays Low, where rounding up would give
// 15 and Medium. Counts 3 and 0 give 13.5, which goes up to 14, so truncation fails too.
INSTANTIATE_TEST_SUITE_P(
    Ties, Hostility,
    testing::Values(HostilityCase{"FourAndAHalf", 1, 0, 4, Level::Low},
                    HostilityCase{"ThirteenAndAHalf", 3, 0, 14, Level::Low},
                    HostilityCase{"FourteenAndAHalf", 1, 2, 14, Level::Low},
                    HostilityCase{"Fourteen", 2, 1, 14, Level::Low},
                    HostilityCase{"Fifteen", 0, 3, 15, Level::Medium},
                    HostilityCase{"TwentyTwoAndAHalf", 5, 0, 22, Level::Medium},
                    HostilityCase{"ThirtyOneAndAHalf", 7, 0, 32, Level::Medium}),
    [](const auto& info) { return std::string(info.param.name); });

// 5 * 10 + 4 * 11 + 6 * 13 = 172, and 172 / 3 = 57.33 goes down to 57. One more physical match
// adds 10. Thirds cannot end in a half, so no tie arises.
TEST(ComputeResults, AggressivenessThirdsRoundToNearest) {
    const auto summary = core::computeResults(countsWith(
        {{Scale::PhysicalAggression, 5}, {Scale::Irritation, 4}, {Scale::VerbalAggression, 6}}));
    EXPECT_EQ(summary.AggressivenessIndex, 57);
    EXPECT_EQ(summary.AggressivenessLevel, Level::Elevated);
    // 182 / 3 = 60.67
    EXPECT_EQ(core::computeResults(countsWith({{Scale::PhysicalAggression, 6},
                                               {Scale::Irritation, 4},
                                               {Scale::VerbalAggression, 6}}))
                  .AggressivenessIndex,
              61);
}

TEST(ComputeResults, OnlyTheirOwnScalesFeedTheIndices) {
    const auto summary = core::computeResults(
        countsWith({{Scale::IndirectAggression, 9}, {Scale::Negativism, 5}, {Scale::Guilt, 9}}));
    EXPECT_EQ(summary.HostilityIndex, 0);
    EXPECT_EQ(summary.AggressivenessIndex, 0);
}

struct BandEdge {
    std::int32_t index;
    Level hostility;
    Level aggressiveness;
};

void PrintTo(const BandEdge& c, std::ostream* out) {
    *out << c.index;
}

class LevelBands : public testing::TestWithParam<BandEdge> {};

TEST_P(LevelBands, FirstMatchingBandWins) {
    EXPECT_EQ(core::levelFor(GetParam().index, core::HostilityBands), GetParam().hostility);
    EXPECT_EQ(core::levelFor(GetParam().index, core::AggressivenessBands),
              GetParam().aggressiveness);
}

// Both sides of each edge are probed. Hostility changes level at 15, 37, 59 and 70, aggressiveness
// at 28, 50, 72 and 83, so 71 is VeryHigh in one table and Elevated in the other.
INSTANTIATE_TEST_SUITE_P(
    Edges, LevelBands,
    testing::Values(
        BandEdge{0, Level::Low, Level::Low}, BandEdge{14, Level::Low, Level::Low},
        BandEdge{15, Level::Medium, Level::Low}, BandEdge{27, Level::Medium, Level::Low},
        BandEdge{28, Level::Medium, Level::Medium}, BandEdge{36, Level::Medium, Level::Medium},
        BandEdge{37, Level::Elevated, Level::Medium}, BandEdge{49, Level::Elevated, Level::Medium},
        BandEdge{50, Level::Elevated, Level::Elevated},
        BandEdge{58, Level::Elevated, Level::Elevated}, BandEdge{59, Level::High, Level::Elevated},
        BandEdge{69, Level::High, Level::Elevated}, BandEdge{70, Level::VeryHigh, Level::Elevated},
        BandEdge{71, Level::VeryHigh, Level::Elevated}, BandEdge{72, Level::VeryHigh, Level::High},
        BandEdge{82, Level::VeryHigh, Level::High}, BandEdge{83, Level::VeryHigh, Level::VeryHigh},
        BandEdge{130, Level::VeryHigh, Level::VeryHigh}));

TEST(LevelWords, FiveWords) {
    EXPECT_EQ(core::levelWord(Level::Low), "низкий");
    EXPECT_EQ(core::levelWord(Level::Medium), "средний");
    EXPECT_EQ(core::levelWord(Level::Elevated), "повышенный");
    EXPECT_EQ(core::levelWord(Level::High), "высокий");
    EXPECT_EQ(core::levelWord(Level::VeryHigh), "очень высокий");
}

} // namespace
