/*
 * Applies the Fastfinger rules to the scores and pot kept in AppState. resetScores splits the 50
 * points 25/25, takePoint moves a point from a player into the pot on each picture change, judge
 * decides who receives the pot after a press, and awardPot hands it over. takePoint and awardPot
 * each keep scoreA + scoreB + pot unchanged. ending builds the end-of-game pop-up from the final
 * scores.
 */
#include "fastfinger_rules.h"

#include "shell/app_state.h"
#include "toolkit/services.h"
#include "toolkit/twips.h"
#include "vocabulary/letter_forms.h"

#include <QCoreApplication>

namespace fastfinger {

void resetScores(AppState& state)
{
    state.scoreA = startingPoints;
    state.scoreB = startingPoints;
    state.pot = 0;
}

// Example: a right-side change with scoreB at 0 and scoreA at 7 leaves scoreA at 6 and the pot one
// higher.
void takePoint(AppState& state, bool rightSide)
{
    int& first = rightSide ? state.scoreB : state.scoreA;
    int& other = rightSide ? state.scoreA : state.scoreB;
    if (first > 0)
        --first;
    else
        --other;
    ++state.pot;
}

// The loop keeps only a draw that differs from current. With current at -1, as stopGame sets it,
// the first draw is always kept.
int pickWord(RandomSource& random, int current)
{
    int word;
    do {
        word = random.below(9);
    } while (word == current);
    return word;
}

// Example: the press is playerKeyA's and both sides show word 3, giving {true, 1}. The same press
// with words 3 and 5 gives {false, 2}, so the pot goes to the opponent.
Verdict judge(int leftWord, int rightWord, bool bothShown, int pressedKey, int playerKeyA)
{
    const bool right = leftWord == rightWord && bothShown;
    const bool presserIsA = pressedKey == playerKeyA;
    if (right)
        return {true, presserIsA ? 1 : 2};
    return {false, presserIsA ? 2 : 1};
}

void awardPot(AppState& state, int receiver)
{
    (receiver == 1 ? state.scoreA : state.scoreB) += state.pot;
    state.pot = 0;
}

QString verdictHeadline(bool right)
{
    return right ? QStringLiteral("Esatto!") : QStringLiteral("Sbagliato!");
}

QString verdictTip(bool right)
{
    return right ? QCoreApplication::translate("Fastfinger", " Correct! ")
                 : QCoreApplication::translate("Fastfinger", " Wrong! ");
}

GameEnding ending(const AppState& state, bool lastPressRight)
{
    // This branch is taken when neither player holds all 50 points, which means the pot drained
    // both players.
    if (state.scoreA < allPoints && state.scoreB < allPoints)
        return {.headline = QStringLiteral("Nessuno ha vinto !"),
                .headlineTip = QCoreApplication::translate("Fastfinger", " No-one wins ! "),
                .effect = QStringLiteral("complete.wav")};
    // Player 2 is the winner whenever scoreA is not 50. It counts as the computer's win only in a
    // one-player game.
    const int winner = state.scoreA == allPoints ? 1 : 2;
    GameEnding e =
        winnerEnding(winner == 1 ? state.playerNameA : state.playerNameB, winner, winner == 2 && !state.twoPlayers);
    e.headline = verdictHeadline(lastPressRight);
    e.headlineTip = verdictTip(lastPressRight);
    return e;
}

int normaliseKey(int code)
{
    return capitalCode(code);
}

// Example with a 1500 ms interval: level 1 gives 1500 * 9 / 10 = 1350 and level 2 gives 900. Any
// level other than 1 or 2 takes the expert formula.
int reactionInterval(int pictureMs, int difficulty)
{
    switch (difficulty) {
        case 1:
            return pictureMs * 9 / 10;
        case 2:
            return pictureMs * 6 / 10;
        default:
            // 3.5 t is half of 7 t
            return twips::halfToEven(7 * pictureMs) / 10;
    }
}

}  // namespace fastfinger
