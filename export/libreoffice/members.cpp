/*
 * Holds the checks the LibreOffice objects share: matching member names without regard to ASCII
 * case, and unpacking arguments, with an automation Error for whatever does not fit.
 */
#include "export/libreoffice/members.h"

#include "export/automation/ascii_case.h"
#include "export/automation/error.h"

namespace automation::libreoffice {

namespace {

// Demands the exact alternative and converts nothing: the integer 1 given for a Boolean is a type
// mismatch. The reference points into the caller's Variant and lives no longer than it.
template <typename T> const T& valueOf(const Variant& value) {
    const T* typed = std::get_if<T>(&value);
    if (typed == nullptr) {
        throw Error::fromCode(code::TypeMismatch);
    }
    return *typed;
}

} // namespace

bool isMember(std::string_view name, std::string_view member) {
    return equalIgnoringAsciiCase(name, member);
}

void rejectCall(std::string_view name, std::span<const std::string_view> members) {
    for (const std::string_view member : members) {
        if (isMember(name, member)) {
            throw Error::fromCode(code::MemberNotFound);
        }
    }
    throw Error::unknownMember(name);
}

void expectCount(std::span<const Variant> arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw Error::fromCode(code::BadParameterCount);
    }
}

std::int32_t integerValue(const Variant& value) {
    return valueOf<std::int32_t>(value);
}

bool booleanValue(const Variant& value) {
    // Whatever differs from Boolean::False counts as true.
    return valueOf<Boolean>(value) != Boolean::False;
}

const std::u16string& stringValue(const Variant& value) {
    return valueOf<std::u16string>(value);
}

} // namespace automation::libreoffice
