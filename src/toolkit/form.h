#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "twips.h"

class FocusRing;
class ModalRunner;
class Timer;

// A screen or dialog. It is built once, when the program first needs it, and afterwards only
// shown and hidden, so its controls and fields keep their state for the whole run.
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Screen,      // full-size window with a close box; closing it ends the program
        Dialog,      // modal dialog without a close box
        ToolDialog,  // the same in the smaller frame of a tool window
    };
    enum class Pointer { Normal, Hourglass, Hand };

    // A screen's size is given over its frame, as the screens are designed: the frame takes
    // 75 twips across (the two borders) and 255 down (the title bar and the borders), and the
    // inside is the rest. A dialog's size is its inside.
    static constexpr int screenFrameWidthTw = 75;
    static constexpr int screenFrameHeightTw = 255;

    // A screen can be maximised, made full screen or larger, and its design grows with it; on a
    // screen too small for the design it is drawn smaller, down to half its size.
    Form(ModalRunner& modal, Kind kind, const QString& caption, int widthTw, int heightTw, const QColor& colour);
    ~Form() override;

    // Shows the window modally and returns once it has hidden itself; the timers of all
    // windows keep ticking meanwhile.
    void showModal();
    // How dialogs open: their own short timer fills them in once they are up.
    void showModalAfter(Timer& prepare);

    bool isMaximised() const;
    void setMaximised(bool maximised);
    // A screen shown instead of `other` takes its size: maximised, full screen, or the size the
    // user gave it.
    void takeWindowSizeOf(const Form& other);
    // F11 on a screen: full screen, or back to the window it was.
    void toggleFullScreen();
    void setPointer(Pointer pointer);
    // Centres the window, frame included, on the screen.
    void centreOnScreen();

    // Key preview: sees every typed character before the focused control. Returns the
    // character to pass on (possibly another one) or 0 to swallow it.
    virtual int previewKeyPress(int code) { return code; }

    // The controls Tab visits, in the order it visits them: those that take the focus by Tab
    // and can have it now, as one reads the window, row by row from the top left.
    QList<QWidget*> tabOrder() const;

signals:
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Closing a screen's window; dialogs cannot be closed this way.
    virtual void unload() {}
    // Enter pressed while no button has the focus (a focused button takes it as a click).
    virtual void enterPressed() {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the focus ring around `control`, or hides it when the focus is not on a control of
    // this window that Tab can reach.
    void placeFocusRing(QWidget* control);
    // The window a modal window is shown from: the modal window open, else the active one,
    // else the screen on show.
    QWidget* modalOwner() const;
    // tabOrder(), with `alsoThis` in its place whether or not it can take the focus.
    QList<QWidget*> readingOrder(QWidget* alsoThis) const;
    // A screen's design fills as much of its window as keeps its proportions, centred; the
    // dialogs follow the screen on show. At the design size the scale is 1.
    void scaleToWindow();
    void applyScale(const twips::Scale& scale);

    ModalRunner& modal_;
    Kind kind_;
    QSize designInsideTw_;
    FocusRing* focusRing_;
    QPointer<QWidget> ringed_;  // the control the ring is around
    // Whether the window was maximised before it went full screen: leaving full screen goes
    // back to that, even where the window manager has dropped "maximised" meanwhile.
    bool maximisedBeforeFullScreen_ = false;
    QMetaObject::Connection focusWatch_;
};
