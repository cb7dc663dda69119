#pragma once

#include "core/answer_key.h"
#include "core/test_progress.h"

#include <vector>

namespace ui::testing {

/// Answers to items 1 to 75 that match the key exactly counts[scaleIndex(scale)] times on each
/// scale: the first items of a scale are answered as keyed, the others against the key.
std::vector<core::Answer> answersGiving(const core::ScaleCounts& counts);

/// Starts the test afresh and records answers giving the counts, in key order.
void answerTheTest(core::TestProgress& progress, const core::ScaleCounts& counts);

} // namespace ui::testing
