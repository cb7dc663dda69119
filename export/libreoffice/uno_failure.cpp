/*
 * Turns an office exception into text for the user: the message is converted to UTF-8 and cut
 * before its source position, and the type name stands in when nothing is left.
 */
#include "export/libreoffice/uno_failure.h"

#include <cppuhelper/exc_hlp.hxx>
#include <rtl/ustring.hxx>

namespace automation::libreoffice {

std::string withoutSourcePosition(std::string message) {
    const auto at = message.rfind("at ");
    // The last "at " has to begin a word: in "bad format x" it belongs to "format", so the message
    // stays whole.
    if (at == std::string::npos || (at > 0 && message[at - 1] != ' ')) {
        return message;
    }
    const std::string position = message.substr(at + 3);
    const auto colon = position.rfind(':');
    // For "Failed at ./a/b.cxx:12" the position is "./a/b.cxx:12": no space, a slash before the
    // last colon, only digits after it. The result is "Failed".
    const bool looksLikePosition =
        colon != std::string::npos && colon + 1 < position.size() &&
        position.find(' ') == std::string::npos && position.find('/') < colon &&
        position.find_first_not_of("0123456789", colon + 1) == std::string::npos;
    if (!looksLikePosition) {
        return message;
    }
    message.erase(at);
    while (!message.empty() && message.back() == ' ') {
        message.pop_back();
    }
    return message;
}

std::string describe(const css::uno::Exception& exception) {
    std::string message = withoutSourcePosition(
        rtl::OUStringToOString(exception.Message, RTL_TEXTENCODING_UTF8).getStr());
    if (!message.empty()) {
        return message;
    }
    // Called while the exception is being handled, which is when its type can be asked for.
    const css::uno::Any any = cppu::getCaughtException();
    return rtl::OUStringToOString(any.getValueTypeName(), RTL_TEXTENCODING_UTF8).getStr();
}

} // namespace automation::libreoffice
