#include "app.h"

#include "form.h"

#include <QApplication>
#include <QKeyEvent>

App::App(const Platform& platform)
    : clock(platform.clock),
      random(platform.random),
      beeper(platform.beeper),
      messages(platform.messages),
      files(platform.files),
      urls(platform.urls),
      modal(platform.modal),
      sound(state, platform.soundOutput),
      exit_(platform.exit)
{
    qApp->installEventFilter(this);
}

App::~App()
{
    qApp->removeEventFilter(this);
    forms_.clear();
    screens_.clear();
}

GameScreen* App::gameScreen(int game)
{
    auto it = screens_.find(game);
    if (it == screens_.end())
        it = screens_.emplace(game, makeGameScreen(*this, game)).first;
    return it->second.get();
}

void App::setGameScreen(int game, std::unique_ptr<GameScreen> screen)
{
    screens_[game] = std::move(screen);
}

void App::report(const QString& message, QWidget* owner)
{
    beeper.beep();
    messages.show(owner, message, QStringLiteral("Rerozivevo"));
}

void App::endProgram()
{
    exit_.exitNow();
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    // Key preview: a form sees each typed character before the control that has the focus.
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
