#pragma once

#include "export/automation/object.h"
#include "export/libreoffice/session.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <memory>

namespace automation::libreoffice {

/// The font of a range of cells: "Bold", "Size" in points and "Color" in the spreadsheet's
/// encoding, red in the low byte.
class Font : public Object {
public:
    Font(std::shared_ptr<Session> session, css::uno::Reference<css::beans::XPropertySet> cells);

    std::unique_ptr<Object> get(std::string_view member) override;
    std::unique_ptr<Object> getIndexed(std::string_view member,
                                       std::span<const Variant> indexes) override;
    void put(std::string_view member, std::span<const Variant> indexes,
             const Variant& value) override;

private:
    void set(const char* property, const css::uno::Any& value);

    std::shared_ptr<Session> m_session;
    css::uno::Reference<css::beans::XPropertySet> m_cells;
};

/// The office's 0xRRGGBB for a colour whose low byte is red; fails outside 0 to 0xFFFFFF.
sal_Int32 officeColour(std::int32_t colour);

} // namespace automation::libreoffice
