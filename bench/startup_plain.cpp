// The plain approach: the picture loaded whole with QImage and smooth-scaled on every paint.
#include "bench/first_paint_exit.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class PlainBackground : public QWidget {
public:
    explicit PlainBackground(const QString& path) : m_picture(path) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(rect(), m_picture.scaled(size(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation));
    }

private:
    QImage m_picture;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlainBackground window(QStringLiteral(AGGRESSION_BACKGROUND_JPEG));
    return runUntilFirstPaint(window);
}
