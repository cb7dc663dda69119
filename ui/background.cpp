#include "ui/background.h"

#include "ui/background_picture.h"
#include "ui/dispatch.h"
#include "ui/platform/window_colour.h"

#include <QPainter>
#include <QtMath>
#include <exception>

namespace ui {

Background::Background(BackgroundPicture& picture) : m_picture(picture) {
    setObjectName(QStringLiteral("Image1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Background::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage* image = picture();
    if (image == nullptr) {
        painter.fillRect(rect(), platform::windowColour());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), *image);
}

const QImage* Background::picture() {
    const qreal ratio = devicePixelRatioF();
    const QSize physical(qCeil(width() * ratio), qCeil(height() * ratio));
    try {
        const QImage& image = m_picture.covering(physical);
        return image.isNull() ? nullptr : &image;
    } catch (...) {
        // A box opened inside a paint would be painted under; it is shown once the paint is over.
        QMetaObject::invokeMethod(
            this, [failure = std::current_exception()] { reportFailure(failure); },
            Qt::QueuedConnection);
        return nullptr;
    }
}

} // namespace ui
