#pragma once

#include <cstdint>
#include <ole2.h>

/// What the tests and their spreadsheet server agree on.
namespace test_server {

/// The spreadsheet model, which the tests register as "Excel.Application": once as an in-process
/// server, once as a local server, the way Excel itself is registered.
inline constexpr CLSID InProcessApplication{
    0x86c5f5c5, 0x7bce, 0x4446, {0xb6, 0xee, 0x2e, 0x03, 0xa8, 0xff, 0x76, 0x20}};
inline constexpr CLSID LocalApplication{
    0x50510c92, 0xbb9f, 0x4f71, {0x94, 0x67, 0x48, 0x62, 0x03, 0xbf, 0x7a, 0x9c}};

/// The recorder of the same server: its log, its live objects and the failure to inject.
inline constexpr CLSID InProcessRecorder{
    0xd8e4f916, 0x6cab, 0x4cba, {0x97, 0x38, 0x9d, 0xb1, 0x29, 0x76, 0x78, 0xd2}};
inline constexpr CLSID LocalRecorder{
    0x932070c5, 0x9e86, 0x4f35, {0xbd, 0x39, 0x7f, 0x23, 0x8e, 0x84, 0x2d, 0xf6}};

/// The recorder's members, reached by these numbers only.
namespace recorder {
/// Property get: every call so far, one a line.
inline constexpr DISPID Log = 1;
/// Property get: how many spreadsheet objects are not yet released.
inline constexpr DISPID LiveObjects = 2;
/// Method: an empty log, objects numbered from 1 again, no failure to inject.
inline constexpr DISPID Reset = 3;
/// Method (member, occurrence, kind, description, code): the occurrence-th call of the member,
/// counted from 1, fails in the way of FailureKind.
inline constexpr DISPID FailAt = 4;
} // namespace recorder

enum class FailureKind : std::int32_t {
    /// The lookup of the name answers DISP_E_UNKNOWNNAME.
    UnknownName = 1,
    /// Invoke answers DISP_E_EXCEPTION with the description and the code.
    Exception = 2,
    /// As Exception, with the description filled in only when the caller asks for it.
    DeferredException = 3,
    /// Invoke answers the code.
    Code = 4,
};

} // namespace test_server
