#include "game_fixtures.h"
#include "test_case.h"

#include "games/millionaire/millionaire_screen.h"
#include "shell/game_catalogue.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Rules the games keep that a fault could break unseen in their own tests: each is checked
// on the screen, as a user meets it.
class UnwrittenRulesTest : public TestCase {
    Q_OBJECT
private slots:
    // Closing a game's window ends the program, in the one-player games as in the topic games.
    void closingAGameWindowEndsTheProgram_data()
    {
        QTest::addColumn<int>("game");
        for (const GameInfo& info : gameCatalogue())
            QTest::newRow(info.title) << info.number;
    }
    void closingAGameWindowEndsTheProgram()
    {
        QFETCH(int, game);
        GameTestApp t;
        startReadyToPlay(t);
        writeTwoFruitTopics(t);
        openGameFromMenu(t, game);
        Form& screen = t.app.gameScreen(game)->form();
        QVERIFY(screen.isVisible());
        QCOMPARE(t.exit.exits, 0);
        screen.close();
        QCOMPARE(t.exit.exits, 1);
    }

    // Millionaire's answer boxes take their letter size from the answer's length: 22 points
    // up to 18 characters, 20 from 19 to 22, 18 beyond.
    void millionaireAnswerBoxesSizeTheirLettersByLength()
    {
        const QStringList words = {"la abcdefghijklmno",
                                   "la abcdefghijklmnop",
                                   "la abcdefghijklmnopqrs",
                                   "la abcdefghijklmnopqrst",
                                   "la mela",
                                   "la pera",
                                   "la banana",
                                   "l'uva",
                                   "la pesca"};
        const int expected[4] = {22, 20, 20, 18};
        GameTestApp t;
        t.start();
        writeTwoFruitTopics(t, words);
        openGameFromMenu(t, Game::Millionaire);
        auto& m = static_cast<MillionaireScreen&>(t.app.gameScreen(Game::Millionaire)->form());
        // the question: topic 1, its words 0..3, box k showing word 3 - k
        t.random.script.push_back(drawing(1, 78));
        for (int w = 0; w < 4; ++w)
            t.random.script.push_back(drawing(w, 9));
        for (int b : {3, 2, 1, 0})
            t.random.script.push_back(drawing(b, 4));
        m.Command1->click();
        t.clock.advance(3 * m.TimerDisplay.interval());
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(m.AnswerBox[k]->text(), words[3 - k]);
            QCOMPARE(m.AnswerBox[k]->font().pointSize(), expected[3 - k]);
        }
    }
};

QTEST_MAIN(UnwrittenRulesTest)
#include "tst_unwritten_rules.moc"
