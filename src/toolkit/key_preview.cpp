#include "key_preview.h"

#include "form.h"

#include <QApplication>
#include <QKeyEvent>

KeyPreview::KeyPreview()
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (resending_ || event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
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
