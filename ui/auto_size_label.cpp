#include "ui/auto_size_label.h"

#include "ui/colours.h"

#include <QEvent>

namespace ui {

AutoSizeLabel::AutoSizeLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setColour(QColor(colours::White));
    fitText();
}

void AutoSizeLabel::setText(const QString& text) {
    QLabel::setText(text);
    fitText();
}

void AutoSizeLabel::setWordWrapWidth(int width) {
    setWordWrap(true);
    resize(width, height());
    fitText();
}

void AutoSizeLabel::setColour(const QColor& fill) {
    ui::setColour(*this, QPalette::Window, fill);
}

void AutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitText();
    }
}

void AutoSizeLabel::fitText() {
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
    } else {
        resize(sizeHint());
    }
}

} // namespace ui
