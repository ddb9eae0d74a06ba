#pragma once

#include "shell/app_form.h"
#include "toolkit/clock.h"
#include "toolkit/controls.h"
#include "toolkit/letter_keyboard.h"
#include "toolkit/text_box.h"

class QGroupBox;
class QRadioButton;

// The player setup of the topic games: one player against the computer or two players, their
// names and, in Fastfinger, a letter key each. Names can also be typed on an on-screen
// keyboard shown below the fields.
class GetNames : public AppForm {
    Q_OBJECT
public:
    explicit GetNames(App& app);

    enum class Result {
        Confirmed,                // "OK": the players are stored
        CancelledKeepingPlayers,  // the game goes on with the stored players
        CancelledWithoutPlayers,  // nobody the game can use: it must go back to the menu
    };
    // Shows the setup modally and says how it ended. Cancel without usable players also sets
    // `setupCancelled`.
    Result ask();

    static constexpr int widthTw = 10305;
    static constexpr int loadedHeightTw = 2640;
    static constexpr int shortHeightTw = 2700;
    static constexpr int keyboardHeightTw = 3885;

    QGroupBox* Frame1;
    QRadioButton* Option1;  // one player
    QRadioButton* Option2;  // two players
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    // 0, 1: the names; 2, 3: the Fastfinger keys of the first and second player
    ControlArray<EditBox> TextBox;
    QPushButton* Command1;     // "OK"
    QPushButton* Command2;     // "Cancel"
    QPushButton* Command3;     // "Tastiera" / "Nascondere"
    LetterKeyboard* Picture2;  // the on-screen keyboard
    // The keys by what they type: 97..122 letters, 32 blank, 39 apostrophe, 45 hyphen,
    // 1 caret left, 2 caret right, 3 delete, 0 Enter.
    const ControlArray<QPushButton>& Letter;
    Timer Timer2;

    QString pendingNameA;
    QString pendingNameB;
    int pendingKeyA = 0;
    int pendingKeyB = 0;
    int focusedBox = -1;  // the text box that last got the focus; -1 since the opening

private:
    const ControlArray<QPushButton>& makeKeyboard();
    void prepareTick();
    void validatePlayers();
    void boxChanged(int index);
    int nameKeyPress(int index, int code);
    int keyBoxKeyPress(int index, int code);
    void onePlayerClicked();
    void twoPlayersClicked();
    void keyboardClicked();
    void letterClicked(int key);
    void okClicked();
    void cancelClicked();

    // The current game gives each player a letter key.
    bool needsKeys() const;
    // Focus on a text box, which counts as its getting the focus even while the window is
    // not the active one.
    void focusBox(int index);
    // Enter where it confirms: "OK" when it is enabled.
    bool confirmIfReady();
    void setWindowHeight(int heightTw);

    Result result_ = Result::CancelledKeepingPlayers;
};
