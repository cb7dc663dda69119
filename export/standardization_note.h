#pragma once

#include <string_view>

namespace exporting {

/// The line under the results naming the questionnaire's Russian standardization.
inline constexpr std::u16string_view StandardizationNote =
    u"Стандартизация опросника: А. А. Хван, Ю. А. Зайцев, Ю. А. Кузнецова, 2005 год.";

} // namespace exporting
