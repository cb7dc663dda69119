#pragma once

#include "export/automation/object.h"
#include "export/com/call_arguments.h"
#include "export/com/com_reference.h"

#include <ole2.h>

namespace automation::com {

/// An automation object reached through its IDispatch. Each call looks its member up by name at
/// that moment and then invokes it; nothing is cached between calls.
class DispatchObject final : public Object {
public:
    explicit DispatchObject(Reference<IDispatch> dispatch);

    std::unique_ptr<Object> get(std::string_view member) override;
    std::unique_ptr<Object> getIndexed(std::string_view member,
                                       std::span<const Variant> indexes) override;
    void put(std::string_view member, std::span<const Variant> indexes,
             const Variant& value) override;

private:
    std::unique_ptr<Object> read(std::string_view member, WORD kind,
                                 std::span<const Variant> indexes);
    void invoke(std::string_view member, WORD kind, CallArguments& arguments, VARIANT* result);
    DISPID lookUp(std::string_view member);

    Reference<IDispatch> m_dispatch;
};

} // namespace automation::com
