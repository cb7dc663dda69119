#pragma once

#include <com/sun/star/uno/XComponentContext.hpp>

namespace automation::libreoffice {

/// This process's own UNO context, which holds the connector and the bridge factory; made at the
/// first call from the office's type and service registries. Fails with "Class not registered"
/// when the office's registries cannot be read.
css::uno::Reference<css::uno::XComponentContext> localContext();

} // namespace automation::libreoffice
