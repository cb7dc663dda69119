#pragma once

#include "export/automation/error.h"

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <string>

namespace automation::libreoffice {

/// The exception's message without the source position the office appends, or its type's name
/// when that leaves nothing. Only while the exception is being handled.
std::string describe(const css::uno::Exception& exception);

/// Runs calls on the office, turning its exceptions into automation failures at this edge: a
/// lost connection to the office reads as a disconnected object.
template <typename Call> decltype(auto) callOffice(Call&& call) {
    try {
        return call();
    } catch (const css::lang::DisposedException&) {
        throw Error::fromCode(code::ObjectDisconnected);
    } catch (const css::uno::Exception& exception) {
        throw Error::exception(describe(exception));
    }
}

} // namespace automation::libreoffice
