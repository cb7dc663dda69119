/*
 * Checks against real files on Windows that failed opens carry the system's error codes, what
 * others may do with a file held open, and that bytes convert by the system's code page. Each file
 * test gets a fresh folder holding a file "test.txt" and a directory "folder.txt", removed again
 * afterwards.
 */
#include "core/io_error.h"
#include "core/platform/code_page.h"
#include "core/platform/file_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <windows.h>

namespace {

// 0 means that the open succeeded; exceptions of other types pass through and fail the test.
int openErrorNumber(const std::filesystem::path& path) {
    try {
        core::platform::openForReading(path);
    } catch (const core::InOutError& error) {
        return error.number();
    }
    return 0;
}

class WindowsFileAccess : public testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() / "aggression-file-access";
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "folder.txt");
        std::ofstream(m_folder / "test.txt") << "one\r\n";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(WindowsFileAccess, OpenFailuresCarryTheSystemCodes) {
    EXPECT_EQ(openErrorNumber(m_folder / "missing.txt"), core::io_error::FileNotFound);
    EXPECT_EQ(openErrorNumber(m_folder / "missing" / "test.txt"), core::io_error::PathNotFound);
    // This is the directory: Windows refuses to open one as a plain file, with access denied.
    EXPECT_EQ(openErrorNumber(m_folder / "folder.txt"), core::io_error::AccessDenied);
}

TEST_F(WindowsFileAccess, FileHeldOpenForWritingGivesSharingViolation) {
    // Share mode 0 lets nobody else open the file until the handle is closed.
    const HANDLE writer = ::CreateFileW((m_folder / "test.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(openErrorNumber(m_folder / "test.txt"), core::io_error::SharingViolation);
    ::CloseHandle(writer);
}

TEST_F(WindowsFileAccess, OthersMayReadButNotWriteWhileOpen) {
    // Has to stay in scope, since its share mode is what the two opens below run into.
    const auto file = core::platform::openForReading(m_folder / "test.txt");
    const auto path = (m_folder / "test.txt").wstring();
    const HANDLE reader = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    ::CloseHandle(reader);
    // Same sharing as the reader, so just the wish to write makes the difference.
    const HANDLE writer = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(core::io_error::SharingViolation));
}

TEST(FromAnsi, ConvertsTheAnsiCodePage) {
    // The bytes below stand for these letters in code page 1251, so another one stops the test.
    ASSERT_EQ(::GetACP(), 1251u) << "run with the Russian code page";
    EXPECT_EQ(core::platform::fromAnsi("\xC0\xE1\xE2 \xA8\xB8 \xB9 7"), u"Абв Ёё № 7");
    EXPECT_EQ(core::platform::fromAnsi(""), u"");
}

} // namespace
