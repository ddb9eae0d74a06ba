#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <functional>

// A text box whose typed characters the screen sees first, as a key press it may change or
// swallow, and which tells when it receives the focus. Text that arrives any other way
// (pasted by keys, by the context menu or by the middle button, dropped, or composed by an
// input method) is typed character by character through the same rules.
class EditBox : public QLineEdit {
public:
    explicit EditBox(QWidget* parent = nullptr);

    // Gets the character code of each typed character (Enter 13, Backspace 8) and returns the
    // code to type, another code, or 0 to swallow it. Keys without a character (arrows,
    // Delete, Home) go straight to the box.
    std::function<int(int code)> onKeyPress;
    std::function<void()> onGotFocus;
    // Gets the keys that move the caret or delete, by their virtual key code (End 35, Home 36,
    // Left 37, Up 38, Right 39, Down 40, Delete 46), before the box; returns true when it has
    // dealt with the key, and the box then does nothing with it.
    std::function<bool(int keyCode)> onKeyDown;

    // With typing only, the text changes by typed characters alone (and what arrives as typing:
    // pastes, drops, input methods). Cut, undo and redo, the deleting shortcuts and the context
    // menu's editing entries are refused; Copy, Paste (typed) and Select All stay.
    void setTypingOnly(bool on) { typingOnly_ = on; }

    // Types `text` at the caret as the keyboard would, one character after the other: each
    // goes through the window's key preview and `onKeyPress`. Control characters (line ends,
    // tabs) are keys rather than text and are left out.
    void typeText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void pasteTyped(QClipboard::Mode mode);
    bool refusedEdit(QKeyEvent* event) const;

    bool typingOnly_ = false;
};
