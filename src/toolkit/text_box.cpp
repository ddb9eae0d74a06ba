/*
 * Sends all text that reaches the box through one path of typed characters. Key presses go to the
 * caret-key hook and the character hook. Pastes by keys, menu or middle button, drops and
 * input-method commits all go to typeText, which passes each character through the window's key
 * preview and then onKeyPress before inserting it. The typing-only flag is read by refusedEdit for
 * keys and by the context menu for its entries, so both refuse the same edits.
 */
#include "text_box.h"

#include "form.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {}

namespace {

// The virtual key codes of the keys that move the caret or delete.
int virtualKeyCode(int key)
{
    switch (key) {
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

}  // namespace

// Refuses only when typing only is on. It matches the platform's standard shortcuts for these
// edits, so the refused keys follow the platform's key bindings rather than fixed keys.
bool EditBox::refusedEdit(QKeyEvent* event) const
{
    if (!typingOnly_)
        return false;
    for (QKeySequence::StandardKey edit :
         {QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        if (event->matches(edit))
            return true;
    // Ctrl+Insert copies; Shift+Delete cuts.
    return event->key() == Qt::Key_Delete && event->modifiers() != Qt::NoModifier;
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    // Paste is caught before everything else, even with typing only, so that pasted text is typed
    // character by character instead of inserted whole.
    if (event->matches(QKeySequence::Paste)) {
        pasteTyped(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (refusedEdit(event)) {
        event->accept();
        return;
    }
    // Caret and delete keys go to onKeyDown first; only a handler that returns true keeps the box
    // from moving the caret or deleting.
    if (const int keyCode = virtualKeyCode(event->key()); keyCode != 0 && onKeyDown && onKeyDown(keyCode)) {
        event->accept();
        return;
    }
    int code = 0;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            code = 13;
            break;
        case Qt::Key_Backspace:
            code = 8;
            break;
        // Delete keeps code 0, so it never reaches onKeyPress: it has no character, and onKeyDown
        // has already had it above.
        case Qt::Key_Delete:
            break;
        default:
            if (event->text().size() == 1)
                code = event->text().at(0).unicode();
    }
    if (code != 0 && onKeyPress) {
        const int passed = onKeyPress(code);
        if (passed == 0) {
            event->accept();
            return;
        }
        // A replaced code is typed by giving QLineEdit a copy of the event that carries the new
        // character and keeps the key and modifiers. For example, a hook that returns 65 for 97
        // types 'A' for the 'a' key.
        if (passed != code) {
            QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(passed)));
            QLineEdit::keyPressEvent(&changed);
            event->setAccepted(changed.isAccepted());
            return;
        }
    }
    if (event->text().size() > 1) {
        // a character beyond 16 bits, or several from one key
        typeText(event->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditBox::typeText(const QString& text)
{
    // The window's key preview is asked only when the box lies in a Form; anywhere else,
    // onKeyPress alone decides.
    auto* form = qobject_cast<Form*>(window());
    for (const char32_t character : text.toUcs4()) {
        if (character < 0x20 || character == 0x7F)
            continue;
        int code = static_cast<int>(character);
        // The preview runs first and the box's hook second; a 0 from the preview swallows the
        // character before the hook is called.
        if (form)
            code = form->previewKeyPress(code);
        if (code != 0 && onKeyPress)
            code = onKeyPress(code);
        if (code == 0)
            continue;
        const char32_t typed = static_cast<char32_t>(code);
        // Inserting one character at a time puts each at the caret where the previous one left it,
        // as real typing does.
        insert(QString::fromUcs4(&typed, 1));
    }
}

void EditBox::pasteTyped(QClipboard::Mode mode)
{
    if (!isReadOnly())
        typeText(QGuiApplication::clipboard()->text(mode));
}

void EditBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste types the clipboard's text instead of inserting it as it is.
    const auto is = [](const QAction* action, const char* entry) {
        // Entries are found by QLineEdit's own translated texts; startsWith lets any text after
        // the entry's name still match.
        return action->text().startsWith(QLineEdit::tr(entry));
    };
    for (QAction* action : menu->actions()) {
        if (is(action, "&Paste")) {
            // The entry's own connection to the box is cut first, or the plain paste would run as
            // well.
            disconnect(action, nullptr, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteTyped(QClipboard::Clipboard); });
        } else if (typingOnly_ && !action->isSeparator() && !is(action, "&Copy") && !is(action, "Select All")) {
            action->setEnabled(false);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EditBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the system keeps one (X11).
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        // The selection is dropped first, so the paste goes in at the caret instead of replacing
        // the selected text.
        deselect();
        pasteTyped(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditBox::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    if (text.isNull() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Dropped text is typed where it was let go; the drag's own caret goes.
    QDragLeaveEvent leave;
    // A made-up leave event removes the drop caret that QLineEdit draws during a drag, before the
    // caret moves to the drop point.
    QLineEdit::dragLeaveEvent(&leave);
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    // Reporting a copy keeps a moving drag's source from deleting its text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    typeText(text);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition goes on as the input method says; what it commits is typed.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    typeText(event->commitString());
    event->accept();
}

void EditBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (onGotFocus)
        onGotFocus();
}
