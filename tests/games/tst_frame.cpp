#include "game_fixtures.h"

#include "dialogs/get_names.h"
#include "dialogs/options.h"
#include "games/fastfinger/snap.h"
#include "games/frame/word_media.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "shell/twips.h"
#include "vocabulary/get_words.h"

#include <QRadioButton>
#include <QtTest>

namespace {

// The user fills in the player setup for two players with keys and confirms.
void confirmTwoPlayers(TestApp& t)
{
    GetNames& names = t.app.form<GetNames>();
    names.Option2->click();
    names.TextBox[0]->setText(QStringLiteral("Anna"));
    names.TextBox[1]->setText(QStringLiteral("Bruno"));
    if (names.TextBox[2]->isVisible()) {
        names.TextBox[2]->setText(QStringLiteral("A"));
        names.TextBox[3]->setText(QStringLiteral("L"));
    }
    names.Command1->click();
}

void chooseFruit(TestApp& t)
{
    GetWords& chooser = t.app.form<GetWords>();
    QTest::mouseClick(chooser.FileTitle[1], Qt::LeftButton);
    chooser.Command1->click();
}

Snap& snap(TestApp& t)
{
    return static_cast<Snap&>(t.app.gameScreen(Game::Fastfinger)->form());
}

// A one-player game as far as the frame is concerned: it draws its own topics.
class OnePlayerScreen : public GameScreenBase {
public:
    explicit OnePlayerScreen(App& app)
        : GameScreenBase(app, {.game = Game::Hangman,
                               .caption = QStringLiteral("Hangman"),
                               .colour = Qt::white,
                               .backgroundHeightTw = 10305,
                               .startRelayMs = 20,
                               .menuReturnMs = 20})
    {
        startRelay.setOnTick([this] { startRelay.stop(); });
    }

protected:
    bool drawsItsOwnTopics() const override { return true; }
};

}  // namespace

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void firstVisitAsksForPlayersThenTopicAndTheSecondForNeither()
    {
        TestApp t;
        t.start();
        writeFruitTopic(t);
        t.modal.then([&] { confirmTwoPlayers(t); });
        t.modal.then([&] { chooseFruit(t); });
        openGameFromMenu(t, Game::Fastfinger);
        QCOMPARE(t.modal.opened, (QStringList{"Giocatori", "I temi"}));
        QCOMPARE(t.state().words[0], QStringLiteral("la mela"));
        Snap& s = snap(t);
        QVERIFY(s.isVisible());
        QVERIFY(!t.app.form<MenuForm>().isVisible());
        QVERIFY(s.Command1->isVisible());
        QCOMPARE(s.PlayA->text(), QStringLiteral("Anna (A)"));

        s.Command8->click();
        QVERIFY(t.app.form<MenuForm>().isVisible());
        QCOMPARE(t.state().currentGame, 0);
        t.modal.opened.clear();
        openGameFromMenu(t, Game::Fastfinger);
        QVERIFY(t.modal.opened.isEmpty());
        QVERIFY(s.isVisible());
    }

    void fastfingerAsksForKeysWhenOnlyNamesAreStored()
    {
        TestApp t;
        t.start();
        writeFruitTopic(t);
        loadFruitTopic(t);
        setTwoPlayers(t.state(), 0, 0);  // as another game leaves them
        t.modal.then([&] { confirmTwoPlayers(t); });
        openGameFromMenu(t, Game::Fastfinger);
        QCOMPARE(t.modal.opened.size(), 1);
        QCOMPARE(t.state().playerKeyA, int('A'));
        QCOMPARE(t.state().playerKeyB, int('L'));
    }

    void cancelledTopicReturnsToTheMenuWhoseNotesShowThatGame()
    {
        TestApp t;
        t.start();
        writeFruitTopic(t);
        setTwoPlayers(t.state());
        t.clock.advance(1000);  // music on
        t.sound.played.clear();
        t.modal.then([&] { t.app.form<GetWords>().Command2->click(); });
        openGameFromMenu(t, Game::Fastfinger);
        MenuForm& menu = t.app.form<MenuForm>();
        QVERIFY(menu.isVisible());
        QVERIFY(!snap(t).isVisible());
        QCOMPARE(t.state().currentGame, int(Game::Fastfinger));
        t.clock.advance(20);  // the music comes back
        QCOMPARE(t.soundsPlayed(), (QStringList{"Blank.wav", "Music.wav"}));

        int page = -1;
        t.modal.then([&] {
            page = t.app.form<HelpForm>().helpPage;
            t.app.form<HelpForm>().ComClose->click();
        });
        menu.Command4->click();
        QCOMPARE(page, int(Game::Fastfinger));
    }

    void cancelledPlayerSetupWithoutPlayersReturnsToTheMenu()
    {
        TestApp t;
        t.start();
        writeFruitTopic(t);
        t.modal.then([&] { t.app.form<GetNames>().Command2->click(); });
        openGameFromMenu(t, Game::Fastfinger);
        t.clock.advance(20);  // the game's Timer3
        QVERIFY(t.app.form<MenuForm>().isVisible());
        QVERIFY(!snap(t).isVisible());
        QCOMPARE(t.modal.opened.size(), 1);  // no topic chooser
        QCOMPARE(t.state().currentGame, 0);
    }

    void failedUserFileReturnsToTheMenu_data()
    {
        QTest::addColumn<bool>("atStartUp");
        QTest::newRow("during the start-up") << true;
        QTest::newRow("after Cambia le parole") << false;
    }
    void failedUserFileReturnsToTheMenu()
    {
        QFETCH(bool, atStartUp);
        TestApp t;
        t.start();
        writeFruitTopic(t);
        setTwoPlayers(t.state());
        writeFile(t.path("mine/eight.txt"), "a\nb\nc\nd\ne\nf\ng\nh\n");
        auto chooseTheFile = [&] {
            t.files.answers.push_back(t.path("mine/eight.txt"));
            t.modal.then([&] {
                GetWords& chooser = t.app.form<GetWords>();
                QTest::mouseClick(chooser.FileTitle[otherFileIndex], Qt::LeftButton);
                chooser.Command1->click();
            });
        };
        if (atStartUp) {
            chooseTheFile();
            openGameFromMenu(t, Game::Fastfinger);
        } else {
            loadFruitTopic(t);
            openGameFromMenu(t, Game::Fastfinger);
            QVERIFY(snap(t).isVisible());
            chooseTheFile();
            snap(t).Command4->click();
        }
        QCOMPARE(t.messages.shown.size(), size_t(1));
        QVERIFY(t.state().words[0].isEmpty());
        QVERIFY(t.app.form<MenuForm>().isVisible());
        QVERIFY(!snap(t).isVisible());
        QCOMPARE(t.state().currentGame, 0);
    }

    void reviewShowsTheNineWordsAndEndsInTheIdleState()
    {
        TestApp t;
        startReadyToPlay(t);
        t.state().soundEffects = false;  // pronunciations play all the same
        openGameFromMenu(t, Game::Fastfinger);
        Snap& s = snap(t);
        t.sound.played.clear();
        s.Command6->click();
        QVERIFY(!s.Command1->isVisible());
        QVERIFY(s.Command2->isVisible());
        QVERIFY(!s.PictureBox[0]->isVisible());
        QVERIFY(s.PictureBox[2]->isVisible());
        for (int w = 0; w < 9; ++w) {
            QCOMPARE(s.wordIndex, w);
            QCOMPARE(s.WordBox[2]->text(), fruitWords[w]);
            QCOMPARE(t.soundsPlayed().last(), QStringLiteral("frutta1/frutta1%1.wav").arg(w));
            // pictures 100 + 10w pixels wide, centred in the 3780 x 2730 frame
            const QRect r = twips::rect(s.Image1[2]);
            QCOMPARE(r.width(), (100 + 10 * w) * 15);
            QCOMPARE(r.x(), (3780 - r.width()) / 2);
            QCOMPARE(r.y(), (2730 - 90 * 15) / 2);
            QCOMPARE(s.Command9->text(), w == 8 ? QStringLiteral("Finisci") : QStringLiteral("Il prossimo"));
            QCOMPARE(s.Command9->toolTip(), w == 8 ? QStringLiteral("Finish") : QStringLiteral("Next"));
            if (w < 8)
                s.Command9->click();
        }
        // the word label and "Di nuovo" say it again
        QTest::mouseClick(s.WordBox[2], Qt::LeftButton);
        s.Command11->click();
        QCOMPARE(t.soundsPlayed().mid(9), (QStringList{"frutta1/frutta18.wav", "frutta1/frutta18.wav"}));

        s.Command9->click();  // "Finisci"
        QVERIFY(s.Command1->isVisible());
        QVERIFY(!s.Command9->isVisible());
        QCOMPARE(s.Command9->text(), QStringLiteral("Il prossimo"));
        QCOMPARE(s.Command9->toolTip(), QStringLiteral(" Next "));
        QVERIFY(!s.PictureBox[2]->isVisible());
        QVERIFY(s.PictureBox[0]->isVisible());
    }

    void reviewOfAUserTopicPlaysTheFilesBesideTheWordFile()
    {
        TestApp t;
        t.start();
        AppState& s = t.state();
        setTwoPlayers(s);
        s.userFileLoaded = true;
        s.userFileFolder = t.path("mine/");
        s.topicFolder = QStringLiteral("pets");
        s.wordCount = 9;
        for (int k = 0; k < 9; ++k) {
            s.words[k] = QStringLiteral("word %1").arg(k);
            s.pictureNumber[k] = s.soundNumber[k] = 10 + k;
            writeJpeg(t.path(QStringLiteral("mine/pets%1.jpg").arg(10 + k)));
        }
        writeWav(t.path("mine/pets10.wav"));
        openGameFromMenu(t, Game::Fastfinger);
        snap(t).Command6->click();
        QCOMPARE(t.sound.played, QStringList{t.path("mine/pets10.wav")});
        QVERIFY(!snap(t).Image1[2]->pixmap().isNull());
    }

    void windowStateTravelsBetweenMenuAndGame_data()
    {
        QTest::addColumn<bool>("menuMaximised");
        QTest::addColumn<bool>("gameMaximisedAtReturn");
        QTest::newRow("normal, normal") << false << false;
        QTest::newRow("maximised, maximised") << true << true;
        QTest::newRow("maximised, then normal") << true << false;
        QTest::newRow("normal, then maximised") << false << true;
    }
    void windowStateTravelsBetweenMenuAndGame()
    {
        QFETCH(bool, menuMaximised);
        QFETCH(bool, gameMaximisedAtReturn);
        TestApp t;
        startReadyToPlay(t);
        MenuForm& menu = t.app.form<MenuForm>();
        menu.setMaximised(menuMaximised);
        openGameFromMenu(t, Game::Fastfinger);
        Snap& s = snap(t);
        QCOMPARE(s.isMaximised(), menuMaximised);
        s.setMaximised(gameMaximisedAtReturn);
        s.Command8->click();
        QCOMPARE(menu.isMaximised(), gameMaximisedAtReturn);
    }

    void backgroundStaysCentredWhenTheWindowGrows()
    {
        TestApp t;
        startReadyToPlay(t);
        openGameFromMenu(t, Game::Fastfinger);
        Snap& s = snap(t);
        QCOMPARE(twips::rect(s.Background).topLeft(), QPoint(7005 - 7050, 5280 - 5280));
        s.resize(1201, 901);  // 18015 x 13515 twips: halves 9008 (to even) and 6758
        QCOMPARE(twips::rect(s.Background).topLeft(), QPoint(9008 - 7050, 6758 - 5280));
    }

    void afterAOnePlayerGameTheNextTopicGameAsksForATopicWithNothingSelected()
    {
        TestApp t;
        startReadyToPlay(t);  // the topic as the one-player game drew it
        t.state().lastTopicIndex = 1;
        t.app.setGameScreen(Game::Hangman, std::make_unique<OnePlayerScreen>(t.app));
        openGameFromMenu(t, Game::Hangman);
        auto& hangman = static_cast<OnePlayerScreen&>(t.app.gameScreen(Game::Hangman)->form());
        QVERIFY(hangman.isVisible());
        hangman.returnToMenu();
        QVERIFY(t.state().words[0].isEmpty());
        QCOMPARE(t.state().lastTopicIndex, -1);

        bool okEnabled = true;
        int selected = 0;
        t.modal.then([&] {
            GetWords& chooser = t.app.form<GetWords>();
            okEnabled = chooser.Command1->isEnabled();
            selected = chooser.selectedIndex;
            chooser.Command2->click();
        });
        openGameFromMenu(t, Game::Fastfinger);
        QCOMPARE(t.modal.opened, QStringList{"I temi"});
        QVERIFY(!okEnabled);
        QCOMPARE(selected, -1);
    }

    void closingAGameWindowEndsTheProgram()
    {
        TestApp t;
        startReadyToPlay(t);
        openGameFromMenu(t, Game::Fastfinger);
        snap(t).close();
        QCOMPARE(t.exit.exits, 1);
    }

    void wordFontSizeFollowsTheLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<int>("points");
        QTest::newRow("small 18") << 18 << false << 22;
        QTest::newRow("small 19") << 19 << false << 20;
        QTest::newRow("small 22") << 22 << false << 20;
        QTest::newRow("small 23") << 23 << false << 18;
        QTest::newRow("capitals 15") << 15 << true << 22;
        QTest::newRow("capitals 16") << 16 << true << 20;
        QTest::newRow("capitals 20") << 20 << true << 20;
        QTest::newRow("capitals 21") << 21 << true << 16;
    }
    void wordFontSizeFollowsTheLength()
    {
        QFETCH(int, length);
        QFETCH(bool, capitals);
        QFETCH(int, points);
        QCOMPARE(wordFontSize(length, capitals), points);
    }
};

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
