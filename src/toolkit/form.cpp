#include "form.h"

#include "clock.h"
#include "fonts.h"
#include "pictures.h"
#include "services.h"
#include "twips.h"
#include "window_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

// The ring around the control that has the focus: a white band with a dark dashed line on
// it, so that one of the two stands out from whatever lies under it, light or dark. It lies
// over the control's neighbours and lets clicks through to them.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    static constexpr int margin = 2;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect ring = rect().adjusted(1, 1, -2, -2);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(ring);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(ring);
    }
};

namespace {

// The scale of the screen last shown or resized while shown: the dialogs opened over it take
// it, and a screen built meanwhile starts at it, since it takes that screen's window size when
// shown.
double currentFactor = 1.0;
// The screens alive: once the last has gone (a program's end, a test's), the next start is
// at the design size again.
int screensAlive = 0;
// The largest frame the window manager has put around a screen so far, in pixels: a screen
// built later must fit the screen frame and all. Until one is seen, the design's own.
QSize largestFrame(twips::toPixels(Form::screenFrameWidthTw), twips::toPixels(Form::screenFrameHeightTw));

// The most a screen's design can grow in a window of its own on the desktop, frame and all.
double largestFactorOnScreen(QSize designPx)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const QSize room = screen->availableGeometry().size() - largestFrame;
    return std::min(double(room.width()) / designPx.width(), double(room.height()) / designPx.height());
}

}  // namespace

Form::Form(ModalRunner& modal, Kind kind, const QString& caption, int widthTw, int heightTw, const QColor& colour)
    : QWidget(nullptr), modal_(modal), kind_(kind), focusRing_(new FocusRing(this))
{
    watchDesignFonts();
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { placeFocusRing(now); });
    setWindowTitle(caption);
    if (kind != Kind::Screen) {
        setWindowFlags((kind == Kind::ToolDialog ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint |
                       Qt::WindowTitleHint);
    } else {
        // fixed border: no resizing by the frame, but it can be maximised
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    }
    // Built while a screen is scaled: the controls are placed and drawn at that scale as they
    // come, rather than once at the design size and again when shown. A screen's window is
    // drawn at that scale too, but never larger than the desktop has room for: it is the
    // window it comes back to from full screen, and at a desktop scale of 200 % even the
    // design may not fit.
    double factor = currentFactor;
    if (kind == Kind::Screen) {
        designInsideTw_ = QSize(widthTw - screenFrameWidthTw, heightTw - screenFrameHeightTw);
        const QSize designPx(twips::toPixels(designInsideTw_.width()), twips::toPixels(designInsideTw_.height()));
        factor = std::clamp(largestFactorOnScreen(designPx), 0.5, std::max(factor, 0.5));
    }
    if (factor != 1.0) {
        twips::setScale(this, {factor, {}});
        rescaleFonts(this);
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
    if (kind != Kind::Screen) {
        twips::resize(this, widthTw, heightTw);
        setFixedSize(size());
    } else {
        ++screensAlive;
        twips::resize(this, designInsideTw_.width(), designInsideTw_.height());
        // Drawn smaller where the screen has no room for the design (a desktop scale of 200 % on
        // a 1920 x 1080 screen leaves 960 x 540), but never under half of it.
        setMinimumSize(QSize(twips::toPixels(designInsideTw_.width()), twips::toPixels(designInsideTw_.height())) / 2);
    }
    centreOnScreen();
}

Form::~Form()
{
    if (kind_ == Kind::Screen && --screensAlive == 0)
        currentFactor = 1.0;
    // The focus moves while the controls and the ring are taken down: the ring is left alone.
    disconnect(focusWatch_);
}

void Form::showModal()
{
    if (kind_ != Kind::Screen)
        window_frame::askForDialogFrame(*this, modalOwner(), false);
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

void Form::takeWindowSizeOf(const Form& other)
{
    const Qt::WindowStates sizeStates = Qt::WindowMaximized | Qt::WindowFullScreen;
    setWindowState((windowState() & ~(sizeStates | Qt::WindowMinimized)) | (other.windowState() & sizeStates));
    if (other.windowState() & Qt::WindowFullScreen)
        maximisedBeforeFullScreen_ = other.maximisedBeforeFullScreen_;
    if (!(other.windowState() & sizeStates) && other.size() != size())
        resize(other.size());
}

void Form::toggleFullScreen()
{
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowFullScreen) {
        const Qt::WindowStates earlier = maximisedBeforeFullScreen_ ? Qt::WindowMaximized : Qt::WindowNoState;
        setWindowState((state & ~(Qt::WindowFullScreen | Qt::WindowMaximized)) | earlier);
        return;
    }
    maximisedBeforeFullScreen_ = state & Qt::WindowMaximized;
    setWindowState(state | Qt::WindowFullScreen);
}

void Form::scaleToWindow()
{
    const double designW = twips::toPixels(designInsideTw_.width());
    const double designH = twips::toPixels(designInsideTw_.height());
    const double factor = std::min(width() / designW, height() / designH);
    const QSize drawn(twips::toPixels(designInsideTw_.width(), factor),
                      twips::toPixels(designInsideTw_.height(), factor));
    const QPoint offset((width() - drawn.width()) / 2, (height() - drawn.height()) / 2);
    applyScale({factor, offset});
    if (isVisible() && !(windowState() & Qt::WindowFullScreen))
        largestFrame = largestFrame.expandedTo(frameGeometry().size() - size());
    // A hidden screen is no surrounding of the dialogs: a window manager resizes a maximised
    // window as it hides it, while the screen shown in its place keeps its scale.
    if (!isVisible())
        return;
    currentFactor = factor;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(window);
        if (form && form->kind_ != Kind::Screen)
            form->applyScale({factor, {}});
    }
}

