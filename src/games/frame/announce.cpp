/*
 * Sets a result label to the winner's Italian line with an English tool tip, using a special tip
 * when the name is the computer's. The three-argument form also colours the text by player.
 */
#include "announce.h"

#include "shell/app_state.h"
#include "shell/ui.h"
#include "toolkit/controls.h"

#include <QLabel>

void announceWinner(QLabel* label, const QString& name)
{
    label->setText(name + QStringLiteral(" ha vinto!"));
    label->setToolTip(name == computerPlayerName ? QStringLiteral(" The computer wins! ")
                                                 : QLatin1Char(' ') + name + QStringLiteral(" wins! "));
}

void announceWinner(QLabel* label, const QString& name, int player)
{
    announceWinner(label, name);
    setTextColour(label, ui::playerColour(player));
}
