#pragma once

#include "export/automation/object.h"
#include "export/libreoffice/session.h"

#include <com/sun/star/frame/XModel.hpp>
#include <memory>

namespace automation::libreoffice {

/// A workbook added by the export, which only holds on to it: it answers no member.
class Workbook : public Object {
public:
    Workbook(std::shared_ptr<Session> session, css::uno::Reference<css::frame::XModel> document);

    std::unique_ptr<Object> get(std::string_view member) override;
    std::unique_ptr<Object> getIndexed(std::string_view member,
                                       std::span<const Variant> indexes) override;
    void put(std::string_view member, std::span<const Variant> indexes,
             const Variant& value) override;

private:
    std::shared_ptr<Session> m_session;
    css::uno::Reference<css::frame::XModel> m_document;
};

} // namespace automation::libreoffice
