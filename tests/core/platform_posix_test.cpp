/*
 * Checks the mapping from errno values to the error numbers shown to users, and the conversion of
 * Windows-1251 bytes to UTF-16. The mapping gets its errors passed in, without a real failed open;
 * the path matters for ENOENT, which means a missing file or a missing folder depending on whether
 * the parent exists.
 */
#include "core/io_error.h"
#include "core/platform/code_page.h"
#include "core/platform/posix/open_error.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Tests run as root in CI, where permission bits deny nothing: the mapping is driven directly.
TEST(OpenErrorNumber, SystemFailuresMapToTheNumbersUsersSee) {
    // A bare name has no folder part, and must count as lying in an existing folder.
    const std::filesystem::path inExistingFolder = "test.txt";
    const std::filesystem::path inMissingFolder = "/no/such/folder/test.txt";
    const struct {
        int error;
        std::filesystem::path path;
        int number;
    } cases[] = {
        {ENOENT, inExistingFolder, core::io_error::FileNotFound},
        {ENOENT, inMissingFolder, core::io_error::PathNotFound},
        {ENOTDIR, inExistingFolder, core::io_error::PathNotFound},
        {EACCES, inExistingFolder, core::io_error::AccessDenied},
        {EPERM, inExistingFolder, core::io_error::AccessDenied},
        {EISDIR, inExistingFolder, core::io_error::AccessDenied},
        {EMFILE, inExistingFolder, core::io_error::TooManyOpenFiles},
        {ENFILE, inExistingFolder, core::io_error::TooManyOpenFiles},
        {EIO, inExistingFolder, core::io_error::DeviceError},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::platform::openErrorNumber(c.error, c.path), c.number) << c.error;
    }
    EXPECT_EQ(core::platform::readErrorNumber(EIO), core::io_error::DeviceError);
}

TEST(FromAnsi, ConvertsWindows1251) {
    EXPECT_EQ(core::platform::fromAnsi("\xC0\xE1\xE2 \xA8\xB8 \xB9 7"), u"Абв Ёё № 7");
    EXPECT_EQ(core::platform::fromAnsi(""), u"");
    // The explicit length keeps the zero byte and what follows; built from the literal alone, the
    // view would end after "a".
    EXPECT_EQ(core::platform::fromAnsi(std::string_view("a\0b", 3)), std::u16string(u"a\0b", 3));
}

// 0x98 has no character in Windows-1251; the letters on both sides must still convert.
TEST(FromAnsi, UndefinedByteBecomesAReplacementMark) {
    EXPECT_EQ(core::platform::fromAnsi("\xC0\x98\xC0"), u"А\uFFFDА");
}

} // namespace
