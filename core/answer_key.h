#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

/// The four choices in the order the question window offers them.
enum class Answer { Yes, RatherYes, RatherNo, No };

enum class Polarity { Agrees, Disagrees };

/// Numbered 1 to 8 in key order: items 1 to 8 belong to scales 1 to 8.
enum class Scale {
    PhysicalAggression = 1,
    IndirectAggression,
    Irritation,
    Negativism,
    Resentment,
    Suspicion,
    VerbalAggression,
    Guilt,
};

inline constexpr int ScaleTotal = 8;

/// The order in which the results window and the export list the scales.
inline constexpr std::array<Scale, ScaleTotal> DisplayOrder{
    Scale::PhysicalAggression, Scale::VerbalAggression,
    Scale::IndirectAggression, Scale::Negativism,
    Scale::Irritation,         Scale::Suspicion,
    Scale::Resentment,         Scale::Guilt,
};

/// One counter per scale, indexed by scaleIndex().
using ScaleCounts = std::array<std::int32_t, ScaleTotal>;

constexpr std::size_t scaleIndex(Scale scale) {
    return static_cast<std::size_t>(scale) - 1;
}

/// UTF-8 texts as the windows show them.
std::string_view answerCaption(Answer answer);
std::string_view scaleCaption(Scale scale);

/// No answer counts as disagreeing.
Polarity polarityOf(std::optional<Answer> answer);

struct KeyedItem {
    Scale scale;
    Polarity keyed;
};

class AnswerKey {
public:
    static constexpr std::int32_t ItemCount = 75;

    /// Empty for item numbers outside 1..75.
    static std::optional<KeyedItem> lookup(std::int32_t item);
};

/// Adds 1 to the item's scale when the answer matches the item's keyed polarity.
void scoreAnswer(std::int32_t item, Polarity polarity, ScaleCounts& counts);

} // namespace core
