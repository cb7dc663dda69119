#pragma once

#include "export/export_source.h"

namespace ui {

class TForm1;
class TForm3;

/// What the export copies, read from the windows at the moment each value is asked for: the
/// details from the registration window's controls, the results from the results window's
/// labels.
class WindowExportSource : public exporting::ExportSource {
public:
    WindowExportSource(const TForm1& details, const TForm3& results);

    std::u16string detail(exporting::Detail detail) const override;
    exporting::CalendarDate date() const override;
    std::u16string scaleScore(core::Scale scale) const override;
    std::u16string summary(exporting::Summary item) const override;

private:
    const TForm1& m_details;
    const TForm3& m_results;
};

} // namespace ui
