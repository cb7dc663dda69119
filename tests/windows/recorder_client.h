#pragma once

#include "export/automation/variant.h"
#include "export/com/com_reference.h"
#include "tests/windows/server/server_ids.h"

#include <string>
#include <string_view>
#include <vector>

/// The test's end of the server's recorder. While it lives it also keeps a local server running,
/// so that the log outlasts the objects it tells about.
class RecorderClient {
public:
    /// Connects to the recorder and starts its log afresh.
    explicit RecorderClient(const CLSID& recorder);

    /// The calls logged so far, one UTF-8 line each.
    std::vector<std::string> log() const;
    int liveObjects() const;

    void failAt(std::string_view member, int occurrence, test_server::FailureKind kind,
                std::u16string_view description = {}, HRESULT code = 0);

private:
    void invoke(DISPID member, WORD kind, std::vector<automation::Variant> arguments,
                VARIANT* result) const;

    automation::com::Reference<IDispatch> m_recorder;
};
