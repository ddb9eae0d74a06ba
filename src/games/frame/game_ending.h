#pragma once

#include <QColor>
#include <QString>

// What the end-of-game pop-up shows, as each game's rules work it out: its two lines with
// their tool tips, the colour and size of the second line, and the effect heard with it.
struct GameEnding {
    QString headline = {};  // the first line
    QString headlineTip = {};
    QString detail = {};  // the second line
    QString detailTip = {};
    QColor detailColour = Qt::black;  // an invalid colour: the pop-up's own text colour
    double detailPoints = 0;          // 0: the pop-up's own size
    QString effect = {};              // played where sound effects are on; "" for none
};

// A winner's line: name + " ha vinto!", with " The computer wins! " or " <name> wins! " as
// its tool tip, translated.
QString winnerText(const QString& name);
QString winnerTip(const QString& name);

// The end of a two-player game won by `player` (1 or 2) named `name`: no first line, the
// winner's line in the winner's colour (player 1 blue, player 2 or the computer red), and
// laughter when the computer has won, applause otherwise.
GameEnding winnerEnding(const QString& name, int player, bool computerWon);
