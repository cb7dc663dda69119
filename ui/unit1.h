#pragma once

#include "ui/form.h"

namespace ui {

/// The registration window `Form1`, the main window.
class TForm1 : public Form {
public:
    TForm1();
};

extern TForm1* Form1;

} // namespace ui
