/*
 * Reads JPEG headers and decodes pictures through TurboJPEG, turning its error codes into
 * JpegError. A caller can read the size with jpegSize, pick a reduction with coveringDenominator
 * and pass it to decodeJpeg. Each read or decode opens its own decoder and closes it on return or
 * throw, so calls share no state.
 */
#include "ui/jpeg_decoder.h"

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <turbojpeg.h>

namespace ui {
namespace {

struct HandleDeleter {
    void operator()(tjhandle handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleDeleter>;

// QImage's RGB32 is 0xffRRGGBB in native byte order; the decoder writes 0xff into the X byte.
constexpr int NativeRgb32 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;

// A null handle fetches TurboJPEG's last global error, for the case where no decoder could be
// opened.
[[noreturn]] void fail(tjhandle handle) {
    throw JpegError(std::string("JPEG error: ") + tjGetErrorStr2(handle));
}

Handle openDecoder() {
    Handle handle(tjInitDecompress());
    if (!handle) {
        fail(nullptr);
    }
    return handle;
}

const unsigned char* bytes(QByteArrayView jpeg) {
    return reinterpret_cast<const unsigned char*>(jpeg.data());
}

QSize readSize(tjhandle handle, QByteArrayView jpeg) {
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (tjDecompressHeader3(handle, bytes(jpeg), static_cast<unsigned long>(jpeg.size()), &width,
                            &height, &subsampling, &colourspace) != 0) {
        fail(handle);
    }
    return QSize(width, height);
}

// Rounds up as TurboJPEG's own scaling does, so that the sizes agree: 101 pixels at 1/4 give (101
// + 3) / 4 = 26.
int scaled(int length, int denominator) {
    return (length + denominator - 1) / denominator;
}

} // namespace

QSize jpegSize(QByteArrayView jpeg) {
    return readSize(openDecoder().get(), jpeg);
}

int coveringDenominator(QSize stored, QSize target) {
    // The stronger reduction is tried first. A stored 1000 x 800 for a target of 400 x 300 fails
    // at 4 (250 < 400) and passes at 2 (500 x 400).
    for (int denominator : {4, 2}) {
        if (scaled(stored.width(), denominator) >= target.width() &&
            scaled(stored.height(), denominator) >= target.height()) {
            return denominator;
        }
    }
    return 1;
}

QImage decodeJpeg(QByteArrayView jpeg, int denominator) {
    const Handle handle = openDecoder();
    const QSize stored = readSize(handle.get(), jpeg);
    const QSize size(scaled(stored.width(), denominator), scaled(stored.height(), denominator));
    // The widening keeps the check itself from overflowing: 30000 x 20000 pixels at 4 bytes are
    // 2,400,000,000, above the int limit of 2,147,483,647.
    if (static_cast<long long>(size.width()) * size.height() * 4 >
        std::numeric_limits<int>::max()) {
        throw JpegError("JPEG error: the picture is too large");
    }
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        throw JpegError("JPEG error: out of memory for the picture");
    }
    // A warning (a truncated or damaged file) counts as a failure: the picture would be incomplete.
    if (tjDecompress2(handle.get(), bytes(jpeg), static_cast<unsigned long>(jpeg.size()),
                      image.bits(), size.width(), static_cast<int>(image.bytesPerLine()),
                      size.height(), NativeRgb32, TJFLAG_STOPONWARNING) != 0) {
        fail(handle.get());
    }
    return image;
}

} // namespace ui
