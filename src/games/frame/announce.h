#pragma once

#include <QString>

class QLabel;

// The winner's line of the result pop-ups: name + " ha vinto!", with " The computer wins! "
// or " <name> wins! " as its tool tip.
void announceWinner(QLabel* label, const QString& name);
// The same in the winner's colour: player 1 blue, player 2 (or the computer) red.
void announceWinner(QLabel* label, const QString& name, int player);
