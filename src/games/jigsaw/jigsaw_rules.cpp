/*
 * Holds the Jigsaw rules that need no screen: which pieces open at the start and after each wrong
 * answer, the points for an attempt, and the wording, sound and tips of the pop-up after each
 * picture. Pieces are picked by drawing again until the draw fits. The pop-up text depends on
 * whether the picture was solved, how many attempts it took, the running total and whether it was
 * the last picture.
 */
#include "jigsaw_rules.h"

#include <QCoreApplication>

#include "toolkit/services.h"

namespace jigsaw {

namespace {

bool inTheMiddle(int piece)
{
    return piece == middlePieces[0] || piece == middlePieces[1];
}

// The pop-up's second line is a little smaller in Jigsaw, where it can be a long sentence.
constexpr double detailPoints = 12;

}  // namespace

int points(int attempt)
{
    // Attempt 1 gives 10 + 1 - 1 = 10 and attempt 10 gives 1.
    return maxAttempts + 1 - attempt;
}

std::array<int, 2> firstPieces(RandomSource& random)
{
    int first;
    do {
        // Redrawn until outside the middle; ten of the twelve pieces qualify, so the loop ends.
        first = random.below(pieceCount);
    } while (inTheMiddle(first));
    int second;
    do {
        // Also redrawn on a repeat of the first, leaving nine pieces to land on.
        second = random.below(pieceCount);
    } while (inTheMiddle(second) || second == first);
    return {first, second};
}

int nextPiece(RandomSource& random, const std::array<bool, pieceCount>& covered)
{
    int piece;
    do {
        // Ends only while some entry of `covered` is true.
        piece = random.below(pieceCount);
    } while (!covered[piece]);
    return piece;
}

GameEnding pictureEnding(bool solved, int attempt, int totalPoints, bool lastPicture)
{
    GameEnding e{.detailPoints = detailPoints};
    if (solved) {
        // Example: attempt 3 on a middle picture gives "Bravo !", attempt 4 gives "Bene !" unless
        // the total is already over 80; on the last picture only the total counts.
        const bool bravo = totalPoints > 80 || (!lastPicture && attempt < 4);
        e.headline = bravo ? QStringLiteral("Bravo !") : QStringLiteral("Bene !");
        e.headlineTip = bravo ? QCoreApplication::translate("Jigsaw", " Well done! ")
                              : QCoreApplication::translate("Jigsaw", " Good! ");
        e.effect = lastPicture ? QStringLiteral("success.wav") : QStringLiteral("dingdong.wav");
        // On the last picture the detail lines stay empty here and are filled with the score
        // below.
        if (!lastPicture && attempt == 1) {
            e.detail = QStringLiteral("Ce l'hai fatta la prima volta.");
            e.detailTip = QCoreApplication::translate("Jigsaw", " You got it first time! ");
        } else if (!lastPicture) {
            e.detail = QStringLiteral("Ce l'hai fatta in %1 volte.").arg(attempt);
            e.detailTip = QCoreApplication::translate("Jigsaw", " You got it in %1 guesses. ").arg(attempt);
        }
    } else {
        e.effect = QStringLiteral("uhu.wav");
        e.headline = QStringLiteral("Che peccato !");
        e.headlineTip = QCoreApplication::translate("Jigsaw", " Too bad ! ");
        if (!lastPicture) {
            e.detail = QStringLiteral("Prova di nuovo !");
            e.detailTip = QCoreApplication::translate("Jigsaw", " Try another one. ");
        }
    }
    // Overrides the detail whether or not the picture was solved; the count given to translate
    // picks the plural form of %n.
    if (lastPicture) {
        e.detail = QStringLiteral("Hai preso %1 punti.").arg(totalPoints);
        e.detailTip = QCoreApplication::translate("Jigsaw", " You scored %n points. ", nullptr, totalPoints);
    }
    return e;
}

}  // namespace jigsaw