void Form::applyScale(const twips::Scale& scale)
{
    const twips::Scale before = twips::scaleOf(this);
    if (before == scale)
        return;
    // A dialog's size in the design (some settle theirs after they are built).
    const QSize designTw = twips::rect(this).size();
    twips::setScale(this, scale);
    if (before.factor == scale.factor)
        return;  // only moved within a window of another size
    if (kind_ != Kind::Screen) {
        // The dialog grows about its centre, where it was placed.
        const QPoint centre = geometry().center();
        setFixedSize(twips::toPixels(designTw.width(), scale.factor), twips::toPixels(designTw.height(), scale.factor));
        QRect placed = geometry();
        placed.moveCenter(centre);
        twips::move(this, placed.x() * twips::perPixel, placed.y() * twips::perPixel);
    }
    rescaleFonts(this);
    refreshPictures(this);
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
    // The desktop's room for windows, without its panels.
    const QRect area = screen->availableGeometry();
    const int screenW = area.width() * twips::perPixel;
    const int screenH = area.height() * twips::perPixel;
    // The window's size as drawn, in the desktop's twips.
    const QSize r = size() * twips::perPixel;
    const int frameW = kind_ == Kind::Screen ? screenFrameWidthTw : 0;
    const int frameH = kind_ == Kind::Screen ? screenFrameHeightTw : 0;
    // A window larger than the room keeps its title bar on the screen.
    twips::move(this, area.x() * twips::perPixel + std::max(0, (screenW - r.width() - frameW) / 2),
                area.y() * twips::perPixel + std::max(0, (screenH - r.height() - frameH) / 2));
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (kind_ == Kind::Screen)
        scaleToWindow();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (kind_ == Kind::Screen)
        scaleToWindow();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (kind_ == Kind::Screen)
        unload();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window manager may minimise a modal window on its own, leaving its owner blocked with
    // nothing on the task bar to bring it back: activating the owner brings it back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != this && modal->isMinimized()) {
            modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
            modal->raise();
            modal->activateWindow();
        }
    }
}

