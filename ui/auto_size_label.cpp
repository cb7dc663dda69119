#include "ui/auto_size_label.h"

#include "ui/colours.h"

#include <QEvent>

namespace ui {

AutoSizeLabel::AutoSizeLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setColour(QColor(colours::White));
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

bool AutoSizeLabel::event(QEvent* event) {
    // Fitted when its font is settled (labels get theirs right after they are made), or at the
    // latest when first polished, so that no text is laid out in a font it will not be shown in.
    if (event->type() == QEvent::Polish && !m_fitted) {
        fitText();
    }
    return QLabel::event(event);
}

void AutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitText();
    }
}

void AutoSizeLabel::fitText() {
    m_fitted = true;
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
    } else {
        resize(sizeHint());
    }
}

} // namespace ui
