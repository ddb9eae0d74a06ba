#include "random_user.h"
#include "test_case.h"

#include "shell/menu_form.h"

#include <QtTest>

// A virtual hour of random use per game and seed: whatever is clicked, typed or left alone,
// the program keeps its rules, stops the timers of what it hides and gets back to the menu.
class RandomUseTest : public TestCase {
    Q_OBJECT

private slots:
    void anHourOfRandomUse_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<std::uint32_t>("seed");
        for (int game = 1; game <= 7; ++game)
            for (std::uint32_t seed : {1u, 2u, 3u})
                QTest::addRow("game %d, seed %u", game, seed) << game << seed * 7919u + game;
    }

    void anHourOfRandomUse()
    {
        QFETCH(int, game);
        QFETCH(std::uint32_t, seed);
        GameTestApp t;
        startReadyToPlay(t, seed % 2 == 0);
        writeBoardPictures(t);
        RandomUser user(t, seed);
        user.play(game, 60 * 60'000);
        const RandomUser::Tally& tally = user.tally();
        qInfo("seed %u: %ld steps, %d games finished", seed, tally.steps, tally.gamesFinished);
        QVERIFY2(tally.failure.isEmpty(), qPrintable(tally.failure));
        QVERIFY(t.app.form<MenuForm>().isVisible());
    }
};

QTEST_MAIN(RandomUseTest)
#include "tst_random_use.moc"
