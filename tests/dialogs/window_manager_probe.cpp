// The dialogs as the program shows them, on the real platform, for window_manager_test.sh: a
// screen with a "Stop" button, then each dialog named on the command line shown modally from
// it, one after the other. It says on standard output what a user would see happen, with the
// places of the buttons the script clicks, in the window's own coordinates.

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "dialogs/popups.h"
#include "shell/app.h"
#include "shell/app_form.h"
#include "shell/screen_geometry.h"
#include "shell/ui.h"
#include "toolkit/controls.h"
#include "toolkit/qt_services.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString centreOf(const QWidget* button)
{
    const QPoint centre = button->mapTo(button->window(), button->rect().center());
    return QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y());
}

// Says when a dialog is minimised, when it is back and when it is drawn, as the program itself
// sees it.
class StateWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            say((window->isMinimized() ? QStringLiteral("minimised ") : QStringLiteral("back ")) +
                window->objectName());
        }
        if (event->type() == QEvent::Expose)
            say(QStringLiteral("drawn ") + watched->objectName());
        return false;
    }
};

// A screen laid out as the menu and the games are: the full-size design on one panel.
class ProbeScreen : public AppForm {
public:
    explicit ProbeScreen(App& app)
        : AppForm(app, Kind::Screen, QStringLiteral("Probe"), screen::widthTw, screen::heightTw, Qt::white)
    {
        Background = makePanel(this, {0, 0, screen::backgroundWidthTw, screen::backgroundHeightTw}, Qt::white);
        Stop = makeButton(Background, QStringLiteral("Stop"), {600, 600, 1455, 615}, ui::buttonColour, {});
        connect(Stop, &QPushButton::clicked, this, [] { say(QStringLiteral("stop clicked")); });
    }
    QWidget* Background;
    QPushButton* Stop;

protected:
    void unload() override { QApplication::quit(); }
    // Where the design lies in the window, each time its size changes.
    void resizeEvent(QResizeEvent* event) override
    {
        AppForm::resizeEvent(event);
        const QRect drawn = Background->geometry();
        say(QStringLiteral("screen %1 %2 design %3 %4 %5 %6")
                .arg(width())
                .arg(height())
                .arg(drawn.x())
                .arg(drawn.y())
                .arg(drawn.width())
                .arg(drawn.height()));
    }
};

// Shows the dialog `name` modally and returns once it has gone.
bool showDialog(App& app, const QString& name, StateWatch& watch)
{
    const auto watched = [&](QWidget& dialog) {
        dialog.setObjectName(name);
        dialog.installEventFilter(&watch);
        dialog.winId();
        dialog.windowHandle()->setObjectName(name);
        dialog.windowHandle()->installEventFilter(&watch);
    };
    if (name == QLatin1String("WinGame")) {
        WinGame& popup = app.form<WinGame>();
        watched(popup);
        popup.Label1->setText(QStringLiteral("Bravo!"));
        popup.Label2->setText(QStringLiteral("Anna"));
        say(QStringLiteral("ok WinGame ") + centreOf(popup.Command1));
        popup.showModal();
    } else if (name == QLatin1String("Options")) {
        Options& options = app.form<Options>();
        watched(options);
        say(QStringLiteral("ok Options ") + centreOf(options.Command1));
        options.ask();
    } else if (name == QLatin1String("GetNames")) {
        app.state.currentGame = 2;
        app.state.playerNameA = QStringLiteral("Anna");
        app.state.twoPlayers = false;  // against the computer: "OK" is ready at once
        GetNames& names = app.form<GetNames>();
        watched(names);
        say(QStringLiteral("ok GetNames ") + centreOf(names.Command1));
        names.ask();
    } else {
        return false;
    }
    say(QStringLiteral("closed ") + name);
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QtServices services;
    App app(Platform{services.clock, services.sound, services.random, services.beeper, services.messages,
                     services.files, services.urls, services.modal, services.exit});
    StateWatch watch;
    ProbeScreen screen(app);
    screen.show();
    say(QStringLiteral("stop ") + centreOf(screen.Stop));
    const QStringList dialogs = application.arguments().mid(1);
    QTimer::singleShot(0, &screen, [&] {
        for (const QString& name : dialogs) {
            if (!showDialog(app, name, watch)) {
                say(QStringLiteral("no dialog ") + name);
                QApplication::exit(2);
                return;
            }
        }
        say(QStringLiteral("all closed"));
    });
    return application.exec();
}
