// rz-screenshots: the pictures of the program for its README and metainfo.
//
//   rz-screenshots --data FOLDER --out FOLDER [--scale FACTOR]
//
// FACTOR draws each screen that many times its design size (929 x 687 pixels at 1), as in a
// larger or maximised window; the built-in pictures then come from their copies at twice the
// size.
// Starts the program on the data of a content build (its pictures, words and sounds) the way
// the tests do, on a virtual clock and with silent sound, plays a few moves of every game and
// saves the menu and each game in play as PNG. Each screen is drawn by Qt as on the desktop, so
// run it under an X server (make screenshots starts a virtual one).

#include "game_fixtures.h"

#include "games/fastfinger/snap.h"
#include "games/guess-what/guessing.h"
#include "games/hangman/hangman_screen.h"
#include "games/jigsaw/jigsaw_screen.h"
#include "games/matchmaker/memory.h"
#include "games/millionaire/millionaire_screen.h"
#include "games/three-in-a-row/connections.h"
#include "shell/menu_form.h"
#include "shell/startup.h"
#include "vocabulary/topic_loader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QtTest>

#include <cstdio>
#include <functional>

namespace {

// The program on the real data, with one player, Anna, against the computer.
struct Session {
    explicit Session(const QString& data)
    {
        prepareApplication();
        // A pop-up left waiting has no one to answer it in a screenshot run: it just closes.
        t.modal.onStuck = [](const QString&) {};
        startProgram(t.app, data);
        setOnePlayer(t.state());
    }
    void loadTopic(const QString& title)
    {
        t.state().topicTitle = title;
        ::loadTopic(t.app);
    }
    template <typename Screen>
    Screen& open(int game)
    {
        openGameFromMenu(t, game);
        auto& screen = static_cast<Screen&>(t.app.gameScreen(game)->form());
        // Keys go to the focused control of the active window, as on a desktop.
        QApplication::setActiveWindow(&screen);
        return screen;
    }
    void wait(int ms) { t.clock.advance(ms); }
    // The next random draws, so that the one-player games show different topics.
    void draw(std::initializer_list<double> fractions) { t.random.script.insert(t.random.script.end(), fractions); }
    GameTestApp t;
};

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

QWidget& playMenu(Session& s)
{
    s.wait(12000);  // the cover opens four seconds after the music starts
    return s.t.app.form<MenuForm>();
}

QWidget& playFastfinger(Session& s)
{
    s.loadTopic(QStringLiteral("La frutta (1)"));
    Snap& g = s.open<Snap>(Game::Fastfinger);
    click(g.Command1);
    s.wait(2 * 1500 + 100);  // two changes of pictures
    return g;
}

QWidget& playMatchmaker(Session& s)
{
    s.loadTopic(QStringLiteral("Gli animali domestici"));
    Memory& g = s.open<Memory>(Game::Matchmaker);
    click(g.Command1);
    s.wait(500);
    // Anna turns two boxes over, then the computer takes its turn; one pair is left open.
    for (int box : {0, 1}) {
        click(g.PictureBox[box]);
        s.wait(300);
    }
    s.wait(4000);
    for (int box : {2, 3}) {
        click(g.PictureBox[box]);
        s.wait(300);
    }
    return g;
}

QWidget& playThreeInARow(Session& s)
{
    s.loadTopic(QStringLiteral("La fattoria"));
    Connections& g = s.open<Connections>(Game::ThreeInARow);
    click(g.Command1);
    s.wait(500);
    for (int word : {4, 0}) {
        click(g.WordBox[word]);
        s.wait(6000);  // the flash, then the computer's move and its flash
    }
    return g;
}

QWidget& playGuessWhat(Session& s)
{
    s.loadTopic(QStringLiteral("La frutta (2)"));
    Guessing& g = s.open<Guessing>(Game::GuessWhat);
    click(g.Command1);
    s.wait(500);
    QTest::keyClicks(g.TextBox, QStringLiteral("an"));  // after the article the game wrote
    return g;
}

QWidget& playMillionaire(Session& s)
{
    MillionaireScreen& g = s.open<MillionaireScreen>(Game::Millionaire);
    click(g.Command1);
    s.wait(5000);  // the four choices appear one by one
    return g;
}

QWidget& playHangman(Session& s)
{
    HangmanScreen& g = s.open<HangmanScreen>(Game::Hangman);
    s.draw({drawing(62, 78), drawing(3, 9)});  // "Gli Uccelli": il cigno
    click(g.Command1);
    s.wait(500);
    for (const char letter : {'I', 'O', 'N', 'E', 'S', 'T'}) {
        click(g.Letter[letter]);
        s.wait(900);
    }
    return g;
}

QWidget& playJigsaw(Session& s)
{
    JigsawScreen& g = s.open<JigsawScreen>(Game::Jigsaw);
    s.draw({drawing(10, 78), drawing(2, 9)});  // "Lo zoo (1)": l'elefante
    click(g.Command1);
    s.wait(4000);  // the opening pieces slide open
    // Each wrong answer opens another piece.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClicks(g.TextBox, QStringLiteral("x"));
        QTest::keyClick(g.TextBox, Qt::Key_Return);
        s.wait(5000);
    }
    return g;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Saves the screenshots of the menu and the seven games."));
    cli.addHelpOption();
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Program folder with the content."),
                                        QStringLiteral("folder"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the PNG files."),
                                       QStringLiteral("folder"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Draw each screen this many times its design size."),
                                         QStringLiteral("factor"), QStringLiteral("1"));
    cli.addOptions({dataOption, outOption, scaleOption});
    cli.process(application);
    const QString data = cli.value(dataOption);
    const QString out = cli.value(outOption);
    bool scaleRead = false;
    const double scale = cli.value(scaleOption).toDouble(&scaleRead);
    if (!scaleRead || scale < 1 || scale > 4) {
        std::fprintf(stderr, "rz-screenshots: --scale must be a number from 1 to 4\n");
        return 2;
    }
    if (data.isEmpty() || out.isEmpty() || !QFileInfo(data + QStringLiteral("/Pictures/menu.jpg")).isFile()) {
        std::fprintf(stderr,
                     "rz-screenshots: --data must name a program folder with its pictures, and --out "
                     "the folder for the screenshots\n");
        return 2;
    }
    QDir().mkpath(out);

    const std::pair<const char*, std::function<QWidget&(Session&)>> shots[] = {
        {"menu", playMenu},
        {"fastfinger", playFastfinger},
        {"matchmaker", playMatchmaker},
        {"three-in-a-row", playThreeInARow},
        {"guess-what", playGuessWhat},
        {"millionaire", playMillionaire},
        {"hangman", playHangman},
        {"jigsaw", playJigsaw},
    };
    int failures = 0;
    for (const auto& [name, play] : shots) {
        Session session(data);
        QWidget& screen = play(session);
        screen.resize(int(929 * scale + 0.5), int(687 * scale + 0.5));
        QApplication::processEvents();
        const QImage image = screen.grab().toImage().convertToFormat(QImage::Format_RGB888);
        const QString file = QStringLiteral("%1/%2.png").arg(out, QLatin1String(name));
        if (image.isNull() || !image.save(file, "png", 0)) {
            std::fprintf(stderr, "rz-screenshots: cannot write %s\n", qPrintable(file));
            ++failures;
            continue;
        }
        // Windows the moves opened on the way, and messages: a sign that the moves went astray.
        QStringList shown = session.t.modal.opened;
        for (const auto& message : session.t.messages.shown)
            shown << message.text;
        std::printf("%s  %dx%d  %s\n", qPrintable(file), image.width(), image.height(),
                    qPrintable(shown.join(QStringLiteral("; "))));
    }
    return failures == 0 ? 0 : 1;
}
