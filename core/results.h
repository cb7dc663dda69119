#pragma once

#include "core/answer_key.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

/// Indexed by scaleIndex(): a scale's score is its count times its weight.
inline constexpr std::array<std::int32_t, ScaleTotal> ScaleWeight{10, 8, 11, 20, 9, 10, 13, 11};

enum class Level { Low, Medium, Elevated, High, VeryHigh };

std::string_view levelWord(Level level);

/// Upper bounds of Low, Medium, Elevated and High; anything above is VeryHigh.
using BandTable = std::array<std::uint32_t, 4>;
inline constexpr BandTable HostilityBands{14, 36, 58, 69};
inline constexpr BandTable AggressivenessBands{27, 49, 71, 82};

struct ResultSummary {
    std::array<std::int32_t, ScaleTotal> scores{};
    std::int32_t HostilityIndex = 0;
    std::int32_t AggressivenessIndex = 0;
    Level HostilityLevel = Level::Low;
    Level AggressivenessLevel = Level::Low;

    std::int32_t score(Scale scale) const { return scores[scaleIndex(scale)]; }
};

ResultSummary computeResults(const ScaleCounts& counts);

Level levelFor(std::int32_t index, const BandTable& bands);

} // namespace core
