#include "export/libreoffice/local_context.h"

#include "export/automation/error.h"
#include "export/libreoffice/office_settings.h"

#include <csignal>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

namespace automation::libreoffice {

namespace {

using css::uno::Reference;
using css::uno::XComponentContext;

rtl::OUString fileUrl(const char* name) {
    return rtl::OUString::createFromAscii("file://") +
           rtl::OUString::createFromAscii(OfficeProgramDirectory) + "/" +
           rtl::OUString::createFromAscii(name);
}

Reference<XComponentContext> bootstrapContext() {
    // The bridge writes to the office's pipe, also from threads of its own; once the office has
    // gone such a write would raise SIGPIPE and end the whole program, where it must only fail
    // the call. Nothing else in the program relies on the signal.
    std::signal(SIGPIPE, SIG_IGN);
    // The office's fundamental settings name its API's types; without them the local side
    // cannot describe a single spreadsheet call to the bridge.
    rtl::Bootstrap::set("URE_BOOTSTRAP", fileUrl("fundamentalrc"));
    try {
        return cppu::defaultBootstrap_InitialComponentContext(fileUrl("unorc"));
    } catch (const css::uno::Exception&) {
        throw Error::fromCode(code::ClassNotRegistered);
    }
}

} // namespace

Reference<XComponentContext> localContext() {
    // Kept for the rest of the run and never torn down: the UNO runtime's threads outlive any
    // export, and disposing the context at exit would race them.
    static const auto* const context = new Reference<XComponentContext>(bootstrapContext());
    return *context;
}

} // namespace automation::libreoffice
