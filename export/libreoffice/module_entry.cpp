/*
 * Gives the module its single C-named entry point, which creates an Application on a new Session
 * and passes ownership to the caller as a raw pointer.
 */
#include "export/libreoffice/application.h"
#include "export/libreoffice/office_module.h"
#include "export/libreoffice/uno_failure.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) automation::Object*
aggression_office_create_application(const automation::libreoffice::OfficeSettings& settings) {
    using namespace automation::libreoffice;
    return callOffice([&] { return new Application(std::make_shared<Session>(settings)); });
}

// A C symbol carries no parameter types, so this stops the build if the function and
// CreateApplication drift apart.
static_assert(std::is_same_v<decltype(aggression_office_create_application),
                             automation::libreoffice::CreateApplication>);
