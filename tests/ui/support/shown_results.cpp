/*
 * Reads the results window's values by label name in a fixed order; a missing label leaves a text
 * such as "(no Label9)" in its place, so the others do not shift and a failed comparison names it.
 */
#include "tests/ui/support/shown_results.h"

#include "ui/auto_size_label.h"
#include "ui/unit3.h"

namespace ui::testing {

QStringList shownResults(const TForm3& form) {
    QStringList values;
    for (const int number : {9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 24, 25}) {
        const auto* label =
            form.client()->findChild<const AutoSizeLabel*>(QStringLiteral("Label%1").arg(number));
        values << (label != nullptr ? label->text() : QStringLiteral("(no Label%1)").arg(number));
    }
    return values;
}

} // namespace ui::testing
