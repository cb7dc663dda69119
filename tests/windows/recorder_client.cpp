/*
 * Reads and steers the server's recorder through IDispatch, using fixed member ids without looking
 * up names. The constructor connects and resets the recorder, and each later method invokes one
 * member and converts what comes back. Member calls all pass through invoke, which throws on a
 * failing HRESULT.
 */
#include "tests/windows/recorder_client.h"

#include "export/automation/unicode_text.h"
#include "export/com/call_arguments.h"
#include "export/com/dispatch_failure.h"
#include "export/com/invoke_result.h"

#include <sstream>

using automation::com::throwIfFailed;

RecorderClient::RecorderClient(const CLSID& recorder) {
    // With both contexts allowed, the same client reaches a recorder in a DLL or in a separate
    // process.
    throwIfFailed(::CoCreateInstance(recorder, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                     IID_IDispatch, m_recorder.out()));
    invoke(test_server::recorder::Reset, DISPATCH_METHOD, {}, nullptr);
}

std::vector<std::string> RecorderClient::log() const {
    automation::com::InvokeResult text;
    invoke(test_server::recorder::Log, DISPATCH_PROPERTYGET, {}, text.get());
    const BSTR lines = text.get()->bstrVal;
    // SysStringLen gives 0 for a null BSTR, so that reads as an empty log.
    std::istringstream stream(automation::toUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(lines), ::SysStringLen(lines))));
    std::vector<std::string> log;
    // The server ends each line with a newline, so "create -> #1\nrelease #1\n" gives two entries
    // and no empty third.
    for (std::string line; std::getline(stream, line);) {
        log.push_back(line);
    }
    return log;
}

int RecorderClient::liveObjects() const {
    automation::com::InvokeResult count;
    invoke(test_server::recorder::LiveObjects, DISPATCH_PROPERTYGET, {}, count.get());
    return count.get()->lVal;
}

void RecorderClient::failAt(std::string_view member, int occurrence, test_server::FailureKind kind,
                            std::u16string_view description, HRESULT code) {
    // The order and types must match what the recorder reads by place: text, integer, integer,
    // text, integer. It converts nothing and rejects other types.
    invoke(test_server::recorder::FailAt, DISPATCH_METHOD,
           {automation::toUtf16(member), occurrence, static_cast<std::int32_t>(kind),
            std::u16string(description), static_cast<std::int32_t>(code)},
           nullptr);
}

void RecorderClient::invoke(DISPID member, WORD kind, std::vector<automation::Variant> arguments,
                            VARIANT* result) const {
    automation::com::CallArguments callArguments(arguments);
    // No exception details are asked for, so a failure is known by its HRESULT alone.
    throwIfFailed(m_recorder->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind,
                                     callArguments.params(), result, nullptr, nullptr));
}
