#pragma once

#include <QLineEdit>

#include <functional>

// A text box whose typed characters the screen sees first, as a key press it may change or
// swallow, and which tells when it receives the focus.
class EditBox : public QLineEdit {
public:
    explicit EditBox(QWidget* parent = nullptr);

    // Gets the character code of each typed character (Enter 13, Backspace 8) and returns the
    // code to type, another code, or 0 to swallow it. Keys without a character (arrows,
    // Delete, Home) go straight to the box.
    std::function<int(int code)> onKeyPress;
    std::function<void()> onGotFocus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
