/*
 * Implements the recording and scripted platform doubles, the TestApp that builds a whole program
 * on them, and helpers that act on widgets as a user or the window system would. Each double logs
 * its calls, and the scripted ones take their answers from the front of their deques. The modal
 * runner advances the shared VirtualClock before each scripted step, so timers fire while a modal
 * window waits. TestApp points the state at its temporary folder in the constructor, before
 * start() runs the start-up there.
 */
#include "test_platform.h"

#include "formats/wav.h"

#include "shell/startup.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <stdexcept>

double ScriptedRandom::next()
{
    // Scripted fractions are used once each, front first. After they run out, the fixed-seed
    // mt19937 gives the same fractions in [0,1) on every run.
    if (!script.empty()) {
        const double value = script.front();
        script.pop_front();
        return value;
    }
    return std::generate_canonical<double, 53>(fallback_);
}

void RecordingMessages::show(QWidget*, const QString& text, const QString& title)
{
    shown.push_back({text, title});
    if (whileOpen)
        whileOpen();
}

std::optional<QString> ScriptedFiles::open(QWidget*, const QString& title, const QString& filter,
                                           const QString& firstFolder)
{
    // The call is logged even when nothing is scripted. An empty deque cancels; a scripted nullopt
    // also cancels, but uses up its entry.
    asked.push_back({title, filter, firstFolder});
    if (answers.empty())
        return std::nullopt;
    const bool chosen = answers.front().has_value();
    const QString path = chosen ? *answers.front() : QString();
    answers.pop_front();
    if (!chosen)
        return std::nullopt;
    return path;
}

void ScriptedModalRunner::runUntilHidden(QWidget& window)
{
    opened << window.windowTitle();
    // This counts the reaction wait as one improvisation. With a limit of 3, the runner waits
    // reactionMs, improvises twice, and then treats the window as stuck.
    int improvised = 0;
    // Visibility is checked again after each pass, since a step, or a timer fired by advance, may
    // close the window.
    while (window.isVisible()) {
        if (steps.empty() && improvise && improvised < improvisationLimit) {
            if (improvised++ == 0)
                clock_.advance(reactionMs);
            else
                improvise(window);
            continue;
        }
        if (steps.empty()) {
            const QString title = window.windowTitle();
            if (onStuck)
                onStuck(title);
            else
                QTest::qFail(qPrintable(QStringLiteral("modal window '%1' waits for the user, but the test "
                                                       "scripted no more actions")
                                            .arg(title)),
                             __FILE__, __LINE__);
            // Hiding ends the loop, so the caller's modal wait returns instead of hanging.
            window.hide();
            return;
        }
        Step step = std::move(steps.front());
        steps.pop_front();
        // Advancing the clock before the action lets timers due in the gap fire first, as they
        // would while a user waits.
        clock_.advance(step.afterMs);
        step.action();
    }
}

// The doubles are declared before app, so they are constructed before it.
TestApp::TestApp() : app(Platform{clock, sound, random, beeper, messages, files, urls, modal, exit})
{
    app.state.setFolders(folder.path());
}

TestApp::~TestApp() = default;

QStringList TestApp::soundsPlayed() const
{
    QStringList names;
    for (const QString& p : sound.played)
        names << (p.startsWith(app.state.soundsFolder) ? p.mid(app.state.soundsFolder.size()) : p);
    return names;
}

void TestApp::start()
{
    startProgram(app, folder.path());
}

void pasteWithContextMenu(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    const QPoint at(5, 5);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &menuEvent);
    // Deleting this menu at the end keeps a later findChild from returning a stale one.
    QMenu* menu = box->findChild<QMenu*>();
    if (!menu)
        throw std::runtime_error("no context menu");
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        // "&Paste" is the label with its mnemonic marker; a disabled Paste is passed over.
        return action->text().startsWith(QStringLiteral("&Paste")) && action->isEnabled();
    });
    if (paste == actions.end())
        throw std::runtime_error("no Paste in the context menu");
    (*paste)->trigger();
    menu->close();
    delete menu;
}

void dropText(QWidget* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(5, 5);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // a drop goes to the widget that accepted the drag when it entered
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

void writeWav(const QString& path, int milliseconds)
{
    const int rate = 8000;
    // Mono at 8000 Hz: 50 ms gives 8000*50/1000 = 400 samples. Multiplying before dividing keeps
    // short lengths exact.
    const std::vector<qint16> silence(size_t(rate * milliseconds / 1000), 0);
    writeFile(path, wav::encode16(rate, 1, silence));
}

void writeJpeg(const QString& path, int width, int height)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (!image.save(path, "JPEG"))
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

void writeEffectSounds(const QString& soundsFolder)
{
    for (const char* name : {"Blank.wav", "Music.wav", "success.wav", "laugh.wav", "dingdong.wav", "error.wav",
                             "complete.wav", "uhu.wav", "click.wav"})
        writeWav(soundsFolder + QLatin1String(name));
}

void clickAtPlace(QWidget* control, QPoint at)
{
    QWidget* window = control->window();
    // The position is in window coordinates, so the window decides which widget is hit.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(window, at));
}

QList<QPoint> placesToClick(const QWidget* control)
{
    const QRect r = control->rect();
    // Near a corner, yet clear of the pixel or two that neighbours may share.
    const int insetX = std::max(3, r.width() / 8);
    const int insetY = std::max(3, r.height() / 8);
    const QRect inner = r.adjusted(insetX, insetY, -insetX, -insetY);
    return {r.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()};
}

namespace {

QWidget* keyboardFocus()
{
    // A focused widget that is hidden cannot take keys, so the active modal widget comes next,
    // then the active window.
    if (QWidget* w = QApplication::focusWidget(); w && w->isVisible())
        return w;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

}  // namespace

void HeldKey::send(QEvent::Type type, bool flagged)
{
    QWidget* target = keyboardFocus();
    QVERIFY2(target, "no window has the keyboard");
    // Keys without a modifier produce lowercase letters. Keys not listed here carry empty text.
    const QString text = key_ == Qt::Key_Return || key_ == Qt::Key_Enter ? QStringLiteral("\r")
                         : key_ == Qt::Key_Space                         ? QStringLiteral(" ")
                         : key_ >= Qt::Key_A && key_ <= Qt::Key_Z        ? QString(QChar('a' + (key_ - Qt::Key_A)))
                                                                         : QString();
    QKeyEvent event(type, key_, Qt::NoModifier, text, flagged);
    event.setTimestamp(time_);
    QApplication::sendEvent(target, &event);
}

void HeldKey::press()
{
    // Times in milliseconds as the window system stamps them, far apart for each key held.
    static quint64 clock = 1'000'000;
    // The counter is shared by every HeldKey, so presses of different keys lie 100000 ms apart and
    // never look like one another's repeats.
    clock += 100'000;
    time_ = clock;
    send(QEvent::KeyPress, false);
    // The first repeat is stamped 500 ms after the press, and each later repeat 40 ms after the
    // one before.
    time_ += 500;  // the delay before a key repeats
}

void HeldKey::repeat(int times)
{
    for (int r = 0; r < times; ++r) {
        // A repeat is a release and a press with the same timestamp, marked as autorepeat only
        // when flagged_ is set.
        send(QEvent::KeyRelease, flagged_);
        send(QEvent::KeyPress, flagged_);
        time_ += 40;
    }
}

void HeldKey::release()
{
    // The release carries the time following the last repeat, and is never marked as a repeat.
    send(QEvent::KeyRelease, false);
}
