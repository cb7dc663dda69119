#include "ui/unit3.h"

#include "ui/window_flow.h"

namespace ui {

TForm3* Form3 = nullptr;

TForm3::TForm3() : Form({{7, 15}, {1292, 674}}) {
    setObjectName(QStringLiteral("Form3"));
}

void TForm3::FormCloseQuery(bool&) {
    endProgram();
}

} // namespace ui
