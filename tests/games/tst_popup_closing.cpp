#include "game_fixtures.h"
#include "test_case.h"

#include "games/fastfinger/snap.h"
#include "games/guess-what/guessing.h"
#include "games/hangman/hangman_screen.h"
#include "games/jigsaw/jigsaw_screen.h"
#include "games/matchmaker/memory.h"
#include "games/millionaire/millionaire_screen.h"
#include "games/three-in-a-row/connections.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QtTest>

namespace {

enum class ClosePath { Mouse, Enter, Space, Escape, FrameClose, HeldEnter, HeldEnterFlagged };

// The rows of the pop-ups shown in the course of a game, beside the games' numbers for their
// end-of-game pop-ups.
constexpr int pointsPopup = 101;
constexpr int turnPopup = 102;

// A key pressed and released on the control that has the focus, as the window system hands
// it over (Enter with its text, as a keyboard sends it).
void pressKey(QWidget* w, int key)
{
    const QString text = key == Qt::Key_Return  ? QStringLiteral("\r")
                         : key == Qt::Key_Space ? QStringLiteral(" ")
                                                : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// The user's answer to the result pop-up that is up, by `path`. A path that does not close it
// leaves it up (checked), and the user then clicks its button.
void closePopupBy(GameTestApp& t, ClosePath path, bool& stayedOpen, HeldKey& held)
{
    t.modal.then([path, &stayedOpen, &held] {
        Popup* popup = visiblePopup();
        QVERIFY(popup);
        QApplication::setActiveWindow(popup);
        QPushButton* button = popup->Command1;
        button->setFocus();
        switch (path) {
            case ClosePath::Mouse:
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            case ClosePath::Enter:
                pressKey(button, Qt::Key_Return);
                break;
            case ClosePath::Space:
                pressKey(button, Qt::Key_Space);
                break;
            case ClosePath::Escape:
                pressKey(button, Qt::Key_Escape);
                break;
            case ClosePath::FrameClose:
                popup->close();
                break;
            case ClosePath::HeldEnter:
            case ClosePath::HeldEnterFlagged:
                held.press();  // its repeats come once the game has gone on
                break;
        }
        stayedOpen = popup->isVisible();
        if (stayedOpen)
            button->click();
    });
}

// Each game played to a result pop-up by the shortest way: the end of the game in all seven,
// and the pop-ups in the course of a game (Fastfinger's points, Matchmaker's turns); true
// where the screen is then idle, false where the game goes on.
struct Ending {
    int game;
    std::function<void(GameTestApp&)> setUp;
    std::function<void(GameTestApp&, Form&)> playToTheEnd;
    bool idleAfter;
};

void twoPlayers(GameTestApp& t)
{
    startReadyToPlay(t, true);
    writeBoardPictures(t);
}

// "Incomincia" in Matchmaker with box b holding value b: boxes b and b + 9 are a pair.
void startInOrder(GameTestApp& t, Memory& m)
{
    for (int b = 0; b < 18; ++b)
        t.random.script.push_back(drawing(b, 18));
    m.Command1->click();
}

// "Incomincia" in Fastfinger with word w on the left.
void startWithWord(GameTestApp& t, Snap& s, int w)
{
    t.random.script.push_back(drawing(w, 9));
    s.Command1->click();
}

void randomTopics(GameTestApp& t)
{
    t.start();
    writeTwoFruitTopics(t);
}

const Ending& ending(int row)
{
    static const std::map<int, Ending> endings{
        {pointsPopup,
         {Game::Fastfinger, twoPlayers,
          [](GameTestApp& t, Form& f) {
              auto& s = static_cast<Snap&>(f);
              startWithWord(t, s, 4);
              QTest::keyClick(&s, Qt::Key_A);  // no match: the pot goes to Bruno
          },
          false}},
        {turnPopup,
         {Game::Matchmaker, twoPlayers,
          [](GameTestApp& t, Form& f) {
              auto& m = static_cast<Memory&>(f);
              startInOrder(t, m);
              QTest::mouseClick(m.PictureBox[0], Qt::LeftButton);
              QTest::mouseClick(m.PictureBox[1], Qt::LeftButton);  // a miss
              t.clock.advance(1700);
          },
          false}},
        {Game::Fastfinger,
         {Game::Fastfinger, twoPlayers,
          [](GameTestApp& t, Form& f) {
              auto& s = static_cast<Snap&>(f);
              startWithWord(t, s, 4);
              t.state().scoreA = t.state().scoreB = 0;
              t.state().pot = 50;
              t.clock.advance(t.state().speedInterval);  // nobody can win
          },
          true}},
        {Game::Matchmaker,
         {Game::Matchmaker, twoPlayers,
          [](GameTestApp& t, Form& f) {
              auto& m = static_cast<Memory&>(f);
              startInOrder(t, m);
              t.state().scoreA = 8;  // the last pair to find
              QTest::mouseClick(m.PictureBox[0], Qt::LeftButton);
              QTest::mouseClick(m.PictureBox[9], Qt::LeftButton);
              t.clock.advance(1700 + 20);
          },
          true}},
        {Game::ThreeInARow,
         {Game::ThreeInARow, twoPlayers,
          [](GameTestApp& t, Form& f) {
              auto& c = static_cast<Connections&>(f);
              for (int s = 0; s < 9; ++s)
                  t.random.script.push_back(drawing(s, 9));
              for (int i = 0; i < 9; ++i)
                  t.random.script.push_back(drawing(8 - i, 9));
              c.Command1->click();
              for (int square : {0, 3, 1, 4, 2}) {  // the first player's top row
                  QTest::mouseClick(c.WordBox[8 - square], Qt::LeftButton);
                  t.clock.advance(1800);
              }
              t.clock.advance(1000);
          },
          true}},
        {Game::GuessWhat,
         {Game::GuessWhat, twoPlayers,
          [](GameTestApp& t, Form& f) {
              auto& g = static_cast<Guessing&>(f);
              for (int w = 0; w < 9; ++w)
                  t.random.script.push_back(drawing(w, 9));
              g.Command1->click();
              t.state().scoreA = 8;                                 // one point from the end
              QTest::keyClicks(g.TextBox, QStringLiteral("mela"));  // Anna's turn: "la mela"
              QTest::keyClick(g.TextBox, Qt::Key_Return);
              t.clock.advance(1800 + 1200);
          },
          true}},
        {Game::Millionaire,
         {Game::Millionaire, randomTopics,
          [](GameTestApp& t, Form& f) {
              auto& m = static_cast<MillionaireScreen&>(f);
              t.random.script.push_back(drawing(1, 78));
              for (int n = 0; n < 4; ++n)
                  t.random.script.push_back(drawing(n, 9));
              for (int n = 0; n < 4; ++n)
                  t.random.script.push_back(drawing(n, 4));
              m.Command1->click();
              t.clock.advance(3 * m.TimerDisplay.interval());
              QTest::mouseClick(m.AnswerBox[1], Qt::LeftButton);  // wrong
              t.clock.advance(1200 + 1500 + 2000);
          },
          true}},
        {Game::Hangman,
         {Game::Hangman, randomTopics,
          [](GameTestApp& t, Form& f) {
              auto& h = static_cast<HangmanScreen&>(f);
              t.random.script.push_back(drawing(1, 78));
              t.random.script.push_back(drawing(0, 9));  // la mela
              h.Command1->click();
              for (char c : {'L', 'A', 'M', 'E'}) {
                  QTest::mouseClick(h.Letter[c], Qt::LeftButton);
                  t.clock.advance(900);
              }
              t.clock.advance(1200 + 1800);
          },
          true}},
        {Game::Jigsaw,
         {Game::Jigsaw, randomTopics,
          [](GameTestApp& t, Form& f) {
              auto& j = static_cast<JigsawScreen&>(f);
              const auto scriptPicture = [&t](int topic) {
                  t.random.script.push_back(drawing(topic, 78));
                  t.random.script.push_back(drawing(0, 9));  // la mela
                  t.random.script.push_back(drawing(0, 12));
                  t.random.script.push_back(drawing(3, 12));
              };
              scriptPicture(1);
              j.Command1->click();
              t.clock.advance(101 * 20);
              scriptPicture(2);  // the next picture, after the pop-up
              QTest::keyClicks(j.TextBox, QStringLiteral("mela"));
              j.Command3->click();
              t.clock.advance(1700);
          },
          false}},
    };
    return endings.at(row);
}

}  // namespace

// Every way of closing every result pop-up, in every game: the mouse, Enter and Space close
// it, a held Enter as often as it closes it once; Escape and the frame's close button leave
// it up. Once it has gone the game is where
// its rules put it: idle after the end of a game, or going on.
class PopupClosingTest : public TestCase {
    Q_OBJECT
private slots:
    void aResultPopupClosesByItsButtonOnly_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("path");
        QTest::addColumn<bool>("closes");
        const std::pair<ClosePath, const char*> paths[] = {
            {ClosePath::Mouse, "mouse"},
            {ClosePath::Enter, "Enter"},
            {ClosePath::Space, "Space"},
            {ClosePath::Escape, "Escape"},
            {ClosePath::FrameClose, "close button"},
            {ClosePath::HeldEnter, "held Enter"},
            {ClosePath::HeldEnterFlagged, "held Enter, flagged repeats"}};
        std::vector<std::pair<int, QByteArray>> rows;
        for (const GameInfo& info : gameCatalogue())
            rows.emplace_back(info.number, QByteArray(info.title) + " end");
        rows.emplace_back(pointsPopup, "Fastfinger points");
        rows.emplace_back(turnPopup, "Matchmaker turn");
        for (const auto& [row, rowName] : rows)
            for (const auto& [path, name] : paths)
                QTest::addRow("%s, %s", rowName.constData(), name)
                    << row << int(path) << (path != ClosePath::Escape && path != ClosePath::FrameClose);
    }
    void aResultPopupClosesByItsButtonOnly()
    {
        QFETCH(int, row);
        QFETCH(int, path);
        QFETCH(bool, closes);
        const Ending& e = ending(row);
        GameTestApp t;
        e.setUp(t);
        openGameFromMenu(t, e.game);
        Form& screen = t.app.gameScreen(e.game)->form();
        bool stayedOpen = false;
        HeldKey held(Qt::Key_Return, ClosePath(path) == ClosePath::HeldEnterFlagged);
        closePopupBy(t, ClosePath(path), stayedOpen, held);
        e.playToTheEnd(t, screen);
        if (ClosePath(path) == ClosePath::HeldEnter || ClosePath(path) == ClosePath::HeldEnterFlagged) {
            // Held for two seconds: the repeats reach the screen, which has the keyboard again.
            QApplication::setActiveWindow(&screen);
            held.repeat(40);
            held.release();
        }
        QCOMPARE(t.modal.opened.size(), qsizetype(1));
        QCOMPARE(t.modal.opened.first(), QStringLiteral("Rerozivevo"));
        QCOMPARE(stayedOpen, !closes);
        QVERIFY(!visiblePopup());
        const auto buttons = screen.findChildren<QPushButton*>();
        const auto captioned = [&](const QString& caption) {
            for (QPushButton* b : buttons)
                if (b->text() == caption && b->isVisible())
                    return true;
            return false;
        };
        QCOMPARE(captioned(QStringLiteral("Incomincia")), e.idleAfter);
        QCOMPARE(captioned(QStringLiteral("Stop")), !e.idleAfter);
        QVERIFY(screen.isVisible());
    }
};

QTEST_MAIN(PopupClosingTest)
#include "tst_popup_closing.moc"
