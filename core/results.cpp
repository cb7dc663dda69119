/*
 * Turns the answer counts of the scales into weighted scores, two averaged indices and a level for
 * each index. computeResults stores the scores first, because both indices are read back from the
 * summary, and levelFor then places each index in its own band table. No state is kept between
 * calls.
 */
#include "core/results.h"

#include <cmath>

namespace core {

namespace {

std::int32_t scoreOf(const ScaleCounts& counts, Scale scale) {
    return counts[scaleIndex(scale)] * ScaleWeight[scaleIndex(scale)];
}

// Through floating point on purpose: halves round to the even neighbour (4.5 gives 4, 13.5 gives
// 14).
std::int32_t roundedQuotient(std::int32_t sum, double divisor) {
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(sum) / divisor));
}

} // namespace

std::string_view levelWord(Level level) {
    switch (level) {
    case Level::Low:
        return "низкий";
    case Level::Medium:
        return "средний";
    case Level::Elevated:
        return "повышенный";
    case Level::High:
        return "высокий";
    case Level::VeryHigh:
        return "очень высокий";
    }
    // Reached only by a value outside the enumeration, which gives an empty view.
    return {};
}

// The bounds are inclusive and ascending, so the position of the first one that holds the index is
// also the Level value. With HostilityBands 14 gives Low, 15 gives Medium, and 70 passes all four
// bounds and gives VeryHigh.
Level levelFor(std::int32_t index, const BandTable& bands) {
    // A negative index would wrap to a huge value here and come out as VeryHigh.
    const auto value = static_cast<std::uint32_t>(index);
    for (std::size_t band = 0; band < bands.size(); ++band) {
        if (value <= bands[band]) {
            return static_cast<Level>(band);
        }
    }
    return Level::VeryHigh;
}

ResultSummary computeResults(const ScaleCounts& counts) {
    ResultSummary summary;
    for (int number = 1; number <= ScaleTotal; ++number) {
        const auto scale = static_cast<Scale>(number);
        summary.scores[scaleIndex(scale)] = scoreOf(counts, scale);
    }
    summary.HostilityIndex =
        roundedQuotient(summary.score(Scale::Resentment) + summary.score(Scale::Suspicion), 2.0);
    // A sum of 50 gives 16.67 and so 17; thirds never land on a half.
    summary.AggressivenessIndex = roundedQuotient(summary.score(Scale::PhysicalAggression) +
                                                      summary.score(Scale::Irritation) +
                                                      summary.score(Scale::VerbalAggression),
                                                  3.0);
    summary.HostilityLevel = levelFor(summary.HostilityIndex, HostilityBands);
    summary.AggressivenessLevel = levelFor(summary.AggressivenessIndex, AggressivenessBands);
    return summary;
}

} // namespace core
