/*
 * Hands the export its values by reading the controls of TForm1 and the labels of TForm3 on each
 * call, with nothing cached, so a value is whatever the window holds at that moment.
 */
#include "ui/window_export_source.h"

#include "ui/auto_size_label.h"
#include "ui/date_picker.h"
#include "ui/unit1.h"
#include "ui/unit3.h"

#include <QComboBox>
#include <QLineEdit>

namespace ui {

// Keeps references only, so both windows must outlive this object.
WindowExportSource::WindowExportSource(const TForm1& details, const TForm3& results)
    : m_details(details), m_results(results) {}

std::u16string WindowExportSource::detail(exporting::Detail detail) const {
    switch (detail) {
    case exporting::Detail::Surname:
        return m_details.Edit1->text().toStdU16String();
    case exporting::Detail::FirstName:
        return m_details.Edit2->text().toStdU16String();
    case exporting::Detail::Sex:
        return m_details.ComboBox1->currentText().toStdU16String();
    case exporting::Detail::Age:
        return m_details.Edit5->text().toStdU16String();
    case exporting::Detail::Education:
        return m_details.Edit6->text().toStdU16String();
    case exporting::Detail::Region:
        return m_details.Edit3->text().toStdU16String();
    case exporting::Detail::Town:
        return m_details.Edit4->text().toStdU16String();
    }
    // Reached only by a value outside the cases above. There is no default, so a compiler can warn
    // when a new enumerator lacks a case.
    return {};
}

exporting::CalendarDate WindowExportSource::date() const {
    const QDate shown = m_details.DateTimePicker1->date();
    // Filled by position as day, month, year: 5 March 2020 becomes {5, 3, 2020}.
    return {shown.day(), shown.month(), shown.year()};
}

std::u16string WindowExportSource::scaleScore(core::Scale scale) const {
    // The score as displayed, so the scale must be one that scoreLabel can find.
    return m_results.scoreLabel(scale)->text().toStdU16String();
}

std::u16string WindowExportSource::summary(exporting::Summary item) const {
    switch (item) {
    case exporting::Summary::HostilityIndex:
        return m_results.Label20->text().toStdU16String();
    case exporting::Summary::AggressivenessIndex:
        return m_results.Label21->text().toStdU16String();
    case exporting::Summary::HostilityLevel:
        return m_results.Label24->text().toStdU16String();
    case exporting::Summary::AggressivenessLevel:
        return m_results.Label25->text().toStdU16String();
    }
    // An item outside the cases gives an empty text.
    return {};
}

} // namespace ui
