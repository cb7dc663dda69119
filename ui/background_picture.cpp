#include "ui/background_picture.h"

#include "ui/jpeg_decoder.h"

#include <QResource>
#include <utility>

namespace ui {

BackgroundPicture::BackgroundPicture(QByteArray jpeg) : m_jpeg(std::move(jpeg)) {}

BackgroundPicture& BackgroundPicture::builtIn() {
    // Stored uncompressed, so the bytes are read where they lie in the executable.
    static BackgroundPicture picture(
        QResource(QStringLiteral(":/pictures/background.jpg")).uncompressedData());
    return picture;
}

void BackgroundPicture::decodeAheadFor(QSize physicalSize) {
    // A failure surfaces where the picture is first used, like one of a decode done there.
    m_ahead = std::async(std::launch::async, [jpeg = m_jpeg, physicalSize] {
        const QSize stored = jpegSize(jpeg);
        const int denominator = coveringDenominator(stored, physicalSize);
        return Decoded{decodeJpeg(jpeg, denominator), stored, denominator};
    });
}

void BackgroundPicture::collectDecodeAhead() {
    if (m_ahead.valid()) {
        Decoded decoded = m_ahead.get();
        m_image = std::move(decoded.image);
        m_storedSize = decoded.stored;
        m_denominator = decoded.denominator;
    }
}

const QImage& BackgroundPicture::covering(QSize physicalSize) {
    if (m_failed) {
        return m_image;
    }
    try {
        collectDecodeAhead();
        if (m_storedSize.isEmpty()) {
            m_storedSize = jpegSize(m_jpeg);
        }
        const int denominator = coveringDenominator(m_storedSize, physicalSize);
        if (m_image.isNull() || denominator < m_denominator) {
            m_image = decodeJpeg(m_jpeg, denominator);
            m_denominator = denominator;
        }
    } catch (...) {
        m_failed = true;
        m_image = QImage();
        throw;
    }
    return m_image;
}

} // namespace ui
