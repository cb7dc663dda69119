#pragma once

class QWidget;

namespace ui::testing {

/// What a desktop does when the user comes back from another program, or when a box closes:
/// the window loses and regains the focus.
void activateAgain(QWidget& window);

} // namespace ui::testing
