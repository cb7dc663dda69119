#pragma once

#include <QWidget>

namespace ui {

class BackgroundPicture;

/// The background picture `Image1`: the content of a window's scroll area and the parent of its
/// controls. It paints the shared picture stretched over its whole rectangle, which is the whole
/// scrollable area; if the picture cannot be decoded it paints the window colour and the error
/// box says why, once.
class Background : public QWidget {
public:
    explicit Background(BackgroundPicture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture();

    BackgroundPicture& m_picture;
};

} // namespace ui
