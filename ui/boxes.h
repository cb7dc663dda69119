#pragma once

#include <QString>

namespace ui {

/// The standard message boxes. Each is modal: it returns when the box closes, and meanwhile the
/// program's windows take no input but still repaint. Texts are shown as plain text.

/// The error box: the message with the full-stop rule (withFullStop), the title as caption, the
/// stop icon and the system's OK button. F1 in it hands the help file to the help viewer.
void showError(const QString& message);

/// The information box: the text, the title as caption, no icon, one "OK" button that is the
/// default and answers Escape; centred on the screen.
void showInformation(const QString& text);

/// The yes/no box: the question, captioned "Confirm", the question icon, "&Yes" (the default)
/// then "&No"; Escape and closing the box answer no. Centred on the screen.
bool askYesNo(const QString& question);

} // namespace ui
