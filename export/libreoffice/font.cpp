/*
 * Translates font settings made by member name into character properties of a group of cells.
 * Font::put picks the property, checks that no index was given, converts the value and passes it
 * to set(), which makes the office call. Values are write-only: both get forms reject every
 * request.
 */
#include "export/libreoffice/font.h"

#include "export/libreoffice/members.h"
#include "export/libreoffice/uno_failure.h"

#include <array>
#include <com/sun/star/awt/FontWeight.hpp>
#include <string>

namespace automation::libreoffice {

namespace {

constexpr std::array<std::string_view, 3> Members{"Bold", "Size", "Color"};

} // namespace

sal_Int32 officeColour(std::int32_t colour) {
    // Also guarantees that the top byte is empty, so the three masks below lose nothing.
    if (colour < 0 || colour > 0xFFFFFF) {
        throw Error::exception("Colour " + std::to_string(colour) + " is not a colour");
    }
    // Swaps the outer bytes: 880080 is 0x0D6DD0, so red 0xD0, green 0x6D and blue 0x0D become
    // 0xD06D0D.
    const std::int32_t red = colour & 0xFF;
    const std::int32_t green = (colour >> 8) & 0xFF;
    const std::int32_t blue = (colour >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

Font::Font(std::shared_ptr<Session> session, css::uno::Reference<css::beans::XPropertySet> cells)
    : m_session(std::move(session)), m_cells(std::move(cells)) {}

std::unique_ptr<Object> Font::get(std::string_view member) {
    rejectCall(member, Members);
}

std::unique_ptr<Object> Font::getIndexed(std::string_view member, std::span<const Variant>) {
    rejectCall(member, Members);
}

void Font::put(std::string_view member, std::span<const Variant> indexes, const Variant& value) {
    if (isMember(member, "Bold")) {
        expectCount(indexes, 0);
        // CharWeight is a float scale rather than a flag, so the Boolean is mapped to one of two
        // weights.
        const float weight =
            booleanValue(value) ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL;
        set("CharWeight", css::uno::Any(weight));
    } else if (isMember(member, "Size")) {
        expectCount(indexes, 0);
        set("CharHeight", css::uno::Any(static_cast<float>(integerValue(value))));
    } else if (isMember(member, "Color")) {
        expectCount(indexes, 0);
        set("CharColor", css::uno::Any(officeColour(integerValue(value))));
    } else {
        rejectCall(member, Members);
    }
}

void Font::set(const char* property, const css::uno::Any& value) {
    // The name must be plain ASCII, as the conversion assumes it.
    callOffice([&] { m_cells->setPropertyValue(rtl::OUString::createFromAscii(property), value); });
}

} // namespace automation::libreoffice
