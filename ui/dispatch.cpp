#include "ui/dispatch.h"

#include "ui/boxes.h"

#include <QString>

namespace ui {

void reportFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        // Every failure of ours derives from std::exception; anything else still ends only its
        // handler, with a text that says no more than is known.
        showError(QStringLiteral("Unknown failure"));
    }
}

} // namespace ui
