#include "core/results.h"
#include "core/test_progress.h"
#include "tests/core/memory_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// The first byte picks the read chunk size and the second the answer pattern; the rest is the
// question file. Runs a whole test plus a few extra answers and checks what must always hold.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t chunk = 1 + data[0] % 17;
    const std::uint8_t pattern = data[1];
    std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    core::TestProgress progress("test.txt", [&](const std::filesystem::path&) {
        return std::make_unique<test_support::MemoryFile>(bytes, chunk);
    });
    const auto checkLine = [](const std::string& line) {
        if (line.find('\n') != std::string::npos || line.find('\x1A') != std::string::npos) {
            std::abort();
        }
    };
    checkLine(progress.startTest());
    for (int item = 1; item <= core::TestProgress::QuestionCount + 3; ++item) {
        const int choice = (pattern >> (item % 4 * 2)) & 3;
        const auto step = progress.recordAnswer(static_cast<core::Answer>(choice));
        checkLine(step.line);
        if (step.complete != (item == core::TestProgress::QuestionCount)) {
            std::abort();
        }
    }
    const core::ResultSummary summary = core::computeResults(progress.counts());
    if (summary.HostilityIndex < 0 || summary.HostilityIndex > 86 ||
        summary.AggressivenessIndex < 0 || summary.AggressivenessIndex > 130) {
        std::abort();
    }
    return 0;
}
