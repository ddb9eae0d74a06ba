#include "key_preview.h"

#include "form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A key that does something when pressed: Enter, Space or a character. Keys that move or
// delete (arrows, Tab, Backspace) repeat as they always do.
bool acts(const QKeyEvent& key)
{
    return isEnter(key.key()) || (key.text().size() == 1 && key.text().at(0).isPrint());
}

// A control that takes the keys as typing, where a held key writes on as it always does.
bool typesText(const QObject* target)
{
    const auto* edit = qobject_cast<const QLineEdit*>(target);
    return edit && !edit->isReadOnly();
}

}  // namespace

KeyPreview::KeyPreview()
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::isRepeat(const QKeyEvent& key)
{
    const int code = key.key();
    // A release and a press at one moment: the window system's repeat, when the key had been
    // down long enough to start repeating, or was repeating already. (A release and a fresh
    // press stamped with one millisecond is a tool typing fast, not a key held.)
    const auto released = releasedAt_.constFind(code);
    const bool sameMoment =
        key.timestamp() != 0 && released != releasedAt_.cend() && released.value() == key.timestamp();
    const bool heldLongEnough = released != releasedAt_.cend() && pressedAt_.contains(code) &&
                                released.value() >= pressedAt_.value(code) + firstRepeatAfterMs;
    const bool repeat = key.isAutoRepeat() || (sameMoment && (heldLongEnough || repeating_.contains(code)));
    pressedAt_.insert(code, key.timestamp());
    if (repeat)
        repeating_.insert(code);
    else
        repeating_.remove(code);
    return repeat;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // A release flagged as a repeat's leaves the key down.
            if (!key->isAutoRepeat())
                releasedAt_.insert(key->key(), key->timestamp());
            return false;
        }
        case QEvent::ApplicationDeactivate:
            // Keys pressed in another program's window are never seen here.
            repeating_.clear();
            return false;
        case QEvent::KeyPress:
            break;
        default:
            return false;
    }
    if (resending_ || !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A press that no control took goes on to each parent in turn; it is judged once, where it
    // starts: at the control that has the focus, or at a window where none has it.
    auto* target = static_cast<QWidget*>(watched);
    const QWidget* focus = QApplication::focusWidget();
    const bool startsHere = target == focus || (target->isWindow() && (!focus || focus->window() != target));
    if (startsHere && isRepeat(*key) && acts(*key) && (isEnter(key->key()) || !typesText(watched)))
        return true;
    return previewCharacter(watched, key);
}

bool KeyPreview::previewCharacter(QObject* watched, QKeyEvent* key)
{
    if (key->text().size() != 1)
        return false;
    auto* target = static_cast<QWidget*>(watched);
    auto* form = qobject_cast<Form*>(target->window());
    if (!form || (target != QApplication::focusWidget() && target != form))
        return false;

    const int code = key->text().at(0).unicode();
    const int passed = form->previewKeyPress(code);
    if (passed == code)
        return false;
    if (passed != 0) {
        QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(passed)));
        resending_ = true;
        QApplication::sendEvent(target, &changed);
        resending_ = false;
    }
    return true;
}
