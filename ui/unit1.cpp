#include "ui/unit1.h"

namespace ui {

TForm1* Form1 = nullptr;

TForm1::TForm1() : Form({{247, 14}, {958, 651}}) {
    setObjectName(QStringLiteral("Form1"));
}

} // namespace ui
