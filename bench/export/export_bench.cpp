// The time of one export against an office already running, and of a first export that starts
// the office, each next to the floor of the same run: our own minimal UNO client making the same
// writes directly. Runs alternate between the two, so that drifts of the machine hit both.
//
// Usage: export_bench [warm runs] [cold runs]

#include "bench/export/export_plan.h"
#include "bench/export/floor_client.h"
#include "export/export_to_spreadsheet.h"
#include "tests/export/support/fake_export_source.h"
#include "tests/export/support/office_reader.h"
#include "tests/export/support/test_office.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsOf(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void closeDocuments(const TestOffice& office) {
    OfficeReader(office.settings().pipeName).closeAll();
}

struct Timings {
    std::vector<double> program;
    std::vector<double> floor;

    void report(const char* what) const {
        const double ours = median(program);
        const double least = median(floor);
        std::printf("%-34s program %8.1f ms   floor %8.1f ms   ratio %5.2f   (%zu runs each)\n",
                    what, ours, least, ours / least, program.size());
    }
};

Timings warmExports(TestOffice& office, const std::vector<Write>& plan, int runs) {
    const FakeExportSource source;
    exporting::exportToSpreadsheet(source, office.factory());
    closeDocuments(office);
    Timings timings;
    for (int run = 0; run < runs; ++run) {
        timings.program.push_back(
            millisecondsOf([&] { exporting::exportToSpreadsheet(source, office.factory()); }));
        closeDocuments(office);
        timings.floor.push_back(
            millisecondsOf([&] { writeDirectly(office.settings().pipeName, plan); }));
        closeDocuments(office);
    }
    return timings;
}

Timings firstExports(TestOffice& office, const std::vector<Write>& plan, int runs) {
    const FakeExportSource source;
    Timings timings;
    for (int run = 0; run < runs; ++run) {
        office.stopAll();
        timings.program.push_back(
            millisecondsOf([&] { exporting::exportToSpreadsheet(source, office.factory()); }));
        office.stopAll();
        int started = 0;
        timings.floor.push_back(
            millisecondsOf([&] { started = startAndWriteDirectly(office.settings(), plan); }));
        killOfficeGroup(started);
    }
    office.stopAll();
    return timings;
}

int argumentOr(int argc, char** argv, int index, int fallback) {
    return argc > index ? std::atoi(argv[index]) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    const int warmRuns = argumentOr(argc, argv, 1, 21);
    const int coldRuns = argumentOr(argc, argv, 2, 7);
    const std::vector<Write> plan = exportPlan(FakeExportSource{});
    std::printf("one export: %zu writes\n", plan.size());
    try {
        // The office's first start ever makes its profile, which is not what a user waits for:
        // the warm runs come first.
        TestOffice office;
        const Timings warm = warmExports(office, plan, warmRuns);
        const Timings cold = firstExports(office, plan, coldRuns);
        warm.report("export, office running:");
        cold.report("first export, office starting:");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "export_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
