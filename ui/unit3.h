#pragma once

#include "ui/form.h"

namespace ui {

/// The results window `Form3`.
class TForm3 : public Form {
public:
    TForm3();

    /// Closing the results window ends the program, without the exit button's question.
    void FormCloseQuery(bool& canClose) override;
};

extern TForm3* Form3;

} // namespace ui
