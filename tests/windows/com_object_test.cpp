/*
 * Drives the automation client through real COM activation of "Excel.Application". The ComObject
 * tests talk to an in-process test server and check both the error thrown and what the server
 * recorded. The ComCreation tests leave the ProgID, its class or the server's file missing, then
 * check that an export fails before it reads its source. Both fixtures take over the program's own
 * ProgID, so they skip outside Wine.
 */
#include "export/automation/create_object.h"
#include "export/automation/error.h"
#include "export/export_to_spreadsheet.h"
#include "tests/export/support/fake_export_source.h"
#include "tests/windows/com_server_test.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using automation::Error;

/// The failure an automation call ended with.
std::optional<Error> failureOf(const std::function<void()>& call) {
    try {
        // Only automation errors are turned into a result. Another exception passes through, and
        // GoogleTest reports it as a failure of the test.
        call();
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

class ComObject : public ComServerTest {
protected:
    ComObject() : ComServerTest(ServerKind::InProcess) {}
};

TEST_F(ComObject, UnknownMemberIsReportedByTheNameAsPassed) {
    auto application = automation::createObject(u"Excel.Application");
    const auto failure = failureOf([&] { application->get("sHeets"); });
    // Has to be an ASSERT: the lines below dereference the optional, which is empty if the call
    // did not throw.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), automation::code::UnknownName);
    EXPECT_STREQ(failure->what(), "Method 'sHeets' not supported by automation object");
    // The object has to go before the log is compared, because its release is the last line
    // expected.
    application.reset();
    EXPECT_EQ(recorder().log(),
              (std::vector<std::string>{"create -> #1", "#1 unknown sHeets", "release #1"}));
}

TEST_F(ComObject, ReadingAValueWhereAnObjectIsExpectedIsATypeMismatch) {
    auto application = automation::createObject(u"Excel.Application");
    const auto failure = failureOf([&] { application->get("Visible"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), automation::code::TypeMismatch);
    application.reset();
    // Zero shows that the failed read left no reference behind to keep the object alive.
    EXPECT_EQ(recorder().liveObjects(), 0);
}

/// What "Excel.Application" leads to when no object can be created.
enum class Registered { Nothing, ProgIdOfAMissingClass, MissingLocalServer, MissingDll };

struct CreationCase {
    const char* name;
    // Selects what SetUp registers before the export runs.
    Registered registered;
    /// The documented code, where the system's documentation fixes one.
    std::optional<std::uint32_t> code;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter by name in
// its messages.
void PrintTo(const CreationCase& c, std::ostream* out) {
    *out << c.name;
}

// A class no server of ours provides.
constexpr CLSID MissingClass{
    0x3f1b2a44, 0x5c0d, 0x4e7a, {0x9b, 0x1e, 0x6a, 0x7d, 0x21, 0x0c, 0x88, 0x5f}};

class ComCreation : public testing::TestWithParam<CreationCase> {
protected:
    void SetUp() override {
        if (!runningUnderWine()) {
            GTEST_SKIP() << "registers \"Excel.Application\", which only a Wine prefix may take";
        }
        ASSERT_TRUE(m_apartment.entered());
        const Registered registered = GetParam().registered;
        if (registered == Registered::MissingLocalServer) {
            m_class.emplace(MissingClass, ServerKind::Local, besideTests(L"missing_server.exe"));
        } else if (registered == Registered::MissingDll) {
            m_class.emplace(MissingClass, ServerKind::InProcess,
                            besideTests(L"missing_server.dll"));
        }
        // ProgIdOfAMissingClass gets here without a class registration, so its ProgID leads to a
        // class id that is not registered.
        if (registered != Registered::Nothing) {
            m_progId.emplace(MissingClass);
        }
    }

    // Members are destroyed in reverse order: the ProgID goes first, then the class, and the
    // apartment last.
    ComApartment m_apartment;
    std::optional<ClassRegistration> m_class;
    std::optional<ProgIdRegistration> m_progId;
};

TEST_P(ComCreation, FailsWithTheTextForTheCodeBeforeReadingAnything) {
    FakeExportSource source;
    source.beforeRead = [] { ADD_FAILURE() << "the export read the windows"; };
    const auto failure = failureOf([&] { exporting::exportToSpreadsheet(source); });
    ASSERT_TRUE(failure);
    EXPECT_TRUE(FAILED(static_cast<HRESULT>(failure->code())));
    // The two cases with a missing server file carry no code, so for them the check above for a
    // failing HRESULT is the only demand on the code.
    if (GetParam().code) {
        EXPECT_EQ(failure->code(), *GetParam().code);
    }
    // Wine has no texts for these codes, so only the way to the text is compared.
    EXPECT_STREQ(failure->what(), Error::fromCode(failure->code()).what());
}

INSTANTIATE_TEST_SUITE_P(
    Registrations, ComCreation,
    testing::Values(CreationCase{"UnregisteredProgId", Registered::Nothing,
                                 automation::code::InvalidClassString},
                    CreationCase{"ProgIdOfAnUnregisteredClass", Registered::ProgIdOfAMissingClass,
                                 automation::code::ClassNotRegistered},
                    CreationCase{"LocalServerMissing", Registered::MissingLocalServer,
                                 std::nullopt},
                    CreationCase{"InProcessServerMissing", Registered::MissingDll, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
