#pragma once

#include "export/automation/variant.h"

#include <memory>
#include <span>
#include <string_view>

namespace automation {

/// A late-bound automation object, called by member name at the moment of each call. Member names
/// are ASCII and matched without regard to case. Failures throw automation::Error.
class Object {
public:
    virtual ~Object() = default;

    /// Reads a member without arguments, as a method call or a property get; gives an object.
    virtual std::unique_ptr<Object> get(std::string_view member) = 0;

    /// Reads a property with index arguments; gives an object.
    virtual std::unique_ptr<Object> getIndexed(std::string_view member,
                                               std::span<const Variant> indexes) = 0;

    /// Assigns a property: the indexes in their order, then the value.
    virtual void put(std::string_view member, std::span<const Variant> indexes,
                     const Variant& value) = 0;
};

} // namespace automation
