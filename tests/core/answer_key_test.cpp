/*
 * Checks the questionnaire's scoring key: how many items each scale counts for agreeing and for
 * disagreeing, which choice has which polarity, and what a single answer adds. The expected lists
 * hold one count per scale in scaleIndex order, and the totals tie together: the agreeing list
 * sums to 59, the disagreeing one to 16 and the per-scale one to 75.
 */
#include "core/answer_key.h"

#include <gtest/gtest.h>

namespace {

using core::Answer;
using core::Polarity;
using core::ScaleCounts;

// Gives all items the same polarity, so each count ends as the number of that scale's items keyed
// to it.
ScaleCounts answerAll(Polarity polarity) {
    ScaleCounts counts{};
    for (std::int32_t item = 1; item <= core::AnswerKey::ItemCount; ++item) {
        core::scoreAnswer(item, polarity, counts);
    }
    return counts;
}

TEST(AnswerKey, AgreeingWithEveryItemMatchesTheAgreeingKeys) {
    EXPECT_EQ(answerAll(Polarity::Agrees), (ScaleCounts{7, 6, 8, 5, 7, 8, 9, 9}));
}

TEST(AnswerKey, DisagreeingWithEveryItemMatchesTheDisagreeingKeys) {
    EXPECT_EQ(answerAll(Polarity::Disagrees), (ScaleCounts{3, 3, 3, 0, 1, 2, 4, 0}));
}

TEST(AnswerKey, EveryItemBelongsToExactlyOneScale) {
    ScaleCounts perScale{};
    for (std::int32_t item = 1; item <= core::AnswerKey::ItemCount; ++item) {
        const auto keyed = core::AnswerKey::lookup(item);
        // Stops the test here when the item has no key, as keyed is dereferenced below.
        ASSERT_TRUE(keyed.has_value()) << "item " << item;
        ++perScale[core::scaleIndex(keyed->scale)];
    }
    // Each entry is the sum of the two lists above: the first scale has 7 + 3 = 10 items, the
    // seventh 9 + 4 = 13.
    EXPECT_EQ(perScale, (ScaleCounts{10, 9, 11, 5, 8, 10, 13, 9}));
}

TEST(AnswerKey, PolarityOfEachChoice) {
    EXPECT_EQ(core::polarityOf(Answer::Yes), Polarity::Agrees);
    EXPECT_EQ(core::polarityOf(Answer::RatherYes), Polarity::Agrees);
    EXPECT_EQ(core::polarityOf(Answer::RatherNo), Polarity::Disagrees);
    EXPECT_EQ(core::polarityOf(Answer::No), Polarity::Disagrees);
    // A question left unanswered counts as disagreeing, so it can score, as item 44 does below.
    EXPECT_EQ(core::polarityOf(std::nullopt), Polarity::Disagrees);
}

struct SingleAnswer {
    const char* name;
    std::int32_t item;
    std::optional<Answer> answer;
    ScaleCounts expected;
};

void PrintTo(const SingleAnswer& c, std::ostream* out) {
    *out << c.name;
}

class ScoreOneAnswer : public testing::TestWithParam<SingleAnswer> {};

// An empty expected list is all zeros. Items 0, 76 and -1 lie outside the key and must change
// nothing with the polarities tried.
TEST_P(ScoreOneAnswer, ChangesAtMostTheKeyedScale) {
    ScaleCounts counts{};
    core::scoreAnswer(GetParam().item, core::polarityOf(GetParam().answer), counts);
    EXPECT_EQ(counts, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ScoreOneAnswer,
    testing::Values(
        SingleAnswer{"Item44RatherNoIsResentment", 44, Answer::RatherNo, {0, 0, 0, 0, 1, 0, 0, 0}},
        SingleAnswer{"Item44NoAnswerIsResentment", 44, std::nullopt, {0, 0, 0, 0, 1, 0, 0, 0}},
        SingleAnswer{"Item44YesAddsNothing", 44, Answer::Yes, {}},
        SingleAnswer{"Item44RatherYesAddsNothing", 44, Answer::RatherYes, {}},
        SingleAnswer{"Item4NegativismOnlyAgrees", 4, Answer::No, {}},
        SingleAnswer{"Item8GuiltOnlyAgrees", 8, Answer::RatherNo, {}},
        SingleAnswer{"Item8RatherYesIsGuilt", 8, Answer::RatherYes, {0, 0, 0, 0, 0, 0, 0, 1}},
        SingleAnswer{"Item75NoIsVerbal", 75, Answer::No, {0, 0, 0, 0, 0, 0, 1, 0}},
        SingleAnswer{"Item0Agreeing", 0, Answer::Yes, {}},
        SingleAnswer{"Item0Disagreeing", 0, Answer::No, {}},
        SingleAnswer{"Item76Agreeing", 76, Answer::Yes, {}},
        SingleAnswer{"Item76Disagreeing", 76, Answer::No, {}},
        SingleAnswer{"NegativeItem", -1, Answer::No, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerKey, DisplayOrderListsEveryScaleOnce) {
    // A scale listed twice would show as 2, and one left out as 0.
    ScaleCounts seen{};
    for (core::Scale scale : core::DisplayOrder) {
        ++seen[core::scaleIndex(scale)];
    }
    EXPECT_EQ(seen, (ScaleCounts{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(core::DisplayOrder[1], core::Scale::VerbalAggression);
    EXPECT_EQ(core::scaleCaption(core::DisplayOrder[1]), "Вербальная агрессия:");
}

} // namespace
