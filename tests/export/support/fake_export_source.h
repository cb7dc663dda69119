#pragma once

#include "export/export_source.h"
#include "tests/export/support/call_log.h"

#include <array>
#include <functional>
#include <string>

/// The windows' texts as a test sets them: details in Detail's order, scores in the scales' key
/// order, summaries in Summary's order. Each read is logged by control name ("read Edit1") when a
/// log is given, after running beforeRead, which lets a test act in the middle of an export.
class FakeExportSource : public exporting::ExportSource {
public:
    FakeExportSource();

    std::u16string detail(exporting::Detail detail) const override;
    exporting::CalendarDate date() const override;
    std::u16string scaleScore(core::Scale scale) const override;
    std::u16string summary(exporting::Summary item) const override;

    std::array<std::u16string, 7> details;
    exporting::CalendarDate shownDate{1, 2, 2016};
    std::array<std::u16string, core::ScaleTotal> scores;
    std::array<std::u16string, 4> summaries;

    CallLog* log = nullptr;
    std::function<void()> beforeRead;

private:
    void read(const std::string& control) const;
};
