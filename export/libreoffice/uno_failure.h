#pragma once

#include "export/automation/error.h"

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <string>

namespace automation::libreoffice {

/// Removes a trailing "at ./path/file.cxx:123", which tells where in the office's sources an
/// exception arose and nothing to the user.
std::string withoutSourcePosition(std::string message);

/// The exception's message without its source position, or its type's name when that leaves
/// nothing. Only while the exception is being handled.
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
