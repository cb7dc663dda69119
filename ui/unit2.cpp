#include "ui/unit2.h"

#include "ui/window_flow.h"

namespace ui {

TForm2* Form2 = nullptr;

TForm2::TForm2() : Form({{107, 39}, {1147, 641}}) {
    setObjectName(QStringLiteral("Form2"));
}

void TForm2::FormCloseQuery(bool&) {
    endProgram();
}

} // namespace ui
