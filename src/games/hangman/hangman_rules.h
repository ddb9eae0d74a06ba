#pragma once

#include "games/frame/game_ending.h"

#include "toolkit/twips.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>

#include <array>
#include <functional>

// The rules of Hangman, apart from the screen: the clue's title, the word as the player sees
// it, the letters it gives away, and the drawing of the man.
namespace hangman {

constexpr int maxMisses = 8;

// The word at the start: every letter A-Z and a-z becomes "-"; everything else (blanks,
// apostrophes, hyphens, accented letters) shows, so accented letters never have to be guessed.
QString maskedWord(const QString& hangWord);

// Uncovers in `shownWord` every place where `hangWord` has the letter `letterCode` (65..90) in
// its capital or small form; an accented letter is never that letter. True if there was one.
bool revealLetter(const QString& hangWord, QString& shownWord, int letterCode);

// The word with a blank after every character, as the word label shows it.
QString spacedWord(const QString& shownWord);

// The end of a word: "Hai perso !" with laughter once the man hangs, "Hai vinto !" with
// applause otherwise, in black under an empty first line.
GameEnding ending(bool hanged);

// The word label's width, and the size its text starts from.
constexpr int wordLabelWidthTw = 8415;
constexpr int largestWordPoints = 20;

// The largest whole point size, from 20 down, at which `widthTwAt(points)` is narrower than the
// word label (1 point when none is).
int fittingPoints(const std::function<int(int points)>& widthTwAt);

// The swing after the eighth miss: each step hides one frame of the man and shows another,
// so the frame seen runs 1, 2, 1, 0, 3, 4, 3, 0 and again.
struct SwingStep {
    int hide;
    int show;
};
constexpr std::array<SwingStep, 8> swingSteps{{{0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 3}, {3, 4}, {4, 3}, {3, 0}}};

// The figure, in twips inside the frame of the hanging man `Man(0)`.
struct Stroke {
    QPoint from;
    QPoint to;
};
constexpr QRect headRect{360, 0, 495, 375};
// The eyes and the nose.
constexpr std::array<Stroke, 3> faceStrokes{
    {{{510, 180}, {570, 180}}, {{645, 180}, {705, 180}}, {{600, 210}, {600, 270}}}};
// Body, legs, arms and feet, in the order the misses draw them (misses 2..8).
constexpr std::array<Stroke, 7> bodyStrokes{{{{600, 360}, {600, 960}},
                                             {{600, 960}, {240, 1560}},
                                             {{960, 1560}, {600, 960}},
                                             {{600, 600}, {0, 720}},
                                             {{1200, 720}, {600, 600}},
                                             {{240, 1560}, {0, 1440}},
                                             {{1200, 1440}, {960, 1560}}}};
constexpr int headLineWidth = 3;
constexpr int faceLineWidth = 1;
constexpr int bodyLineWidth = 3;
// The head's line runs inside its rectangle, half its width in from the edge.
constexpr double headInsetTw = headLineWidth * twips::perPixel / 2.0;
constexpr QRectF headOutline = QRectF(headRect).adjusted(headInsetTw, headInsetTw, -headInsetTw, -headInsetTw);

// The five frames in the white panel of the gallows: the hanging man, then two copies leaning
// with the feet to the left and two with the feet to the right.
constexpr std::array<QRect, 5> manFrames{{{1440, 630, 1335, 1605},
                                          {1200, 630, 1575, 1725},
                                          {1200, 630, 1575, 1725},
                                          {1440, 630, 1575, 1725},
                                          {1440, 630, 1575, 1725}}};
// Each frame's body line, seen from the gallows panel.
constexpr std::array<Stroke, 5> bodiesOnGallows{{{{2040, 990}, {2040, 1590}},
                                                 {{2040, 990}, {1980, 1590}},
                                                 {{2010, 990}, {1920, 1590}},
                                                 {{2040, 990}, {2100, 1590}},
                                                 {{2070, 990}, {2160, 1590}}}};

// Maps the hanging man's drawing (twips in `Man(0)`) into frame `frame`'s twips: turned and
// stretched about the neck so that its body lies on that frame's body line, the rest following.
QTransform leaningFigure(int frame);

}  // namespace hangman
