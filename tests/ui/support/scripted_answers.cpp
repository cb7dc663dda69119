/*
 * Turns wanted scale scores into a series of answers and feeds it to a test in progress. The key
 * gives each item's scale and the answer that scores; the item is answered that way while its
 * scale still needs points, and the opposite way afterwards.
 */
#include "tests/ui/support/scripted_answers.h"

#include <stdexcept>

namespace ui::testing {

std::vector<core::Answer> answersGiving(const core::ScaleCounts& counts) {
    core::ScaleCounts left = counts;
    std::vector<core::Answer> answers;
    for (std::int32_t item = 1; item <= core::AnswerKey::ItemCount; ++item) {
        const core::KeyedItem keyed = core::AnswerKey::lookup(item).value();
        // With 2 wanted, the scale's items see 2, 1, 0, -1 and so on: the first two match, the
        // rest do not.
        const bool match = left[core::scaleIndex(keyed.scale)]-- > 0;
        // An item not keyed Agrees gets No to score and Yes to miss.
        const bool agree = (keyed.keyed == core::Polarity::Agrees) == match;
        answers.push_back(agree ? core::Answer::Yes : core::Answer::No);
    }
    for (const std::int32_t count : left) {
        if (count > 0) {
            throw std::invalid_argument("a scale has fewer items than the count asked for");
        }
    }
    return answers;
}

void answerTheTest(core::TestProgress& progress, const core::ScaleCounts& counts) {
    progress.startTest();
    for (const core::Answer answer : answersGiving(counts)) {
        progress.recordAnswer(answer);
    }
}

} // namespace ui::testing
