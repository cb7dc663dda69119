/*
 * Answers the export's reads from arrays that a test can change. Every getter first passes through
 * read(), which runs the test's hook and then logs the control's name, and only afterwards picks
 * the value from its array.
 */
#include "tests/export/support/fake_export_source.h"

#include <string>

namespace {

using core::Scale;

// The names stand in the same order as the details array, since both are indexed by the
// enumerator's value: 3 gives "Edit5" and, by default, the text "34".
std::string controlOf(exporting::Detail detail) {
    constexpr std::array<const char*, 7> Names{"Edit1", "Edit2", "ComboBox1", "Edit5",
                                               "Edit6", "Edit3", "Edit4"};
    return Names[static_cast<std::size_t>(detail)];
}

std::string labelOf(Scale scale) {
    switch (scale) {
    case Scale::PhysicalAggression:
        return "Label9";
    case Scale::VerbalAggression:
        return "Label10";
    case Scale::IndirectAggression:
        return "Label11";
    case Scale::Negativism:
        return "Label12";
    case Scale::Irritation:
        return "Label13";
    case Scale::Suspicion:
        return "Label14";
    case Scale::Resentment:
        return "Label15";
    case Scale::Guilt:
        return "Label16";
    }
    // Reached only by a value that none of the cases names.
    return "?";
}

std::string labelOf(exporting::Summary item) {
    constexpr std::array<const char*, 4> Names{"Label20", "Label21", "Label24", "Label25"};
    return Names[static_cast<std::size_t>(item)];
}

} // namespace

// The scores all differ, from "11" at index 0 to "18" at index 7, so a cell's text tells which
// score was written there.
FakeExportSource::FakeExportSource()
    : details{u"Иванова", u"Мария", u"ж", u"34", u"высшее", u"Тверская область", u"Торжок"},
      scores{u"11", u"12", u"13", u"14", u"15", u"16", u"17", u"18"}, summaries{u"51", u"62",
                                                                                u"средний",
                                                                                u"высокий"} {}

std::u16string FakeExportSource::detail(exporting::Detail detail) const {
    read(controlOf(detail));
    return details[static_cast<std::size_t>(detail)];
}

exporting::CalendarDate FakeExportSource::date() const {
    read("DateTimePicker1");
    return shownDate;
}

std::u16string FakeExportSource::scaleScore(Scale scale) const {
    read(labelOf(scale));
    return scores[core::scaleIndex(scale)];
}

std::u16string FakeExportSource::summary(exporting::Summary item) const {
    read(labelOf(item));
    return summaries[static_cast<std::size_t>(item)];
}

// The hook comes first. If it changes a text, this same read returns the new one, and if it
// throws, the read is not logged.
void FakeExportSource::read(const std::string& control) const {
    if (beforeRead) {
        beforeRead();
    }
    if (log != nullptr) {
        log->note("read " + control);
    }
}
