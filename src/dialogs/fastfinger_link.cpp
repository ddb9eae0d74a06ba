/*
 * Lets the dialogs reach the Fastfinger screen through the App, and derives the computer's
 * reaction delay from the picture interval.
 */
#include "fastfinger_link.h"

#include "shell/app.h"
#include "shell/twips.h"

FastfingerLink* fastfingerLink(App& app)
{
    return dynamic_cast<FastfingerLink*>(app.gameScreen(Game::Fastfinger));
}

int reactionInterval(int pictureMs, int difficulty)
{
    switch (difficulty) {
        case 1:
            return pictureMs * 9 / 10;
        case 2:
            return pictureMs * 6 / 10;
        // Any level other than 1 or 2 lands here; a 1500 ms picture gives 525 ms, against 1350 and
        // 900 above.
        default:
            // 3.5 t is half of 7 t
            return twips::halfToEven(7 * pictureMs) / 10;
    }
}
