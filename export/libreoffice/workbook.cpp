/*
 * Throws an unknown-member error for every access; the object serves to hold its references.
 */
#include "export/libreoffice/workbook.h"

#include "export/automation/error.h"

namespace automation::libreoffice {

// The shared session keeps the office connection open for as long as this workbook exists, even
// after the application object is gone.
Workbook::Workbook(std::shared_ptr<Session> session,
                   css::uno::Reference<css::frame::XModel> document)
    : m_session(std::move(session)), m_document(std::move(document)) {}

std::unique_ptr<Object> Workbook::get(std::string_view member) {
    throw Error::unknownMember(member);
}

std::unique_ptr<Object> Workbook::getIndexed(std::string_view member, std::span<const Variant>) {
    throw Error::unknownMember(member);
}

void Workbook::put(std::string_view member, std::span<const Variant>, const Variant&) {
    throw Error::unknownMember(member);
}

} // namespace automation::libreoffice
