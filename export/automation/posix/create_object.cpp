#include "export/automation/create_object.h"

#include "export/automation/ascii_case.h"
#include "export/automation/error.h"
#include "export/libreoffice/office_module.h"

namespace automation {

std::unique_ptr<Object> createObject(std::u16string_view progId) {
    // The one class this system registers: our spreadsheet model over the office.
    if (!equalIgnoringAsciiCase(progId, std::u16string_view(u"Excel.Application"))) {
        throw Error::fromCode(code::InvalidClassString);
    }
    return libreoffice::createApplication(libreoffice::OfficeSettings{});
}

} // namespace automation
