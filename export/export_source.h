#pragma once

#include "core/answer_key.h"

#include <string>

namespace exporting {

/// The registration window's details, by the control that shows each.
enum class Detail {
    Surname,   ///< Edit1
    FirstName, ///< Edit2
    Sex,       ///< ComboBox1: the chosen item, empty while none is chosen
    Age,       ///< Edit5
    Education, ///< Edit6
    Region,    ///< Edit3
    Town,      ///< Edit4
};

/// The results window's labels besides the scale scores.
enum class Summary {
    HostilityIndex,      ///< Label20
    AggressivenessIndex, ///< Label21
    HostilityLevel,      ///< Label24
    AggressivenessLevel, ///< Label25
};

struct CalendarDate {
    int day;
    int month;
    int year;
};

/// What the export reads from the windows, implemented by the user interface. Each value is read
/// at the moment its cell is written, so the export copies what the windows show then.
class ExportSource {
public:
    virtual ~ExportSource() = default;

    /// The text the control shows.
    virtual std::u16string detail(Detail detail) const = 0;
    /// The date DateTimePicker1 shows.
    virtual CalendarDate date() const = 0;
    /// The text of the scale's score label, Label9 to Label16.
    virtual std::u16string scaleScore(core::Scale scale) const = 0;
    /// The text of the label.
    virtual std::u16string summary(Summary item) const = 0;
};

} // namespace exporting
