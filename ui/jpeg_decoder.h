#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <stdexcept>

namespace ui {

/// A picture that could not be decoded; what() says why.
class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The size of a JPEG picture as stored, from its header.
QSize jpegSize(QByteArrayView jpeg);

/// The smallest of the scales 1/4, 1/2 and 1/1 at which a picture of `stored` size covers
/// `target` in both directions, as its denominator; 1 when even the whole picture is smaller.
int coveringDenominator(QSize stored, QSize target);

/// Decodes a JPEG picture scaled by 1/denominator (1, 2, 4 or 8) straight into an RGB32 image.
QImage decodeJpeg(QByteArrayView jpeg, int denominator);

} // namespace ui
