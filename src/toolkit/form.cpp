#include "form.h"

#include "clock.h"
#include "services.h"
#include "twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

Form::Form(ModalRunner& modal, Kind kind, const QString& caption, int widthTw, int heightTw, const QColor& colour)
    : QWidget(nullptr), modal_(modal), kind_(kind)
{
    setWindowTitle(caption);
    if (kind == Kind::Dialog) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    } else {
        // fixed border: no resizing by the frame, but it can be maximised
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
    twips::resize(this, widthTw, heightTw);
    if (kind == Kind::Dialog)
        setFixedSize(size());
    centreOnScreen();
}

void Form::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    modal_.runUntilHidden(*this);
    setWindowModality(Qt::NonModal);
}

void Form::showModalAfter(Timer& prepare)
{
    prepare.start();
    showModal();
}

bool Form::isMaximised() const
{
    return windowState() & Qt::WindowMaximized;
}

void Form::setMaximised(bool maximised)
{
    if (maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
}

void Form::setPointer(Pointer pointer)
{
    switch (pointer) {
        case Pointer::Normal:
            unsetCursor();
            break;
        case Pointer::Hourglass:
            setCursor(Qt::WaitCursor);
            break;
        case Pointer::Hand:
            setCursor(Qt::PointingHandCursor);
            break;
    }
}

void Form::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int screenW = area.width() * twips::perPixel;
    const int screenH = area.height() * twips::perPixel;
    const QRect r = twips::rect(this);
    twips::move(this, area.x() * twips::perPixel + (screenW - r.width()) / 2,
                area.y() * twips::perPixel + (screenH - r.height()) / 2);
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (kind_ == Kind::Screen)
        unload();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter as its click; the window's own Enter is for the rest.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            if (button->isEnabled() && button->isVisible())
                button->click();
            return;
        }
        enterPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}
