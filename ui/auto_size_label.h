#pragma once

#include <QLabel>

namespace ui {

/// A label that keeps its left and top edges and takes the size of its text whenever its text or
/// its font changes; with a word-wrap width it keeps that width and takes the height of its
/// wrapped text. It fills its rectangle with its colour (white unless set) before the text.
///
/// Use: create it with its text on the window's client(), move() it to its left and top, set its
/// font and text colour (ui/colours.h). Change the text through this class, since
/// QLabel::setText is not virtual.
class AutoSizeLabel : public QLabel {
public:
    AutoSizeLabel(const QString& text, QWidget* parent);

    void setText(const QString& text);

    /// Wraps the text at word breaks within `width` pixels.
    void setWordWrapWidth(int width);

    /// The colour the label's rectangle is filled with.
    void setColour(const QColor& fill);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();

    bool m_fitted = false;
};

} // namespace ui
