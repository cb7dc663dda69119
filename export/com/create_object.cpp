#include "export/automation/create_object.h"

#include "export/com/com_reference.h"
#include "export/com/dispatch_failure.h"
#include "export/com/dispatch_object.h"

#include <ole2.h>
#include <string>

namespace automation {

std::unique_ptr<Object> createObject(std::u16string_view progId) {
    const std::u16string name(progId);
    CLSID classId{};
    com::throwIfFailed(::CLSIDFromProgID(reinterpret_cast<LPCOLESTR>(name.c_str()), &classId));
    // A spreadsheet application is served in-process or, as Excel itself is, by a local server.
    com::Reference<IDispatch> dispatch;
    com::throwIfFailed(::CoCreateInstance(classId, nullptr,
                                          CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                          dispatch.out()));
    return std::make_unique<com::DispatchObject>(std::move(dispatch));
}

} // namespace automation