void Form::placeFocusRing(QWidget* control)
{
    if (control && control->window() != this)
        return;  // another window's focus; this window's control keeps it once it comes back
    if (ringed_ != control) {
        if (ringed_)
            ringed_->removeEventFilter(this);
        ringed_ = nullptr;
        if (control && control != this && (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            ringed_ = control;
            ringed_->installEventFilter(this);
        }
    }
    if (!ringed_ || !ringed_->isVisible()) {
        focusRing_->hide();
        return;
    }
    // Around the control, inside the window: a control that fills the window is ringed along
    // its edge.
    const int m = FocusRing::margin;
    const QRect around = QRect(ringed_->mapTo(this, QPoint(0, 0)), ringed_->size()).adjusted(-m, -m, m, m);
    focusRing_->setGeometry(around.intersected(rect()));
    focusRing_->raise();
    focusRing_->show();
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ringed_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                placeFocusRing(ringed_);
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* Form::modalOwner() const
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active != this)
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* form = qobject_cast<Form*>(window);
        if (form && form->kind_ == Kind::Screen && form->isVisible())
            return window;
    }
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only a fresh press counts: the repeats of an Enter held down that closed a pop-up
        // would go on to click whatever has the focus on the screen behind it.
        if (event->isAutoRepeat())
            return;
        // A focused button takes Enter as its click; the window's own Enter is for the rest.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            if (button->isEnabled() && button->isVisible())
                button->click();
            return;
        }
        enterPressed();
        return;
    }
    if (kind_ == Kind::Screen && event->key() == Qt::Key_F11 && !event->isAutoRepeat()) {
        toggleFullScreen();
        return;
    }
    // Escape means nothing else on a screen: it leaves full screen.
    if (kind_ == Kind::Screen && event->key() == Qt::Key_Escape && (windowState() & Qt::WindowFullScreen)) {
        toggleFullScreen();
        return;
    }
    QWidget::keyPressEvent(event);
}

QList<QWidget*> Form::tabOrder() const
{
    return readingOrder(nullptr);
}

QList<QWidget*> Form::readingOrder(QWidget* alsoThis) const
{
    struct Place {
        QWidget* widget;
        QPoint topLeft;
    };
    std::vector<Place> places;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w == alsoThis || ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() &&
                              w->isVisibleTo(this) && w->window() == this))
            places.push_back({w, w->mapTo(this, QPoint(0, 0))});
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.topLeft.y() < b.topLeft.y(); });
    // Controls whose tops lie within a few pixels of a row's first control belong to its row.
    const int rowTolerancePx = twips::toPixels(4 * twips::perPixel, twips::scaleOf(this).factor);
    auto rowStart = places.begin();
    while (rowStart != places.end()) {
        auto rowEnd = rowStart;
        while (rowEnd != places.end() && rowEnd->topLeft.y() - rowStart->topLeft.y() <= rowTolerancePx)
            ++rowEnd;
        std::stable_sort(rowStart, rowEnd,
                         [](const Place& a, const Place& b) { return a.topLeft.x() < b.topLeft.x(); });
        rowStart = rowEnd;
    }
    QList<QWidget*> order;
    for (const Place& place : places)
        order << place.widget;
    return order;
}

bool Form::focusNextPrevChild(bool next)
{
    // Controls move during play, so the order is worked out at each press of Tab. The control
    // that has the focus counts in it even when it can no longer take it (it is being
    // disabled or hidden), so that the focus moves on from its place.
    QWidget* current = focusWidget();
    const QList<QWidget*> candidates = tabOrder();
    if (candidates.isEmpty())
        return false;
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const QList<QWidget*> order = readingOrder(current);
    const qsizetype at = order.indexOf(current);
    if (at < 0) {
        (next ? candidates.first() : candidates.last())->setFocus(reason);
        return true;
    }
    for (qsizetype step = 1; step <= order.size(); ++step) {
        QWidget* w = order[(at + (next ? step : order.size() - step)) % order.size()];
        if (candidates.contains(w)) {
            w->setFocus(reason);
            return true;
        }
    }
    return false;
}
