/*
 * Maps a count of right answers onto the euro amounts of the money ladder and builds the
 * end-of-game texts and sound from that count.
 */
#include "millionaire_rules.h"

#include <QCoreApplication>

namespace millionaire {

namespace {

// Indexed by right answers, 0 to 15, so sixteen entries.
const char* const amounts[questionCount + 1] = {"0",       "100",     "200",     "300",      "500",    "1.000",
                                                "2.000",   "4.000",   "8.000",   "16.000",   "32.000", "64.000",
                                                "125.000", "250.000", "500.000", "1 million"};

}  // namespace

QString winnings(int rightAnswers)
{
    // qBound clamps the index, so -1 gives "0" and 20 gives "1 million".
    return QString::fromLatin1(amounts[qBound(0, rightAnswers, questionCount)]);
}

QString rungCaption(int rung)
{
    // Two leading spaces line single digits up with double ones: rung 5 gives "  5      €500" and
    // rung 15 gives "15      €1 milione".
    const QString number = rung < 10 ? QStringLiteral("  %1").arg(rung) : QString::number(rung);
    const QString amount = rung == questionCount ? QStringLiteral("1 milione") : winnings(rung);
    return number + QStringLiteral("      €") + amount;
}

// Below eight right answers the headline stays empty. For example, 10 right gives "Non c'è male !"
// and "Hai vinto €32.000.", with uhu.wav as the sound.
GameEnding ending(int rightAnswers)
{
    GameEnding e;
    e.effect = QStringLiteral("uhu.wav");
    if (rightAnswers == questionCount) {
        e.headline = QStringLiteral("Bravo !");
        e.headlineTip = QCoreApplication::translate("Millionaire", " Well done! ");
        e.effect = QStringLiteral("success.wav");
    } else if (rightAnswers >= 11) {
        e.headline = QStringLiteral("Molto bene !");
        e.headlineTip = QCoreApplication::translate("Millionaire", " Very good! ");
    } else if (rightAnswers >= 8) {
        e.headline = QStringLiteral("Non c'è male !");
        e.headlineTip = QCoreApplication::translate("Millionaire", " Not bad! ");
    }
    if (rightAnswers == 0) {
        e.detail = QStringLiteral("Non hai vinto niente !");
        e.detailTip = QCoreApplication::translate("Millionaire", " You didn't win anything. ");
    } else {
        e.detail = rightAnswers == questionCount
                       ? QStringLiteral("Hai vinto €1 milione.")
                       : QStringLiteral("Hai vinto €") + winnings(rightAnswers) + QLatin1Char('.');
        // The million in words of the tip's own language, the other sums as figures.
        e.detailTip =
            rightAnswers == questionCount
                ? QCoreApplication::translate("Millionaire", " You have won 1 million euros. ")
                : QCoreApplication::translate("Millionaire", " You have won %1 euros. ").arg(winnings(rightAnswers));
    }
    return e;
}

int answerFontSize(int length)
{
    // Longer words get smaller type: over 22 characters gives 18 points, 19 to 22 gives 20, and 18
    // or fewer gives 22.
    return length > 22 ? 18 : length >= 19 ? 20 : 22;
}

}  // namespace millionaire
