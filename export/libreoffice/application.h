#pragma once

#include "export/automation/object.h"
#include "export/libreoffice/session.h"

#include <memory>

namespace automation::libreoffice {

/// The spreadsheet application: "WorkBooks", "Visible", and "Cells", "Rows" and "Columns" of the
/// active sheet of the workbook added last.
class Application : public Object {
public:
    explicit Application(std::shared_ptr<Session> session);

    std::unique_ptr<Object> get(std::string_view member) override;
    std::unique_ptr<Object> getIndexed(std::string_view member,
                                       std::span<const Variant> indexes) override;
    void put(std::string_view member, std::span<const Variant> indexes,
             const Variant& value) override;

private:
    const ActiveSheet& activeSheet() const;
    void setVisible(bool visible);
    void setCell(std::int32_t row, std::int32_t column, const std::u16string& text);

    std::shared_ptr<Session> m_session;
};

} // namespace automation::libreoffice
