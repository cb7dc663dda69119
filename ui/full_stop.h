#pragma once

#include <QString>

namespace ui {

/// The error box's text for a failure's message: a full stop is appended when the message is not
/// empty and its last character's code is greater than that of "." (so "?" gets one, while ")"
/// and "!" do not).
QString withFullStop(const QString& message);

} // namespace ui
