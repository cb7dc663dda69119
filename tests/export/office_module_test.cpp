/*
 * Checks the error texts for unknown classes and unusable modules, and the path worked out for the
 * office module from the path of the running program.
 */
#include "export/automation/create_object.h"
#include "export/automation/error.h"
#include "export/libreoffice/office_module.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A call that throws nothing gives "no failure", which differs from each expected text and so
// shows up plainly in the test output.
std::string failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const automation::Error& error) {
        return error.what();
    }
    return "no failure";
}

TEST(CreateObject, OtherClassesAreNotRegistered) {
    EXPECT_EQ(failureOf([] { automation::createObject(u"Word.Application"); }),
              "Invalid class string");
    EXPECT_EQ(failureOf([] { automation::createObject(u""); }), "Invalid class string");
}

TEST(OfficeModule, MissingModuleIsAnUnregisteredClass) {
    EXPECT_EQ(
        failureOf([] { automation::libreoffice::loadOfficeModule("/nonexistent/module.so"); }),
        "Class not registered");
}

TEST(OfficeModule, LibraryWithoutTheEntryIsAnUnregisteredClass) {
    // The C library can be loaded by this name, so the failure comes from the entry it lacks and
    // not from a missing file.
    EXPECT_EQ(failureOf([] { automation::libreoffice::loadOfficeModule("libc.so.6"); }),
              "Class not registered");
}

TEST(OfficeModulePath, ProgramInTheBuildTreeUsesTheModuleBuiltThere) {
    // The link leads to the running test program, so this test needs the module to have been built
    // already.
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    const auto module = automation::libreoffice::officeModulePath(self);
    EXPECT_TRUE(std::filesystem::is_regular_file(module)) << module;
    EXPECT_EQ(module.filename(), "aggression_office.so");
}

TEST(OfficeModulePath, InstalledProgramUsesTheModuleInstalledBesideIt) {
    const std::filesystem::path prefix = "/opt/installed";
    const auto module = automation::libreoffice::officeModulePath(prefix / "bin/aggression-level");
    // The comparison works on the text of the paths, so the prefix need not exist. A result of
    // /opt/installed/lib/aggression-level/aggression_office.so has "lib" as its first relative
    // part, while an unresolved bin/../lib would give "bin" and fail.
    EXPECT_EQ(module.lexically_relative(prefix).begin()->string(), "lib") << module;
    EXPECT_EQ(module.parent_path().filename(), "aggression-level") << module;
    EXPECT_EQ(module.filename(), "aggression_office.so") << module;
}

} // namespace
