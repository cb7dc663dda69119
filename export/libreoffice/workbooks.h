#pragma once

#include "export/automation/object.h"
#include "export/libreoffice/session.h"

#include <memory>

namespace automation::libreoffice {

/// The workbooks collection: "Add" opens a new spreadsheet document, shown, whose active sheet
/// becomes the application's.
class Workbooks : public Object {
public:
    explicit Workbooks(std::shared_ptr<Session> session);

    std::unique_ptr<Object> get(std::string_view member) override;
    std::unique_ptr<Object> getIndexed(std::string_view member,
                                       std::span<const Variant> indexes) override;
    void put(std::string_view member, std::span<const Variant> indexes,
             const Variant& value) override;

private:
    std::shared_ptr<Session> m_session;
};

} // namespace automation::libreoffice
