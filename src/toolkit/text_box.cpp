#include "text_box.h"

#include <QKeyEvent>

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    int code = 0;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            code = 13;
            break;
        case Qt::Key_Backspace:
            code = 8;
            break;
        case Qt::Key_Delete:
            break;
        default:
            if (event->text().size() == 1)
                code = event->text().at(0).unicode();
    }
    if (code == 0 || !onKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int passed = onKeyPress(code);
    if (passed == 0) {
        event->accept();
        return;
    }
    if (passed == code) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(passed)));
    QLineEdit::keyPressEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void EditBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (onGotFocus)
        onGotFocus();
}
