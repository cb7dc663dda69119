#pragma once

#include "export/automation/variant.h"

#include <ole2.h>
#include <span>
#include <vector>

namespace automation::com {

/// The arguments of one Invoke, owned until the call has ended. COM takes them last first, and
/// an assignment's value ahead of all of them, as the named argument DISPID_PROPERTYPUT.
class CallArguments {
public:
    /// A read: the indexes only.
    explicit CallArguments(std::span<const Variant> indexes);
    /// An assignment: the indexes in their order, then the value.
    CallArguments(std::span<const Variant> indexes, const Variant& value);
    ~CallArguments();

    CallArguments(const CallArguments&) = delete;
    CallArguments& operator=(const CallArguments&) = delete;

    DISPPARAMS* params() { return &m_params; }

private:
    CallArguments() = default;

    void appendIndexes(std::span<const Variant> indexes);
    void append(const Variant& value);
    void point();

    std::vector<VARIANT> m_values;
    DISPID m_valueName = DISPID_PROPERTYPUT;
    bool m_assignment = false;
    DISPPARAMS m_params{};
};

} // namespace automation::com
