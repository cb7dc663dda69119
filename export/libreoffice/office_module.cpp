/*
 * Finds the office module for the running program, loads it and calls its entry to make an
 * application object. The first createApplication resolves the executable's path, picks the build
 * or installed module by it and keeps the entry for later calls; each failure on the way to that
 * entry is thrown as "class not registered".
 */
#include "export/libreoffice/office_module.h"

#include "export/automation/error.h"

#include <dlfcn.h>
#include <system_error>

namespace automation::libreoffice {

namespace {

// Compares path text only: "/b/bin/app" against "/b" gives "bin/app", against "/c" gives
// "../b/bin/app". An empty result means the two can't be related, such as an absolute path against
// a relative one.
bool isWithin(const std::filesystem::path& path, const std::filesystem::path& directory) {
    const auto relative = path.lexically_relative(directory);
    return !relative.empty() && *relative.begin() != "..";
}

std::filesystem::path currentExecutable() {
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw Error::fromCode(code::ClassNotRegistered);
    }
    return executable;
}

} // namespace

CreateApplication* loadOfficeModule(const std::filesystem::path& module) {
    // Never unloaded: the office's libraries keep threads of their own for the rest of the run.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        throw Error::fromCode(code::ClassNotRegistered);
    }
    void* entry = ::dlsym(handle, CreateApplicationSymbol);
    if (entry == nullptr) {
        throw Error::fromCode(code::ClassNotRegistered);
    }
    return reinterpret_cast<CreateApplication*>(entry);
}

std::filesystem::path officeModulePath(const std::filesystem::path& executable) {
    if (isWithin(executable, AGGRESSION_BUILD_DIRECTORY)) {
        return AGGRESSION_BUILD_OFFICE_MODULE;
    }
    return (executable.parent_path() / AGGRESSION_INSTALLED_OFFICE_MODULE).lexically_normal();
}

std::unique_ptr<Object> createApplication(const OfficeSettings& settings) {
    // A throw leaves the static unset, so the next call tries again.
    static CreateApplication* const create =
        loadOfficeModule(officeModulePath(currentExecutable()));
    return std::unique_ptr<Object>(create(settings));
}

} // namespace automation::libreoffice
