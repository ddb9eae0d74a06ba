#pragma once

class App;

// What the dialogs do to the Fastfinger screen, whichever game is open. The screen implements
// it next to its GameScreen side; the dialogs find it through the App.
class FastfingerLink {
public:
    virtual ~FastfingerLink() = default;

    // The options' OK: the picture timer (`Timer1`) and the computer's reaction timer
    // (`Timer4`) take their new intervals. A timer that is off stays off.
    virtual void setPictureInterval(int ms) = 0;
    virtual void setReactionInterval(int ms) = 0;
    // The player setup's OK: the name labels show the stored names with their keys, and each
    // score box moves to 120 twips right of its name label.
    virtual void showPlayers() = 0;
    // The points pop-up's "Continua": the left side changes next, the next picture comes
    // 100 ms later, the screen takes input again, and both words and pictures are cleared.
    virtual void startNextRound() = 0;
};

// The Fastfinger screen, built on first use as the dialogs need it; nullptr while the program
// has none.
FastfingerLink* fastfingerLink(App& app);

// The computer's delay on a match, from the picture interval and the level 1..3: Beginner 9/10
// of it, Intermediate 6/10, Expert 3.5 times it rounded (a half to the even neighbour) and
// then divided by 10. Remainders of the division are dropped.
int reactionInterval(int pictureMs, int difficulty);
