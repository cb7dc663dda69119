#include "tests/windows/server/spreadsheet_object.h"

#include "tests/windows/server/call_text.h"
#include "tests/windows/server/recording.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace test_server {

namespace {

constexpr unsigned on(ObjectKind kind) {
    return 1u << static_cast<unsigned>(kind);
}

struct Member {
    std::wstring_view name;
    unsigned kinds;
    /// The kind of object a read of the member gives; none for a plain value.
    std::optional<ObjectKind> gives;
};

constexpr unsigned Lines = on(ObjectKind::Application) | on(ObjectKind::Range);

/// The member's DISPID is its place in the table, counted from 1.
constexpr std::array<Member, 10> Members{{
    {L"WorkBooks", on(ObjectKind::Application), ObjectKind::Workbooks},
    {L"Add", on(ObjectKind::Workbooks), ObjectKind::Workbook},
    {L"Visible", on(ObjectKind::Application), std::nullopt},
    {L"Cells", Lines, ObjectKind::Range},
    {L"Rows", Lines, ObjectKind::Range},
    {L"Columns", Lines, ObjectKind::Range},
    {L"Font", on(ObjectKind::Range), ObjectKind::Font},
    {L"Bold", on(ObjectKind::Font), std::nullopt},
    {L"Size", on(ObjectKind::Font), std::nullopt},
    {L"Color", on(ObjectKind::Font), std::nullopt},
}};

const Member* memberOf(ObjectKind kind, DISPID id) {
    if (id < 1 || static_cast<std::size_t>(id) > Members.size()) {
        return nullptr;
    }
    const Member& member = Members[static_cast<std::size_t>(id) - 1];
    return (member.kinds & on(kind)) != 0 ? &member : nullptr;
}

std::optional<DISPID> idOf(ObjectKind kind, std::wstring_view name) {
    for (std::size_t at = 0; at < Members.size(); ++at) {
        if ((Members[at].kinds & on(kind)) != 0 && sameName(Members[at].name, name)) {
            return static_cast<DISPID>(at + 1);
        }
    }
    return std::nullopt;
}

// A deferred exception is completed from here when the caller asks for its description.
std::wstring deferredDescription;

HRESULT STDAPICALLTYPE fillInDescription(EXCEPINFO* exception) {
    exception->bstrDescription = ::SysAllocString(deferredDescription.c_str());
    return S_OK;
}

HRESULT fail(const InjectedFailure& failure, EXCEPINFO* exception) {
    if (failure.kind == FailureKind::Code) {
        return failure.code;
    }
    if (exception != nullptr) {
        *exception = EXCEPINFO{};
        exception->scode = failure.code;
        exception->bstrSource = ::SysAllocString(L"Spreadsheet test server");
        if (failure.kind == FailureKind::DeferredException) {
            deferredDescription = failure.description;
            exception->pfnDeferredFillIn = fillInDescription;
        } else if (!failure.description.empty()) {
            exception->bstrDescription = ::SysAllocString(failure.description.c_str());
        }
    }
    return DISP_E_EXCEPTION;
}

} // namespace

SpreadsheetObject::SpreadsheetObject(ObjectKind kind)
    : m_kind(kind), m_id(Recording::instance().obtain()) {}

SpreadsheetObject::~SpreadsheetObject() {
    Recording::instance().release(m_id);
}

std::wstring SpreadsheetObject::prefix() const {
    return L"#" + std::to_wstring(m_id) + L' ';
}

HRESULT SpreadsheetObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (names == nullptr || ids == nullptr || count == 0) {
        return E_INVALIDARG;
    }
    Recording& recording = Recording::instance();
    const std::optional<DISPID> id = idOf(m_kind, names[0]);
    // The export names no arguments, so any names after the member's are unknown too.
    for (UINT at = 0; at < count; ++at) {
        ids[at] = DISPID_UNKNOWN;
    }
    if (!id || count > 1 || recording.failsLookup(names[0])) {
        recording.add(prefix() + L"unknown " + names[0]);
        return DISP_E_UNKNOWNNAME;
    }
    ids[0] = *id;
    recording.lookedUp(m_id, *id, names[0]);
    return S_OK;
}

HRESULT SpreadsheetObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                  VARIANT* result, EXCEPINFO* exception, UINT*) {
    const Member* member = memberOf(m_kind, id);
    if (member == nullptr || params == nullptr) {
        return DISP_E_MEMBERNOTFOUND;
    }
    Recording& recording = Recording::instance();
    const std::optional<std::wstring> name = recording.takeLookup(m_id, id);
    std::wstring line = prefix() + invokeKindText(flags) + L' ' +
                        (name ? *name : std::wstring(member->name)) + argumentsText(*params);
    if (!name) {
        line += L" (not looked up)";
    }
    recording.add(std::move(line));
    if (const auto failure = recording.failsCall(member->name)) {
        return fail(*failure, exception);
    }
    if (result == nullptr || (flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) == 0) {
        return S_OK;
    }
    if (member->gives) {
        result->vt = VT_DISPATCH;
        result->pdispVal = new SpreadsheetObject(*member->gives);
    } else {
        result->vt = VT_I4;
        result->lVal = 0;
    }
    return S_OK;
}

} // namespace test_server
