#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace ui {

class Background;

/// Where a window first stands: the outer frame's left and top edge and the client area's size,
/// in pixels at 96 dots per inch; the window manager's frame adds to the client area.
struct FormFrame {
    QPoint topLeft;
    QSize clientSize;
};

/// The base of the program's windows. It gives each the shared frame: the caption
/// "Уровень агрессивности", the program's icon, the place and client size of its FormFrame, an
/// ordinary resizable frame. Its client area is a scroll area whose content is the background
/// picture `Image1`, the parent of every control: a window smaller than its controls' extent
/// gets scroll bars, and the picture covers the whole scrollable area.
///
/// Use: derive, pass the frame, create the controls as children of client() at their positions,
/// bind their signals with bindHandler (ui/dispatch.h), and override the two window handlers where
/// the window needs them. Both run through the dispatch point, so a failure in them shows the
/// error box and goes no further.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(const FormFrame& frame);

    /// The picture `Image1`, parent of the window's controls.
    QWidget* client() const;

signals:
    /// The window closed: its close request was allowed.
    void closed();

protected:
    /// Runs when the window is activated: the keyboard focus reaches it from another of the
    /// program's windows or from none (see ActivationTracker). Closing a standard box, switching
    /// programs and minimizing do not run it again.
    virtual void FormActivate();

    /// Runs on every request to close the window; clearing canClose keeps it open. A failure in
    /// it keeps the window open too.
    virtual void FormCloseQuery(bool& canClose);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Background* m_client;
};

} // namespace ui
