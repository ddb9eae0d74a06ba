#pragma once

#include <QColor>
#include <QWidget>

class ModalRunner;
class Timer;

// A screen or dialog. It is built once, when the program first needs it, and afterwards only
// shown and hidden, so its controls and fields keep their state for the whole run.
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Screen,  // full-size window with a close box; closing it ends the program
        Dialog,  // modal dialog without a close box
    };
    enum class Pointer { Normal, Hourglass, Hand };

    Form(ModalRunner& modal, Kind kind, const QString& caption, int widthTw, int heightTw, const QColor& colour);

    // Shows the window modally and returns once it has hidden itself; the timers of all
    // windows keep ticking meanwhile.
    void showModal();
    // How dialogs open: their own short timer fills them in once they are up.
    void showModalAfter(Timer& prepare);

    bool isMaximised() const;
    void setMaximised(bool maximised);
    void setPointer(Pointer pointer);
    void centreOnScreen();

    // Key preview: sees every typed character before the focused control. Returns the
    // character to pass on (possibly another one) or 0 to swallow it.
    virtual int previewKeyPress(int code) { return code; }

signals:
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closing a screen's window; dialogs cannot be closed this way.
    virtual void unload() {}
    // Enter pressed while no button has the focus (a focused button takes it as a click).
    virtual void enterPressed() {}

private:
    ModalRunner& modal_;
    Kind kind_;
};
