/*
 * Builds the window frame around a scrolling background and turns Qt's activation and close events
 * into calls of the two virtual handlers. The constructor nests the background in a scroll area
 * and that in a layout, which makes the window the owner of both. Both handlers run inside
 * dispatch, whose result also decides whether a close may go ahead.
 */
#include "ui/form.h"

#include "ui/activation_tracker.h"
#include "ui/application.h"
#include "ui/background.h"
#include "ui/background_picture.h"
#include "ui/controls_extent.h"
#include "ui/dispatch.h"
#include "ui/fonts.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ui {

Form::Form(const FormFrame& frame) : m_client(new Background(BackgroundPicture::builtIn())) {
    installFontSubstitutes();
    setWindowTitle(QStringLiteral("Уровень агрессивности"));
    setWindowIcon(programIcon());

    auto* scrollArea = new QScrollArea;
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    // setWidget turns the content's background fill on, so the reset below must come after it.
    scrollArea->setWidget(m_client);
    // The picture paints every pixel itself.
    m_client->setAutoFillBackground(false);
    new ControlsExtent(m_client);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);

    resize(frame.clientSize);
    move(frame.topLeft);
}

QWidget* Form::client() const {
    return m_client;
}

void Form::FormActivate() {}

void Form::FormCloseQuery(bool&) {}

bool Form::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && programActivations().activate(this)) {
        dispatch([this] { FormActivate(); });
    }
    return handled;
}

void Form::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    // dispatch returns false when the handler threw, so a failure vetoes the close even while
    // canClose is still true.
    if (dispatch([&] { FormCloseQuery(canClose); }) && canClose) {
        event->accept();
        emit closed();
    } else {
        event->ignore();
    }
}

} // namespace ui
