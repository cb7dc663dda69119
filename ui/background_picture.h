#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <future>

namespace ui {

/// The background picture that all windows share. It is decoded at the smallest scale that
/// covers the largest window painted so far, and decoded again, larger, when a window grows past
/// it; it is never decoded smaller again.
class BackgroundPicture {
public:
    explicit BackgroundPicture(QByteArray jpeg);

    /// The picture built into the program.
    static BackgroundPicture& builtIn();

    /// Starts decoding the picture for a window of `physicalSize` device pixels on a worker thread,
    /// so that it overlaps Qt's own start; the first call of covering() waits for it. Only that
    /// decode runs off the user-interface thread.
    void decodeAheadFor(QSize physicalSize);

    /// The picture for a window of `physicalSize` device pixels. A decoding failure is thrown
    /// once; after it the picture stays empty, so a failure is reported once, not on every paint.
    const QImage& covering(QSize physicalSize);

private:
    struct Decoded {
        QImage image;
        QSize stored;
        int denominator;
    };

    void collectDecodeAhead();

    QByteArray m_jpeg;
    std::future<Decoded> m_ahead;
    QSize m_storedSize;
    int m_denominator = 0;
    QImage m_image;
    bool m_failed = false;
};

} // namespace ui
