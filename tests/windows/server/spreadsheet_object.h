#pragma once

#include "tests/windows/server/dispatch_base.h"

#include <string>

namespace test_server {

/// The parts of a spreadsheet application the export reaches.
enum class ObjectKind { Application, Workbooks, Workbook, Range, Font };

/// One object of the spreadsheet model. It answers the members its kind has, gives a new object
/// for every member read that stands for one, logs each call and its own release, and fails
/// where the recording's injected failure says.
class SpreadsheetObject final : public DispatchBase {
public:
    explicit SpreadsheetObject(ObjectKind kind);
    ~SpreadsheetObject() override;

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count,
                                            LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID interfaceId, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrongArgument) override;

private:
    std::wstring prefix() const;

    ObjectKind m_kind;
    int m_id;
};

} // namespace test_server
