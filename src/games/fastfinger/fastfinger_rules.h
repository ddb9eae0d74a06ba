#pragma once

#include "games/frame/game_ending.h"

struct AppState;
class RandomSource;

// The rules of Fastfinger that need no screen. Scores and the pot live in AppState; at every
// step of a game scoreA + scoreB + pot = 50.
namespace fastfinger {

constexpr int startingPoints = 25;
constexpr int allPoints = 50;
// The key code of the computer's press.
constexpr int computerKey = 1;

void resetScores(AppState& state);

// A picture change on one side takes a point from that side's player, or from the other
// player when that one has none left, and puts it into the pot.
void takePoint(AppState& state, bool rightSide);

// A word index 0..8 that differs from `current`, drawn as the whole part of 9 x a random
// fraction, again and again until it does.
int pickWord(RandomSource& random, int current);

struct Verdict {
    bool right;    // the two pictures matched
    int receiver;  // 1 or 2: who gets the pot
};

// Right when both sides show the same word; the presser then gets the pot, otherwise the
// opponent. Any press that is not the first player's counts as the second player's (the
// computer's included).
Verdict judge(int leftWord, int rightWord, bool bothShown, int pressedKey, int playerKeyA);

// The first line of both pop-ups after a press, and its tool tip.
QString verdictHeadline(bool right);
QString verdictTip(bool right);

// The end of a game: with all the points won, the last press's verdict over the winner's line
// (laughter when the computer has won); with all the points in the pot, where nobody can win,
// "Nessuno ha vinto !".
GameEnding ending(const AppState& state, bool lastPressRight);

// Moves the whole pot to player 1 or 2.
void awardPot(AppState& state, int receiver);

// Small letters count as their capitals.
int normaliseKey(int code);

// The computer's delay on a match, from the picture interval and the level 1..3: Beginner 9/10
// of it, Intermediate 6/10, Expert 3.5 times it rounded (a half to the even neighbour) and
// then divided by 10. Remainders of the division are dropped.
int reactionInterval(int pictureMs, int difficulty);

}  // namespace fastfinger
