#pragma once

#include "export/automation/variant.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace automation::libreoffice {

bool isMember(std::string_view name, std::string_view member);

/// A call the object cannot answer: "Member not found" when it has a member of that name but not
/// for this kind of call, the unknown-member failure otherwise.
[[noreturn]] void rejectCall(std::string_view name, std::span<const std::string_view> members);

/// Argument checks, failing as automation calls do: a wrong count or a wrong type.
void expectCount(std::span<const Variant> arguments, std::size_t count);
std::int32_t integerValue(const Variant& value);
bool booleanValue(const Variant& value);
const std::u16string& stringValue(const Variant& value);

} // namespace automation::libreoffice
