/*
 * Builds the winner's line and its translated tool tip, and from them the end-of-game pop-up for a
 * won two-player game.
 */
#include "game_ending.h"

#include "shell/app_state.h"
#include "shell/ui.h"

#include <QCoreApplication>

QString winnerText(const QString& name)
{
    return name + QStringLiteral(" ha vinto!");
}

QString winnerTip(const QString& name)
{
    return name == computerPlayerName ? QCoreApplication::translate("GameEnding", " The computer wins! ")
                                      : QCoreApplication::translate("GameEnding", " %1 wins! ").arg(name);
}

GameEnding winnerEnding(const QString& name, int player, bool computerWon)
{
    // The headline stays empty; the game's rules may fill it afterwards.
    return {.detail = winnerText(name),
            .detailTip = winnerTip(name),
            .detailColour = ui::playerColour(player),
            .effect = computerWon ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav")};
}
