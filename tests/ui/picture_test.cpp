// The background picture: TurboJPEG decoding into RGB32, the choice of scale, redecoding when a
// window grows, and failures. Also run at a device-pixel ratio of 1.5.
#include "tests/ui/support/widget_checks.h"
#include "ui/background.h"
#include "ui/background_picture.h"
#include "ui/jpeg_decoder.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTest>

namespace {

// Returns the encoded bytes, not pixels. A missing file ends the whole run through qFatal, since
// the tests that use it would mean nothing without it.
QByteArray storedPicture() {
    QFile file(QStringLiteral(AGGRESSION_BACKGROUND_JPEG));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", AGGRESSION_BACKGROUND_JPEG);
    }
    return file.readAll();
}

/// A JPEG picture red in its left half and blue in its right half.
QByteArray redAndBlue(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    // The right part takes the remainder, so odd widths are covered too: 65 gives 32 red and 33
    // blue columns. A gap would show uninitialised pixels, as QImage does not clear them.
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    // Painting must be finished before the image is saved.
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 100)) {
        qFatal("cannot write a JPEG fixture");
    }
    return jpeg;
}

// JPEG is lossy, so each colour channel may be off by up to 39: a red of 216 passes for 255, 215
// does not. Alpha must be exactly opaque.
bool near(QColor actual, QColor expected) {
    return qAbs(actual.red() - expected.red()) < 40 &&
           qAbs(actual.green() - expected.green()) < 40 &&
           qAbs(actual.blue() - expected.blue()) < 40 && actual.alpha() == 255;
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { AGGRESSION_VERIFY_NO_WINDOWS_LEFT(); }

    void builtInPictureIsTheStoredOne() {
        ui::BackgroundPicture& builtIn = ui::BackgroundPicture::builtIn();
        // Asking for one pixel yields the smallest scale, a quarter of 2560 x 1600. This holds
        // only while nothing larger has been asked of the shared picture, so the other tests build
        // their own.
        QCOMPARE(builtIn.covering({1, 1}).size(), QSize(640, 400));
        QCOMPARE(ui::jpegSize(storedPicture()), QSize(2560, 1600));
    }

    void scaleIsTheSmallestThatCovers_data() {
        QTest::addColumn<QSize>("target");
        QTest::addColumn<int>("denominator");
        QTest::newRow("a quarter exactly") << QSize(640, 400) << 4;
        // A quarter is 640 wide, one too few, so the half size of 1280 x 800 is needed. One side
        // falling short is enough.
        QTest::newRow("one pixel wider than a quarter") << QSize(641, 400) << 2;
        QTest::newRow("one pixel higher than a quarter") << QSize(640, 401) << 2;
        QTest::newRow("registration window") << QSize(958, 651) << 2;
        QTest::newRow("question window") << QSize(1147, 641) << 2;
        // The height would fit into 800, but the width exceeds 1280, so the whole picture is
        // decoded.
        QTest::newRow("results window") << QSize(1292, 674) << 1;
        // 958 x 1.5 is 1437, and 651 x 1.5 is 976.5, rounded up to 977.
        QTest::newRow("registration window at 1.5") << QSize(1437, 977) << 1;
        // No scale covers this target, so the largest one available is the answer.
        QTest::newRow("larger than the picture") << QSize(3840, 2160) << 1;
    }

    void scaleIsTheSmallestThatCovers() {
        QFETCH(QSize, target);
        QFETCH(int, denominator);
        QCOMPARE(ui::coveringDenominator({2560, 1600}, target), denominator);
    }

    void oddSizesRoundUpWhenScaled() {
        // 641 / 4 = 160.25 and 401 / 4 = 100.25 round up to 161 and 101, which just cover the
        // target. Rounding down would wrongly lead to 2.
        QCOMPARE(ui::coveringDenominator({641, 401}, {161, 101}), 4);
        QCOMPARE(ui::decodeJpeg(redAndBlue({65, 33}), 4).size(), QSize(17, 9));
    }

    void decodesStraightIntoRgb32_data() {
        QTest::addColumn<int>("denominator");
        QTest::newRow("whole") << 1;
        QTest::newRow("half") << 2;
        QTest::newRow("quarter") << 4;
    }

    void decodesStraightIntoRgb32() {
        QFETCH(int, denominator);
        const QImage image = ui::decodeJpeg(redAndBlue({128, 64}), denominator);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(128 / denominator, 64 / denominator));
        // The samples lie an eighth in from each side, away from the middle where the colours
        // blend. Checking red and blue separately also catches swapped channels.
        QVERIFY(near(image.pixelColor(image.width() / 8, image.height() / 2), Qt::red));
        QVERIFY(near(image.pixelColor(image.width() * 7 / 8, image.height() / 2), Qt::blue));
    }

    void undecodableDataIsAnError_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray picture = storedPicture();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("GIF89a, not a JPEG at all");
        // The start of the file is intact here, so the failure comes only from the missing picture
        // data.
        QTest::newRow("cut in half") << picture.left(picture.size() / 2);
        QTest::newRow("header only") << picture.left(600);
    }

    void undecodableDataIsAnError() {
        QFETCH(QByteArray, data);
        try {
            ui::decodeJpeg(data, 4);
            QFAIL("decoded");
        } catch (const ui::JpegError& error) {
            QVERIFY(QByteArray(error.what()).startsWith("JPEG error: "));
            // The message must say more than its prefix, so that the user sees a reason.
            QVERIFY(qstrlen(error.what()) > qstrlen("JPEG error: "));
        }
    }

    void pictureGrowsWithTheWindowsButNeverShrinks() {
        ui::BackgroundPicture picture(storedPicture());
        QCOMPARE(picture.covering({100, 100}).size(), QSize(640, 400));
        QCOMPARE(picture.covering({958, 651}).size(), QSize(1280, 800));
        // A quarter would do for this target, but the half size decoded before is kept. Each line
        // depends on the requests above it.
        QCOMPARE(picture.covering({640, 400}).size(), QSize(1280, 800));
        QCOMPARE(picture.covering({1292, 674}).size(), QSize(2560, 1600));
        QCOMPARE(picture.covering({3840, 2160}).size(), QSize(2560, 1600));
    }

    void failureIsThrownOnceThenThePictureStaysEmpty() {
        ui::BackgroundPicture picture(QByteArray("not a picture"));
        QVERIFY_THROWS_EXCEPTION(ui::JpegError, picture.covering({958, 651}));
        // The second request returns an empty image instead of throwing, so a window that paints
        // repeatedly reports the failure just once.
        QVERIFY(picture.covering({958, 651}).isNull());
    }

    /// Also run with QT_SCALE_FACTOR=1.5, where the window needs 1437 x 977 device pixels.
    void windowDecodesForItsDevicePixels() {
        ui::BackgroundPicture picture(storedPicture());
        ui::Background window(picture);
        window.resize(958, 651);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Forces a complete painting, so the picture has been decoded for this window before it is
        // examined.
        window.grab();
        const qreal ratio = window.devicePixelRatioF();
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        const QSize needed(qCeil(958 * ratio), qCeil(651 * ratio));
        QSize smallestCovering;
        for (const QSize scaled : {QSize(640, 400), QSize(1280, 800), QSize(2560, 1600)}) {
            // The sizes ascend and the first match is kept: 958 x 651 at ratio 1 gives 1280 x 800,
            // while 1437 x 977 at 1.5 gives 2560 x 1600.
            if (smallestCovering.isEmpty() && scaled.width() >= needed.width() &&
                scaled.height() >= needed.height()) {
                smallestCovering = scaled;
            }
        }
        // A picture never shrinks, so asking for one pixel reveals the size the window made it
        // decode.
        QCOMPARE(picture.covering({1, 1}).size(), smallestCovering);
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
