/*
 * Drives the frame that the topic games share through a scripted test app: visits from the menu,
 * the player and topic dialogs, the word review, window states and scaling. Dialog answers are
 * queued with t.modal.then before the click that opens the dialog, and they answer the dialogs in
 * the order they were queued. t.clock.advance fires the frame's timers, such as Timer3, which
 * sends a screen back to the menu. Most tests run once for each topic game in the catalogue.
 * OnePlayerScreen and PlainTopicGame are registered in place of Hangman and Matchmaker where a
 * test needs a one-player game or a bare frame.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "games/fastfinger/fastfinger_rules.h"
#include "games/fastfinger/snap.h"
#include "games/frame/topic_game_frame.h"
#include "games/frame/word_media.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "toolkit/twips.h"
#include "vocabulary/get_words.h"

#include <QRadioButton>
#include <QWindow>
#include <QtTest>

namespace {

// The user fills in the player setup for two players (with keys where the game asks for
// them) and confirms.
void confirmTwoPlayers(TestApp& t)
{
    GetNames& names = t.app.form<GetNames>();
    names.Option2->click();
    names.TextBox[0]->setText(QStringLiteral("Anna"));
    names.TextBox[1]->setText(QStringLiteral("Bruno"));
    // The key boxes are filled only when shown, so the helper serves games with and without keys.
    // 'A' and 'L' are the keys the key test expects to find stored afterwards.
    if (names.TextBox[2]->isVisible()) {
        names.TextBox[2]->setText(QStringLiteral("A"));
        names.TextBox[3]->setText(QStringLiteral("L"));
    }
    // Command1 confirms the setup, so it must come after every box is filled.
    names.Command1->click();
}

void chooseFruit(TestApp& t)
{
    GetWords& chooser = t.app.form<GetWords>();
    // Row 1 of the chooser is the fruit topic that writeFruitTopic provides; after it, tests find
    // "la mela" as the first word.
    QTest::mouseClick(chooser.FileTitle[1], Qt::LeftButton);
    chooser.Command1->click();
}

TopicGameFrame& frame(TestApp& t, int game)
{
    // The cast is unchecked, so callers pass only games whose form is a TopicGameFrame, as every
    // row from addTopicGameRows is.
    return static_cast<TopicGameFrame&>(t.app.gameScreen(game)->form());
}

// Every frame test runs once per topic game.
void addTopicGameRows()
{
    // The caller adds the int "game" column first. Each catalogue entry marked as a topic game
    // gets one row, named by its title.
    for (const GameInfo& game : gameCatalogue())
        if (game.topicGame)
            QTest::newRow(game.title) << game.number;
}

// A one-player game as far as the frame is concerned: it draws its own topics.
class OnePlayerScreen : public GameScreenBase {
public:
    // Short 20 ms timers keep the clock advances needed to reach the start-up and the menu return
    // small.
    explicit OnePlayerScreen(App& app)
        : GameScreenBase(app, {.game = Game::Hangman,
                               .colour = Qt::white,
                               .backgroundHeightTw = 10305,
                               .startRelayMs = 20,
                               .menuReturnMs = 20})
    {
        // The relay stops on its first tick, so this screen's start-up does nothing more than end.
        startRelay.setOnTick([this] { startRelay.stop(); });
    }
};

// The barest topic game: the frame and nothing of its own.
class PlainTopicGame : public TopicGameFrame {
public:
    // The button places are in twips on the design, and the two strings are the review button's
    // "next" and "finish" tooltips.
    explicit PlainTopicGame(App& app)
        : TopicGameFrame(app,
                         {.game = Game::Matchmaker,
                          .colour = Qt::white,
                          .backgroundHeightTw = 10305,
                          .startRelayMs = 20,
                          .menuReturnMs = 20},
                         {.changePlayers = {2340, 8400},
                          .changeWords = {5610, 8400},
                          .options = {8880, 8400},
                          .notes = {2340, 9240},
                          .seeWords = {5610, 9240},
                          .menu = {8880, 9240},
                          .start = {6090, 7200},
                          .stop = {6090, 8880},
                          .next = {6090, 6600},
                          .again = {6090, 7920}},
                         {QStringLiteral("Next"), QStringLiteral("Finish")})
    {
        // A label and an empty label serve as the review's word and picture, giving the frame
        // somewhere to show the review without game content of its own.
        setReviewControls(makeLabel(Background, {}, {0, 0, 3000, 500}), makeLabel(Background, {}, {0, 0, 0, 0}));
    }
    // Stopping returns the frame to its idle buttons and hides Command2, the button shown while a
    // game or review runs.
    void stopGame() override
    {
        showIdleButtons(true);
        Command2->hide();
    }

protected:
    // The review needs nothing game-specific here, so entering it adds nothing to what the frame
    // does.
    void enterReview() override {}
};

}  // namespace

class FrameTest : public TestCase {
    Q_OBJECT
private slots:
    // Fastfinger puts the focus on "Incomincia" once a common dialog has closed; the other
    // topic games leave it on the button that opened the dialog.
    void theFocusAfterTheCommonDialogsIsEachGamesOwn_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onStart");
        // Buttons 3, 4, 5 and 7 each open a common dialog. Each one gets a Fastfinger row,
        // expecting the focus on Command1, and a Matchmaker row, expecting it on the opener.
        for (int button : {3, 4, 5, 7}) {
            QTest::addRow("Fastfinger, Command%d", button) << int(Game::Fastfinger) << button << true;
            QTest::addRow("Matchmaker, Command%d", button) << int(Game::Matchmaker) << button << false;
        }
    }
    void theFocusAfterTheCommonDialogsIsEachGamesOwn()
    {
        QFETCH(int, game);
        QFETCH(int, button);
        QFETCH(bool, onStart);
        GameTestApp t;
        startReadyToPlay(t, true);
        writeBoardPictures(t);
        openGameFromMenu(t, game);
        auto& screen = static_cast<TopicGameFrame&>(t.app.gameScreen(game)->form());
        QApplication::setActiveWindow(&screen);
        const QMap<int, QPushButton*> buttons{
            {3, screen.Command3}, {4, screen.Command4}, {5, screen.Command5}, {7, screen.Command7}};
        // The opener gets the focus first, so the check afterwards tells "left on the opener"
        // apart from "moved to Command1".
        QPushButton* opener = buttons[button];
        opener->setFocus();
        // The user closes the dialog, whichever it is.
        t.modal.then([&] {
            // Hiding every other visible top-level window closes the dialog without the step
            // knowing which form it is.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != &screen)
                    w->hide();
        });
        opener->click();
        // Exactly one dialog must open for each button, or the focus check would judge the wrong
        // close.
        QCOMPARE(t.modal.opened.size(), qsizetype(1));
        QCOMPARE(screen.focusWidget(), onStart ? screen.Command1 : opener);
    }

    void firstVisitAsksForPlayersThenTopicAndTheSecondForNeither_data()
    {
        QTest::addColumn<int>("game");
        addTopicGameRows();
    }
    void firstVisitAsksForPlayersThenTopicAndTheSecondForNeither()
    {
        QFETCH(int, game);
        GameTestApp t;
        t.start();
        writeFruitTopic(t);
        // Two steps for two dialogs: the player setup opens first and the topic chooser second.
        t.modal.then([&] { confirmTwoPlayers(t); });
        t.modal.then([&] { chooseFruit(t); });
        openGameFromMenu(t, game);
        QCOMPARE(t.modal.opened, (QStringList{"Giocatori", "I temi"}));
        QCOMPARE(t.state().words[0], QStringLiteral("la mela"));
        TopicGameFrame& f = frame(t, game);
        QVERIFY(f.isVisible());
        QVERIFY(!t.app.form<MenuForm>().isVisible());
        QVERIFY(f.Command1->isVisible());

        // Command8 goes back to the menu, which also clears the current game to 0.
        f.Command8->click();
        QVERIFY(t.app.form<MenuForm>().isVisible());
        QCOMPARE(t.state().currentGame, 0);
        // Clearing the record makes the second visit's check count only dialogs that visit opens.
        t.modal.opened.clear();
        openGameFromMenu(t, game);
        QVERIFY(t.modal.opened.isEmpty());
        QVERIFY(f.isVisible());
    }

    void theButtonsOfTheLastVisitWaitForTheStartUp_data()
    {
        QTest::addColumn<int>("game");
        addTopicGameRows();
    }
    void theButtonsOfTheLastVisitWaitForTheStartUp()
    {
        QFETCH(int, game);
        GameTestApp t;
        startReadyToPlay(t);
        openGameFromMenu(t, game);
        TopicGameFrame& f = frame(t, game);
        f.Command8->click();
        t.state().words[0].clear();               // as a one-player game leaves it: the next visit asks for a topic
        t.state().scoreA = t.state().scoreB = 0;  // and as the last game left the scores

        // Back at once: the idle buttons of the last visit show during the half second before
        // the start-up sequence, but a click on them does nothing yet.
        t.app.form<MenuForm>().SelectGame[game - 1]->click();
        // 300 ms is still inside the half second before the start-up sequence runs.
        t.clock.advance(300);
        QVERIFY(f.Command8->isVisible() && f.Command1->isVisible());
        // Clicks on the menu button and the start button are ignored: the screen stays up, and
        // Command2 does not appear, so no game started.
        QTest::mouseClick(f.Command8, Qt::LeftButton);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QVERIFY(f.isVisible());
        QVERIFY(!f.Command2->isVisible());

        t.modal.then([&] { chooseFruit(t); });
        // Another 300 ms brings the total to 600, past the start-up. Because the topic was
        // cleared, the start-up opens the chooser.
        t.clock.advance(300);
        // Only the chooser opens, because the players from the last visit are still stored.
        QCOMPARE(t.modal.opened, QStringList{"I temi"});
        QVERIFY(f.Command1->isEnabled());
        QVERIFY(f.Command8->isEnabled());
    }

    void aGameWithKeysAsksForThemWhenOnlyNamesAreStored()
    {
        GameTestApp t;
        t.start();
        writeFruitTopic(t);
        loadFruitTopic(t);
        // Zero keys with stored names: Fastfinger needs keys, so its visit must open the player
        // setup once.
        setTwoPlayers(t.state(), 0, 0);  // as a game without keys leaves them
        t.modal.then([&] { confirmTwoPlayers(t); });
        openGameFromMenu(t, Game::Fastfinger);
        // The topic is already loaded, so the player setup is the only dialog.
        QCOMPARE(t.modal.opened.size(), 1);
        QCOMPARE(t.state().playerKeyA, int('A'));
        QCOMPARE(t.state().playerKeyB, int('L'));
    }

    void cancelledTopicReturnsToTheMenuWhoseNotesShowThatGame_data()
    {
        QTest::addColumn<int>("game");
        addTopicGameRows();
    }
    void cancelledTopicReturnsToTheMenuWhoseNotesShowThatGame()
    {
        QFETCH(int, game);
        GameTestApp t;
        t.start();
        writeFruitTopic(t);
        setTwoPlayers(t.state());
        t.clock.advance(1000);  // music on
        t.sound.played.clear();
        // Command2 of the chooser cancels it, so the visit is left without a topic.
        t.modal.then([&] { t.app.form<GetWords>().Command2->click(); });
        openGameFromMenu(t, game);
        MenuForm& menu = t.app.form<MenuForm>();
        QVERIFY(menu.isVisible());
        QVERIFY(!frame(t, game).isVisible());
        // The current game stays set after the cancel, which is why the menu's notes open on that
        // game's help page.
        QCOMPARE(t.state().currentGame, game);
        t.clock.advance(20);  // the music comes back
        QCOMPARE(t.soundsPlayed(), (QStringList{"Blank.wav", "Music.wav"}));

        // Starts at -1 so that a help form which never opens fails the comparison.
        int page = -1;
        t.modal.then([&] {
            page = t.app.form<HelpForm>().helpPage;
            t.app.form<HelpForm>().ComClose->click();
        });
        menu.Command4->click();
        QCOMPARE(page, gameInfo(game).helpPage);
    }

    void cancelledPlayerSetupWithoutPlayersReturnsToTheMenu_data()
    {
        QTest::addColumn<int>("game");
        addTopicGameRows();
    }
    void cancelledPlayerSetupWithoutPlayersReturnsToTheMenu()
    {
        QFETCH(int, game);
        GameTestApp t;
        t.start();
        writeFruitTopic(t);
        t.modal.then([&] { t.app.form<GetNames>().Command2->click(); });
        openGameFromMenu(t, game);
        TopicGameFrame& f = frame(t, game);
        // No players and a cancelled setup: the screen shows briefly and leaves on its Timer3.
        QVERIFY(t.state().setupCancelled);
        // One millisecond short of Timer3's interval the screen is still shown; the next
        // millisecond sends it away.
        t.clock.advance(f.Timer3.interval() - 1);
        QVERIFY(f.isVisible());
        t.clock.advance(1);  // the game's Timer3
        QVERIFY(t.app.form<MenuForm>().isVisible());
        QVERIFY(!f.isVisible());
        QCOMPARE(t.modal.opened.size(), 1);  // no topic chooser
        QCOMPARE(t.state().currentGame, 0);
    }

    void changePlayersCancelledWithoutPlayersLeavesTheIdleScreenForTheMenu()
    {
        GameTestApp t;
        startReadyToPlay(t);
        openGameFromMenu(t, Game::Fastfinger);
        TopicGameFrame& f = frame(t, Game::Fastfinger);
        t.modal.then([&] {
            GetNames& names = t.app.form<GetNames>();
            names.TextBox[0]->clear();
            names.Command2->click();
        });
        // With the second key cleared, the stored players no longer suit Fastfinger. Cancelling
        // the setup with a blank first name therefore leaves no usable players.
        t.state().playerKeyB = 0;  // no longer usable here
        f.Command3->click();
        // Timer3 takes the idle screen back to the menu once its interval has passed.
        t.clock.advance(f.Timer3.interval());
        QVERIFY(!f.isVisible());
        QVERIFY(t.app.form<MenuForm>().isVisible());
    }

    void nothingOpensWhileTheScreenWaitsToGo_data()
    {
        QTest::addColumn<int>("game");
        addTopicGameRows();
    }
    void nothingOpensWhileTheScreenWaitsToGo()
    {
        QFETCH(int, game);
        GameTestApp t;
        startReadyToPlay(t);
        openGameFromMenu(t, game);
        TopicGameFrame& f = frame(t, game);
        // With no names stored, cancelling the setup leaves the screen waiting on Timer3 to go.
        t.state().playerNameA.clear();  // as if the players had been changed to nobody
        t.state().playerNameB.clear();
        auto cancelWithoutPlayers = [&] { t.app.form<GetNames>().Command2->click(); };
        t.modal.then(cancelWithoutPlayers);
        f.Command3->click();
        QCOMPARE(t.modal.opened.size(), 1);

        // A second click before the screen has gone opens nothing that could outlive it.
        t.modal.then(cancelWithoutPlayers);
        // The second click goes through a real mouse event, as a user's would. The count stays at
        // 1 because nothing opens.
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QCOMPARE(t.modal.opened.size(), 1);
        // The unused step is dropped so it cannot answer a dialog of the next visit.
        t.modal.steps.clear();
        t.clock.advance(f.Timer3.interval());
        QVERIFY(!f.isVisible());
        // Timer3 ends disabled once it has fired, so it cannot act on the next visit.
        QVERIFY(!f.Timer3.enabled());

        // The next visit takes clicks again once its start-up has run.
        t.modal.then([&] { confirmTwoPlayers(t); });
        // A fresh visit with players confirmed must accept Command3 again.
        openGameFromMenu(t, game);
        QVERIFY(f.isVisible());
        QVERIFY(f.Command3->isEnabled());
    }

    void failedUserFileReturnsToTheMenu_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("atStartUp");
        for (const GameInfo& game : gameCatalogue()) {
            if (!game.topicGame)
                continue;
            QTest::addRow("%s, during the start-up", game.title) << game.number << true;
            QTest::addRow("%s, after Cambia le parole", game.title) << game.number << false;
        }
    }
    void failedUserFileReturnsToTheMenu()
    {
        QFETCH(int, game);
        QFETCH(bool, atStartUp);
        GameTestApp t;
        t.start();
        writeFruitTopic(t);
        setTwoPlayers(t.state());
        // A user word file of eight lines, one word each.
        writeFile(t.path("mine/eight.txt"), "a\nb\nc\nd\ne\nf\ng\nh\n");
        auto chooseTheFile = [&] {
            // The file dialog's answer is queued before the chooser's step, which picks the row
            // for another file and confirms.
            t.files.answers.push_back(t.path("mine/eight.txt"));
            t.modal.then([&] {
                GetWords& chooser = t.app.form<GetWords>();
                QTest::mouseClick(chooser.FileTitle[otherFileIndex], Qt::LeftButton);
                chooser.Command1->click();
            });
        };
        // Two routes to the same file: during the visit's start-up, or through Command4 on a
        // screen already running with the fruit topic.
        if (atStartUp) {
            chooseTheFile();
            openGameFromMenu(t, game);
        } else {
            loadFruitTopic(t);
            openGameFromMenu(t, game);
            QVERIFY(frame(t, game).isVisible());
            chooseTheFile();
            frame(t, game).Command4->click();
        }
        // Either way the user sees one message, the topic is emptied, and the screen gives way to
        // the menu with no current game.
        QCOMPARE(t.messages.shown.size(), size_t(1));
        QVERIFY(t.state().words[0].isEmpty());
        QVERIFY(t.app.form<MenuForm>().isVisible());
        QVERIFY(!frame(t, game).isVisible());
        QCOMPARE(t.state().currentGame, 0);
    }

    void reviewShowsTheNineWordsAndEndsInTheIdleState_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("nextTip");
        QTest::addColumn<QString>("finishTip");
        QTest::newRow("Fastfinger") << int(Game::Fastfinger) << "Next"
                                    << "Finish";
        QTest::newRow("Matchmaker") << int(Game::Matchmaker) << "Next"
                                    << "Finish";
        QTest::newRow("Three in a Row") << int(Game::ThreeInARow) << "Next"
                                        << "Finish";
        QTest::newRow("Guess What!") << int(Game::GuessWhat) << " Next "
                                     << " Finish ";
    }
    void reviewShowsTheNineWordsAndEndsInTheIdleState()
    {
        QFETCH(int, game);
        QFETCH(QString, nextTip);
        QFETCH(QString, finishTip);
        GameTestApp t;
        startReadyToPlay(t);
        t.state().soundEffects = false;  // pronunciations play all the same
        openGameFromMenu(t, game);
        TopicGameFrame& f = frame(t, game);
        t.sound.played.clear();
        // Command6 starts the review, which swaps the start button for Command2.
        f.Command6->click();
        QVERIFY(!f.Command1->isVisible());
        QVERIFY(f.Command2->isVisible());
        // Each step checks the word index, the word and its pronunciation, frutta1/frutta1
        // followed by the word's number.
        for (int w = 0; w < 9; ++w) {
            QCOMPARE(f.wordIndex, w);
            QCOMPARE(f.reviewWord()->text(), fruitWords[w]);
            QCOMPARE(t.soundsPlayed().last(), QStringLiteral("frutta1/frutta1%1.wav").arg(w));
            // pictures 100 + 10w pixels wide, centred in the 3780 x 2730 frame
            const QRect r = twips::rect(f.reviewPicture());
            // At the design scale one pixel is 15 twips. Word 0's picture is 100 pixels, so 1500
            // twips wide.
            QCOMPARE(r.width(), (100 + 10 * w) * 15);
            // For word 0, x = (3780 - 1500) / 2 = 1140 twips.
            QCOMPARE(r.x(), (3780 - r.width()) / 2);
            // Every picture is 90 pixels tall, so y = (2730 - 1350) / 2 = 690 twips.
            QCOMPARE(r.y(), (2730 - 90 * 15) / 2);
            QCOMPARE(f.Command9->text(), w == 8 ? QStringLiteral("Finisci") : QStringLiteral("Il prossimo"));
            // The tooltip is the game's own. Guess What! pads its words with spaces.
            QCOMPARE(f.Command9->toolTip(), w == 8 ? finishTip : nextTip);
            QCOMPARE(f.focusWidget(), f.Command9);
            if (w < 8)
                f.Command9->click();
        }
        f.againButton->click();  // "Di nuovo"
        // After nine pronunciations, "Di nuovo" plays the last word's sound once more as the
        // tenth.
        QCOMPARE(t.soundsPlayed().mid(9), QStringList{"frutta1/frutta18.wav"});

        f.Command9->click();  // "Finisci"
        QVERIFY(f.Command1->isVisible());
        QVERIFY(!f.Command9->isVisible());
        QCOMPARE(f.Command9->text(), QStringLiteral("Il prossimo"));
        // After "Finisci" the button is back to "Il prossimo" with the spaced " Next " tooltip in
        // every row, whatever tip the game showed during the review.
        QCOMPARE(f.Command9->toolTip(), QStringLiteral(" Next "));
    }

    void reviewOfAUserTopicPlaysTheFilesBesideTheWordFile_data()
    {
        QTest::addColumn<int>("game");
        addTopicGameRows();
    }
    void reviewOfAUserTopicPlaysTheFilesBesideTheWordFile()
    {
        QFETCH(int, game);
        GameTestApp t;
        t.start();
        AppState& s = t.state();
        setTwoPlayers(s);
        s.userFileLoaded = true;
        s.userFileFolder = t.path("mine/");
        s.topicFolder = QStringLiteral("pets");
        s.wordCount = 9;
        for (int k = 0; k < 9; ++k) {
            s.words[k] = QStringLiteral("word %1").arg(k);
            // Picture and sound numbers 10 to 18 name the files beside the word file:
            // mine/pets10.jpg and so on.
            s.pictureNumber[k] = s.soundNumber[k] = 10 + k;
            writeJpeg(t.path(QStringLiteral("mine/pets%1.jpg").arg(10 + k)));
        }
        // Only the first word's sound is written, and the review starts on that word.
        writeWav(t.path("mine/pets10.wav"));
        openGameFromMenu(t, game);
        frame(t, game).Command6->click();
        // The first word's sound is played by its full path in the user's folder, not from a
        // built-in topic.
        QCOMPARE(t.sound.played, QStringList{t.path("mine/pets10.wav")});
        QVERIFY(!frame(t, game).reviewPicture()->pixmap().isNull());
    }

    void windowStateTravelsBetweenMenuAndGame_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("menuMaximised");
        QTest::addColumn<bool>("gameMaximisedAtReturn");
        for (const int game : {int(Game::Fastfinger), int(Game::Hangman)}) {
            const char* title = gameInfo(game).title;
            QTest::addRow("%s: normal, normal", title) << game << false << false;
            QTest::addRow("%s: maximised, maximised", title) << game << true << true;
            QTest::addRow("%s: maximised, then normal", title) << game << true << false;
            QTest::addRow("%s: normal, then maximised", title) << game << false << true;
        }
    }
    // Hangman is replaced by OnePlayerScreen, so one row set covers a one-player game and
    // Fastfinger covers a topic game.
    void windowStateTravelsBetweenMenuAndGame()
    {
        QFETCH(int, game);
        QFETCH(bool, menuMaximised);
        QFETCH(bool, gameMaximisedAtReturn);
        GameTestApp t;
        t.app.registerGame(Game::Hangman, [](App& a) { return std::make_unique<OnePlayerScreen>(a); });
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        menu.setMaximised(menuMaximised);
        openGameFromMenu(t, game);
        auto& screen = static_cast<GameScreenBase&>(t.app.gameScreen(game)->form());
        // The game opens with the menu's maximised state.
        QCOMPARE(screen.isMaximised(), menuMaximised);
        screen.setMaximised(gameMaximisedAtReturn);
        // The state the game has at return is the one the menu takes back.
        screen.returnToMenu();
        QCOMPARE(menu.isMaximised(), gameMaximisedAtReturn);
    }

    // Full screen (F11) from a maximised or a normal menu, a game, "Il Menu", then Escape: the
    // menu leaves full screen to the window it was before, maximised or not, and so does the
    // game. A window manager that reports full screen alone (it drops "maximised" meanwhile)
    // makes no difference.
    void escapeAfterFullScreenGivesTheEarlierWindowBack_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("managerDropsMaximised");
        QTest::newRow("maximised") << true << false;
        QTest::newRow("maximised, the manager drops it") << true << true;
        QTest::newRow("normal") << false << false;
        QTest::newRow("normal, the manager drops nothing") << false << true;
    }
    // The fullScreen helper presses F11 and, for the "manager drops it" rows, sets the window
    // states to full screen alone before checking full screen took hold.
    void escapeAfterFullScreenGivesTheEarlierWindowBack()
    {
        QFETCH(bool, maximised);
        QFETCH(bool, managerDropsMaximised);
        GameTestApp t;
        t.app.registerGame(Game::Hangman, [](App& a) { return std::make_unique<OnePlayerScreen>(a); });
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        menu.setMaximised(maximised);
        QCoreApplication::processEvents();
        const auto fullScreen = [&](Form& form) {
            QTest::keyClick(form.windowHandle(), Qt::Key_F11);
            QCoreApplication::processEvents();
            if (managerDropsMaximised)
                form.windowHandle()->setWindowStates(Qt::WindowFullScreen);
            QCoreApplication::processEvents();
            QVERIFY(form.windowState() & Qt::WindowFullScreen);
        };
        QApplication::setActiveWindow(&menu);
        fullScreen(menu);
        openGameFromMenu(t, Game::Hangman);
        auto& screen = static_cast<GameScreenBase&>(t.app.gameScreen(Game::Hangman)->form());
        // Full screen set on the menu is carried into the game.
        QVERIFY(screen.windowState() & Qt::WindowFullScreen);
        screen.returnToMenu();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&menu);
        // Escape on the menu ends full screen and must bring back the maximised state chosen
        // before F11.
        QTest::keyClick(menu.windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!(menu.windowState() & Qt::WindowFullScreen));
        QCOMPARE(menu.isMaximised(), maximised);

        // the same from the game: full screen there, then Escape
        openGameFromMenu(t, Game::Hangman);
        // The earlier maximised state also reaches the game on the next visit, before it goes full
        // screen itself.
        QCOMPARE(screen.isMaximised(), maximised);
        QApplication::setActiveWindow(&screen);
        fullScreen(screen);
        QTest::keyClick(screen.windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!(screen.windowState() & Qt::WindowFullScreen));
        QCOMPARE(screen.isMaximised(), maximised);
    }

    // The design is 13935 x 10305 twips, 929 x 687 pixels at 15 twips a pixel. The panel is 9999
    // twips tall, about 667 pixels.
    void backgroundGrowsWithTheWindowAndStaysCentred()
    {
        GameTestApp t;
        startReadyToPlay(t);
        openGameFromMenu(t, Game::Fastfinger);
        TopicGameFrame& f = frame(t, Game::Fastfinger);
        // at the design size the panel fills the inside
        QCOMPARE(twips::rect(&f).size(), QSize(13935, 10305));
        QCOMPARE(f.Background->geometry(), QRect(0, 0, 929, 667));
        // Wider than tall against the design: the width sets the scale (1201 / 929), and the
        // design, 1201 x 888, is centred in the height. The panel's place in it is unchanged.
        f.resize(1201, 901);
        // Scale 1201 / 929 = 1.293: the design is 888 tall, (901 - 888) / 2 gives 6 down, and the
        // panel is 862 tall.
        QCOMPARE(f.Background->geometry(), QRect(0, 6, 1201, 862));
        QCOMPARE(twips::rect(f.Background), QRect(0, 0, 13935, 9999));
        // Taller than wide: the height sets it, twice the design, centred across.
        f.resize(929 * 2 + 101, 687 * 2);
        // 1374 / 687 = 2 is below 1959 / 929 = 2.11, so the height wins. The design is 1858 wide,
        // and (1959 - 1858) / 2 gives 50 across.
        QCOMPARE(twips::scaleOf(&f).factor, 2.0);
        QCOMPARE(f.Background->geometry(), QRect(50, 0, 1858, 1333));
        QCOMPARE(twips::rect(f.Background), QRect(0, 0, 13935, 9999));
        // Smaller than the design, as on a screen with no room for it: drawn smaller, down to
        // half its size and no further.
        f.resize(600, 400);
        // 400 / 687 = 0.582 sets the scale: the design is 541 wide, (600 - 541) / 2 gives 29, and
        // the panel is 388 tall.
        QCOMPARE(twips::scaleOf(&f).factor, 400.0 / 687);
        QCOMPARE(f.Background->geometry(), QRect(29, 0, 541, 388));
        QCOMPARE(twips::rect(f.Background), QRect(0, 0, 13935, 9999));
        // Half of 929 x 687 is 464.5 x 343.5, which rounds up to the smallest size the window
        // allows.
        QCOMPARE(f.minimumSize(), QSize(465, 344));
    }

    void afterAOnePlayerGameTheNextTopicGameAsksForATopicWithNothingSelected_data()
    {
        QTest::addColumn<int>("game");
        addTopicGameRows();
    }
    void afterAOnePlayerGameTheNextTopicGameAsksForATopicWithNothingSelected()
    {
        QFETCH(int, game);
        GameTestApp t;
        t.app.registerGame(Game::Hangman, [](App& a) { return std::make_unique<OnePlayerScreen>(a); });
        startReadyToPlay(t);  // the topic as the one-player game drew it
        // A topic index is set to show that returning from the one-player game resets it to -1.
        t.state().lastTopicIndex = 1;
        openGameFromMenu(t, Game::Hangman);
        auto& hangman = static_cast<OnePlayerScreen&>(t.app.gameScreen(Game::Hangman)->form());
        QVERIFY(hangman.isVisible());
        // The one-player game leaves no topic behind, so the next topic game must ask for one.
        hangman.returnToMenu();
        QVERIFY(t.state().words[0].isEmpty());
        QCOMPARE(t.state().lastTopicIndex, -1);

        // Both start at values the chooser must change: OK disabled and no row selected.
        bool okEnabled = true;
        int selected = 0;
        t.modal.then([&] {
            GetWords& chooser = t.app.form<GetWords>();
            okEnabled = chooser.Command1->isEnabled();
            selected = chooser.selectedIndex;
            chooser.Command2->click();
        });
        openGameFromMenu(t, game);
        QCOMPARE(t.modal.opened, QStringList{"I temi"});
        // With nothing selected, the chooser cannot be confirmed until the user picks a topic.
        QVERIFY(!okEnabled);
        QCOMPARE(selected, -1);
    }

    void aTopicGameKeepsItsTopicForTheNextGame()
    {
        GameTestApp t;
        startReadyToPlay(t);
        openGameFromMenu(t, Game::Fastfinger);
        frame(t, Game::Fastfinger).Command8->click();
        // Leaving a topic game through Command8 keeps the topic for the next game.
        QCOMPARE(t.state().words[0], QStringLiteral("la mela"));
    }

    void optionsOfAnyGameRetimeFastfingerOnlyOnceItIsBuilt_data()
    {
        QTest::addColumn<bool>("fastfingerVisited");
        QTest::newRow("Fastfinger visited before") << true;
        QTest::newRow("Fastfinger never opened") << false;
    }
    void optionsOfAnyGameRetimeFastfingerOnlyOnceItIsBuilt()
    {
        QFETCH(bool, fastfingerVisited);
        GameTestApp t;
        t.app.registerGame(Game::Matchmaker, [](App& a) { return std::make_unique<PlainTopicGame>(a); });
        // Matchmaker is a PlainTopicGame, so only the frame's own options handling runs.
        startReadyToPlay(t, false);
        if (fastfingerVisited) {
            openGameFromMenu(t, Game::Fastfinger);
            frame(t, Game::Fastfinger).Command8->click();
        }
        openGameFromMenu(t, Game::Matchmaker);
        t.modal.then([&] {
            Options& o = t.app.form<Options>();
            o.Option3->click();  // Expert
            o.Command1->click();
        });
        // Command5 opens the options, and the queued step picks Expert and confirms.
        frame(t, Game::Matchmaker).Command5->click();
        QCOMPARE(t.state().difficulty, 3);
        // Changing the options builds no Fastfinger screen that was not built before.
        QCOMPARE(t.app.builtScreen(Game::Fastfinger) != nullptr, fastfingerVisited);

        // Either way, Fastfinger's computer now reacts as an expert.
        auto& snap = static_cast<Snap&>(t.app.gameScreen(Game::Fastfinger)->form());
        // Built before the change or after it, Fastfinger's computer timer is the expert interval
        // for 1500 ms, 525 ms by the rules above.
        QCOMPARE(snap.Timer4.interval(), fastfinger::reactionInterval(1500, 3));
    }

    void closingAGameWindowEndsTheProgram_data()
    {
        QTest::addColumn<int>("game");
        addTopicGameRows();
    }
    void closingAGameWindowEndsTheProgram()
    {
        QFETCH(int, game);
        GameTestApp t;
        startReadyToPlay(t);
        openGameFromMenu(t, game);
        frame(t, game).close();
        // Closing the game window asks the program to exit exactly once.
        QCOMPARE(t.exit.exits, 1);
    }
};

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
