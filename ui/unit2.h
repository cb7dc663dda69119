#pragma once

#include "ui/form.h"

namespace ui {

/// The question window `Form2`.
class TForm2 : public Form {
public:
    TForm2();

    /// Closing the question window ends the program, with no question asked.
    void FormCloseQuery(bool& canClose) override;
};

extern TForm2* Form2;

} // namespace ui
