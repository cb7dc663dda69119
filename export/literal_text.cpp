/*
 * Puts the marker before text that starts with =, +, -, @ or an apostrophe: "-5" becomes "'-5",
 * while "5" and empty text pass unchanged.
 */
#include "export/literal_text.h"

#include <string_view>

namespace exporting {

std::u16string asLiteralCellText(std::u16string typed) {
    constexpr std::u16string_view formulaStarts = u"=+-@";
    if (!typed.empty() && (typed.front() == LiteralMarker ||
                           formulaStarts.find(typed.front()) != std::u16string_view::npos)) {
        typed.insert(typed.begin(), LiteralMarker);
    }
    return typed;
}

} // namespace exporting
