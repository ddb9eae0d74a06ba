/*
 * Tests the GetNames player-setup dialog against a TestApp whose fake clock, modal runner, message
 * list and beeper record what the dialog does. openSetup opens the dialog the way a game does: it
 * sets the current game, starts Timer2, shows and activates the window, then advances the clock so
 * the first tick can fill the boxes. store writes players into the shared app state after an
 * earlier opening, so a later openSetup or ask() starts from them. The tests then type, paste,
 * click the on-screen keys or press buttons, and read back the boxes, focus, beeps, messages and
 * state.
 */
#include "test_case.h"
#include "test_platform.h"

#include "dialogs/get_names.h"
#include "shell/game_catalogue.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Opens the setup as a game does, up to the tick that fills it; the window is the active one,
// as it is for a user.
GetNames& openSetup(TestApp& t, int game)
{
    // Set before the dialog fills its boxes, because which boxes appear depends on the game.
    t.state().currentGame = game;
    GetNames& g = t.app.form<GetNames>();
    g.Timer2.start();
    g.show();
    // Making the window active lets setFocus and focusWidget behave as they do for a user.
    QApplication::setActiveWindow(&g);
    // Advancing the fake clock by 20 lets Timer2's tick run without any real waiting.
    t.clock.advance(20);
    return g;
}

// Each character picks the on-screen key stored under its code. Besides letters, the tests use
// codes 0, 1, 2 and 3: 0 acts as Enter, 1 moves the cursor left, 2 moves it right, and 3 deletes
// the character before the cursor.
void typeOnScreen(GetNames& g, const QString& text)
{
    for (const QChar c : text)
        g.Letter[c.unicode()]->click();
}

// Empty names and zero keys mean nothing is stored for that player.
struct Players {
    QString nameA, nameB;
    char keyA = 0, keyB = 0;
};

// Players can only be stored by an earlier visit to the setup, whose first opening has
// already selected the two-player option.
void store(TestApp& t, const Players& p)
{
    // The state is written after the hide, so the first opening's own changes cannot overwrite it.
    // The next opening fills the boxes from these values.
    openSetup(t, Game::Matchmaker).hide();
    t.state().playerNameA = p.nameA;
    t.state().playerNameB = p.nameB;
    t.state().playerKeyA = p.keyA;
    t.state().playerKeyB = p.keyB;
}

}  // namespace

// Lets Players be a column type in the data tables; `initTestCase` registers it at run time.
Q_DECLARE_METATYPE(Players)

class GetNamesTest : public TestCase {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<Players>(); }

    // With the keyboard hidden, the dialog is 10305 × 2640 twips. Letter keys are 585 × 525 on a
    // grid, so 'b' is at 600 in the first row and 'z' at 7020 in the second, while key 0 is 705
    // wide and two rows (1050) high at the right edge. Name boxes take 25 characters and key boxes
    // 1.
    void loadsSmallWithTheKeyboardHidden()
    {
        TestApp t;
        GetNames& g = t.app.form<GetNames>();
        QCOMPARE(twips::rect(&g).size(), QSize(10305, 2640));
        QCOMPARE(g.Letter.size(), 33);
        for (auto& [code, key] : g.Letter)
            QVERIFY(key->isHidden());
        QCOMPARE(twips::rect(g.Letter['b']), QRect(600, 0, 585, 525));
        QCOMPARE(twips::rect(g.Letter['z']), QRect(7020, 525, 585, 525));
        QCOMPARE(twips::rect(g.Letter[0]), QRect(9360, 0, 705, 1050));
        QCOMPARE(g.Letter[1]->toolTip(), QStringLiteral("Move cursor left"));
        QCOMPARE(g.TextBox[0]->maxLength(), 25);
        QCOMPARE(g.TextBox[3]->maxLength(), 1);
    }

    void keyBoxesAppearOnlyInFastfinger_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("Fastfinger") << 1;
        QTest::newRow("Matchmaker") << 2;
        QTest::newRow("Three in a Row") << 3;
        QTest::newRow("Guess What!") << 4;
    }
    void keyBoxesAppearOnlyInFastfinger()
    {
        QFETCH(int, game);
        TestApp t;
        GetNames& g = openSetup(t, game);
        // The two extra labels and the key boxes 2 and 3 show only when the row's game is
        // Fastfinger.
        for (QWidget* w : {static_cast<QWidget*>(g.Label3), static_cast<QWidget*>(g.Label4),
                           static_cast<QWidget*>(g.TextBox[2]), static_cast<QWidget*>(g.TextBox[3])})
            QCOMPARE(!w->isHidden(), game == Game::Fastfinger);
        // On opening, the two-player option is selected and the first name box has the focus, with
        // focusedBox following it.
        QVERIFY(g.Option2->isChecked());
        QCOMPARE(g.focusWidget(), g.TextBox[0]);
        QCOMPARE(g.focusedBox, 0);
    }

    void fastfingerOkWaitsForBothNamesAndKeys()
    {
        TestApp t;
        GetNames& g = openSetup(t, Game::Fastfinger);
        // The boxes are filled out of order, and OK is checked before each step, so no three
        // filled boxes are enough.
        const std::pair<int, const char*> steps[] = {{0, "anna"}, {2, "q"}, {1, "bruno"}, {3, "p"}};
        for (const auto& [box, text] : steps) {
            QVERIFY(!g.Command1->isEnabled());
            QTest::keyClicks(g.TextBox[box], QString::fromLatin1(text));
        }
        QVERIFY(g.Command1->isEnabled());
        g.Command1->click();
        QVERIFY(g.isHidden());
        const AppState& s = t.state();
        // Names come out with a capital and keys in upper case, stored as character codes.
        QCOMPARE(s.playerNameA, QStringLiteral("Anna"));
        QCOMPARE(s.playerNameB, QStringLiteral("Bruno"));
        QCOMPARE(s.playerKeyA, int('Q'));
        QCOMPARE(s.playerKeyB, int('P'));
        QVERIFY(s.playersConfirmed);
        QVERIFY(s.keysConfirmed);
    }

    void okInTheOtherGamesNeedsOnlyTheNames()
    {
        TestApp t;
        t.state().currentGame = Game::ThreeInARow;
        GetNames& g = t.app.form<GetNames>();
        // The lambda plays the user while ask() waits. Outside Fastfinger, OK is enabled by the
        // two names alone, and only playersConfirmed is set.
        t.modal.then([&] {
            QTest::keyClicks(g.TextBox[0], "anna");
            QVERIFY(!g.Command1->isEnabled());
            QTest::keyClicks(g.TextBox[1], "bruno");
            g.Command1->click();
        });
        QCOMPARE(g.ask(), GetNames::Result::Confirmed);
        QVERIFY(t.state().playersConfirmed);
        QVERIFY(!t.state().keysConfirmed);
    }

    // `box` is the key box that gets the repeated key, `stored` is what the app state holds, and
    // `otherBoxName` is typed into the other player's name box. The first row shows that a stored
    // name is used before the typed one; with neither, the message names no one.
    void duplicateKeyIsRefusedNamingTheOtherPlayer_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<Players>("stored");
        QTest::addColumn<QString>("otherBoxName");
        QTest::addColumn<QString>("message");
        QTest::newRow("stored name first") << 3 << Players{"Anna", ""} << "Annalisa"
                                           << "Anna chose that key.";
        QTest::newRow("typed name") << 3 << Players{} << "Carla"
                                    << "Carla chose that key.";
        QTest::newRow("no name yet") << 3 << Players{} << ""
                                     << "The other player chose that key.";
        QTest::newRow("first key box") << 2 << Players{"", "Bruno"} << "Bruno"
                                       << "Bruno chose that key.";
    }
    void duplicateKeyIsRefusedNamingTheOtherPlayer()
    {
        QFETCH(int, box);
        QFETCH(Players, stored);
        QFETCH(QString, otherBoxName);
        QFETCH(QString, message);
        TestApp t;
        store(t, stored);
        GetNames& g = openSetup(t, Game::Fastfinger);
        // Box 2 belongs to player A and box 3 to player B, so the other player's name box is 1 for
        // box 2 and 0 for box 3.
        const int otherKeyBox = box == 2 ? 3 : 2;
        g.TextBox[box == 2 ? 1 : 0]->setText(otherBoxName);
        // The other player takes "k" first, so the same key in `box` must be refused with one
        // message and one beep, the tested box emptied, and its pending key left at zero.
        QTest::keyClicks(g.TextBox[otherKeyBox], "k");
        QTest::keyClicks(g.TextBox[box], "k");
        QCOMPARE(t.messages.shown.size(), size_t(1));
        QCOMPARE(t.messages.shown[0].text, message);
        QCOMPARE(t.messages.shown[0].title, QStringLiteral("Rerozivevo"));
        QCOMPARE(t.beeper.beeps, 1);
        QVERIFY(g.TextBox[box]->text().isEmpty());
        QCOMPARE(g.TextBox[otherKeyBox]->text(), QStringLiteral("K"));
        QCOMPARE(box == 2 ? g.pendingKeyA : g.pendingKeyB, 0);
    }

    // Typing on the keyboard capitalises only the start of each word. The on-screen keys also
    // capitalise after an apostrophe and after "Mc", but not after a hyphen. Key boxes show upper
    // case either way.
    void capitals_data()
    {
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("keyboard, each word") << false << 0 << "anna maria"
                                             << "Anna Maria";
        QTest::newRow("keyboard, apostrophe") << false << 0 << "o'brien"
                                              << "O'brien";
        QTest::newRow("keyboard, Mc") << false << 1 << "mcdonald"
                                      << "Mcdonald";
        QTest::newRow("screen, each word") << true << 0 << "anna maria"
                                           << "Anna Maria";
        QTest::newRow("screen, apostrophe") << true << 0 << "o'brien"
                                            << "O'Brien";
        QTest::newRow("screen, Mc") << true << 1 << "mcdonald"
                                    << "McDonald";
        QTest::newRow("screen, hyphen") << true << 0 << "anna-maria"
                                        << "Anna-maria";
        QTest::newRow("keyboard, key box") << false << 2 << "q"
                                           << "Q";
        QTest::newRow("screen, key box") << true << 3 << "q"
                                         << "Q";
    }
    void capitals()
    {
        QFETCH(bool, onScreen);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestApp t;
        GetNames& g = openSetup(t, Game::Fastfinger);
        // setFocus also updates focusedBox, which is the box the on-screen keys write to.
        g.TextBox[box]->setFocus();
        QCOMPARE(g.focusedBox, box);
        if (onScreen)
            typeOnScreen(g, typed);
        else
            QTest::keyClicks(g.TextBox[box], typed);
        QCOMPARE(g.TextBox[box]->text(), shown);
    }

    void keyBoxTakesOneLetterOnly()
    {
        TestApp t;
        GetNames& g = openSetup(t, Game::Fastfinger);
        EditBox* key = g.TextBox[2];
        // The digit, the question mark and the space are each refused with a beep, three in all. A
        // second letter in a full key box is dropped without a beep.
        QTest::keyClicks(key, "1? ");
        QVERIFY(key->text().isEmpty());
        QCOMPARE(t.beeper.beeps, 3);
        QTest::keyClicks(key, "qw");
        QCOMPARE(key->text(), QStringLiteral("Q"));
        QCOMPARE(t.beeper.beeps, 3);
        // Clearing the key box also resets pendingKeyA, so an erased key blocks no one.
        QTest::keyClick(key, Qt::Key_Backspace);
        QVERIFY(key->text().isEmpty());
        QCOMPARE(g.pendingKeyA, 0);
    }

    void pastedAndDroppedKeysWorkAsTypedOnes()
    {
        TestApp t;
        GetNames& g = openSetup(t, Game::Fastfinger);
        QTest::keyClicks(g.TextBox[0], "anna");
        QTest::keyClicks(g.TextBox[1], "bruno");
        // Paste and drop go through the same rules as typing, so the keys are upper-cased and
        // reach the state on OK.
        pasteWithContextMenu(g.TextBox[2], QStringLiteral("a"));
        dropText(g.TextBox[3], QStringLiteral("l"));
        QCOMPARE(g.TextBox[2]->text(), QStringLiteral("A"));
        QCOMPARE(g.TextBox[3]->text(), QStringLiteral("L"));
        g.Command1->click();
        // the keys the players press in the game
        QCOMPARE(t.state().playerKeyA, int('A'));
        QCOMPARE(t.state().playerKeyB, int('L'));
    }

    void pastedTextFollowsTheTypingRules_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        // A refused character pasted into a key box beeps once and leaves the box empty. A longer
        // paste keeps only its first letter. In a name box, line breaks are dropped rather than
        // split into words, so "anna\nmaria\n" gives "Annamaria" with no second capital.
        QTest::newRow("digit in a key box") << 2 << "7"
                                            << "" << 1;
        QTest::newRow("accented letter in a key box") << 3 << u"é"_qs << "" << 1;
        QTest::newRow("several letters in a key box") << 2 << "qw"
                                                      << "Q" << 0;
        QTest::newRow("two words in a name box") << 0 << "anna maria"
                                                 << "Anna Maria" << 0;
        QTest::newRow("a line break in a name box") << 1 << "anna\nmaria\n"
                                                    << "Annamaria" << 0;
    }
    void pastedTextFollowsTheTypingRules()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        TestApp t;
        GetNames& g = openSetup(t, Game::Fastfinger);
        pasteWithContextMenu(g.TextBox[box], text);
        QCOMPARE(g.TextBox[box]->text(), shown);
        QCOMPARE(t.beeper.beeps, beeps);
        QVERIFY(g.isVisible());  // a pasted line end confirms nothing
    }

    void onePlayerFillsInTheComputerAndTwoPlayersEmptyItAgain()
    {
        TestApp t;
        GetNames& g = openSetup(t, Game::Fastfinger);
        QTest::keyClicks(g.TextBox[0], "anna");
        QTest::keyClicks(g.TextBox[2], "q");
        // Choosing one player sets twoPlayers at once, puts the computer in player B's boxes and
        // disables them. OK becomes enabled because A's name and key are filled, and it takes the
        // focus.
        g.Option1->click();
        QCOMPARE(t.state().twoPlayers, false);
        QCOMPARE(g.TextBox[1]->text(), QStringLiteral("Il computer"));
        QCOMPARE(g.TextBox[1]->toolTip(), QStringLiteral("Computer"));
        QCOMPARE(g.TextBox[3]->text(), QStringLiteral("?"));
        QVERIFY(!g.TextBox[1]->isEnabled());
        QVERIFY(!g.TextBox[3]->isEnabled());
        QVERIFY(g.Command1->isEnabled());
        QCOMPARE(g.focusWidget(), g.Command1);

        // Choosing two players again empties B's boxes, enables them, disables OK and moves the
        // focus to B's name.
        g.Option2->click();
        QCOMPARE(t.state().twoPlayers, true);
        for (int i : {1, 3}) {
            QVERIFY(g.TextBox[i]->text().isEmpty());
            QVERIFY(g.TextBox[i]->isEnabled());
        }
        QVERIFY(!g.Command1->isEnabled());
        QCOMPARE(g.focusWidget(), g.TextBox[1]);
    }

    // `backToMenu` expects CancelledWithoutPlayers and setupCancelled. The rows show that this
    // depends on the game: emptying B's name box before Cancel sends Three in a Row back to the
    // menu, while Matchmaker keeps its players.
    void cancel_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<Players>("stored");
        QTest::addColumn<bool>("playersConfirmed");
        QTest::addColumn<bool>("keysConfirmed");
        QTest::addColumn<bool>("emptyANameBox");
        QTest::addColumn<bool>("backToMenu");
        const Players names{"Anna", "Bruno"};
        const Players namesAndKeys{"Anna", "Bruno", 'Q', 'P'};
        QTest::newRow("Three in a Row, no players stored") << 3 << Players{} << false << false << false << true;
        QTest::newRow("Three in a Row, confirmed") << 3 << names << true << false << false << false;
        QTest::newRow("Three in a Row, name box emptied") << 3 << names << true << false << true << true;
        QTest::newRow("Guess What!, names never confirmed") << 4 << names << false << false << false << true;
        QTest::newRow("Matchmaker, name box emptied") << 2 << names << true << false << true << false;
        QTest::newRow("Fastfinger, stored names and keys") << 1 << namesAndKeys << false << false << true << false;
        QTest::newRow("Fastfinger, keys confirmed") << 1 << namesAndKeys << true << true << false << false;
        QTest::newRow("Fastfinger after Matchmaker, no keys") << 1 << names << true << false << false << true;
    }
    void cancel()
    {
        QFETCH(int, game);
        QFETCH(Players, stored);
        QFETCH(bool, playersConfirmed);
        QFETCH(bool, keysConfirmed);
        QFETCH(bool, emptyANameBox);
        QFETCH(bool, backToMenu);
        TestApp t;
        store(t, stored);
        t.state().playersConfirmed = playersConfirmed;
        t.state().keysConfirmed = keysConfirmed;
        t.state().currentGame = game;
        GetNames& g = t.app.form<GetNames>();
        // Cancel runs while ask() waits; the emptied box is the only edit made before it.
        t.modal.then([&] {
            if (emptyANameBox)
                g.TextBox[1]->clear();
            g.Command2->click();
        });
        QCOMPARE(g.ask(),
                 backToMenu ? GetNames::Result::CancelledWithoutPlayers : GetNames::Result::CancelledKeepingPlayers);
        QCOMPARE(t.state().setupCancelled, backToMenu);
        // Cancel never writes B's name box back to the state, even when that box was emptied.
        QCOMPARE(t.state().playerNameB, stored.nameB);
    }

    void cancelAfterOnePlayerKeepsThatChoiceButNotTheNames()
    {
        TestApp t;
        store(t, {"Anna", "Bruno"});
        t.state().playersConfirmed = true;
        GetNames& g = openSetup(t, Game::Matchmaker);
        // The one-player choice is written to the state as it is clicked and survives Cancel. B's
        // stored name and the confirmed players stay as they were.
        g.Option1->click();
        g.Command2->click();
        QCOMPARE(t.state().twoPlayers, false);
        QCOMPARE(t.state().playerNameB, QStringLiteral("Bruno"));
        QVERIFY(!t.state().setupCancelled);
    }

    // The rows describe moves of the focus: in Fastfinger, Enter goes from a name to its key and
    // from the first key to the second name. A box that is not ready either sends the focus back
    // to the first name or stays put with a beep. The on-screen Enter confirms directly where the
    // keyboard Enter would move on.
    void enter_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<Players>("stored");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<int>("focusAfter");  // -1: confirmed
        QTest::addColumn<int>("beeps");
        const Players names{"Anna", "Bruno"};
        const Players noNameB{"Anna", ""};
        QTest::newRow("one player, first name confirms") << 2 << false << names << 0 << false << -1 << 0;
        QTest::newRow("two players, first name moves on") << 2 << true << names << 0 << false << 1 << 0;
        QTest::newRow("two players, Enter key confirms") << 2 << true << names << 0 << true << -1 << 0;
        QTest::newRow("second name confirms") << 3 << true << names << 1 << false << -1 << 0;
        QTest::newRow("second name, not ready") << 3 << true << noNameB << 1 << false << 0 << 0;
        QTest::newRow("Enter key, second name not ready") << 3 << true << noNameB << 1 << true << 0 << 0;
        QTest::newRow("Fastfinger, name to its key") << 1 << true << noNameB << 0 << false << 2 << 0;
        QTest::newRow("Fastfinger, first key to second name") << 1 << true << noNameB << 2 << false << 1 << 0;
        QTest::newRow("Fastfinger, second key not ready") << 1 << true << noNameB << 3 << false << 3 << 1;
        QTest::newRow("Enter key, second key not ready") << 1 << true << noNameB << 3 << true << 3 << 1;
    }
    void enter()
    {
        QFETCH(int, game);
        QFETCH(bool, twoPlayers);
        QFETCH(Players, stored);
        QFETCH(int, box);
        QFETCH(bool, onScreen);
        QFETCH(int, focusAfter);
        QFETCH(int, beeps);
        TestApp t;
        store(t, stored);
        // Set after store, because store's own opening of the dialog would otherwise choose the
        // number of players.
        t.state().twoPlayers = twoPlayers;
        GetNames& g = openSetup(t, game);
        // Enter acts on the box that has the focus. The on-screen key 0 uses focusedBox, which
        // setFocus has just set.
        g.TextBox[box]->setFocus();
        if (onScreen)
            g.Letter[0]->click();
        else
            QTest::keyClick(g.TextBox[box], Qt::Key_Return);
        QCOMPARE(g.isHidden(), focusAfter == -1);
        QCOMPARE(t.state().playersConfirmed, focusAfter == -1);
        if (focusAfter != -1) {
            QCOMPARE(g.focusWidget(), g.TextBox[focusAfter]);
            QCOMPARE(g.focusedBox, focusAfter);
        }
        QCOMPARE(t.beeper.beeps, beeps);
    }

    void keyboardButtonShowsAndHidesTheKeys()
    {
        TestApp t;
        GetNames& g = openSetup(t, Game::Matchmaker);
        g.TextBox[1]->setFocus();
        // The button keeps the focus in the name box that had it. The dialog is 3885 twips tall
        // with the keys shown and 2700 tall without them, and the choice is kept in the state.
        g.Command3->click();
        QCOMPARE(twips::height(&g), 3885);
        QVERIFY(t.state().showKeyboard);
        QCOMPARE(g.Command3->text(), QStringLiteral("Nascondere"));
        QCOMPARE(g.Command3->toolTip(), QStringLiteral(" Hide Keyboard "));
        for (auto& [code, key] : g.Letter)
            QVERIFY(key->isVisible());
        QCOMPARE(g.focusWidget(), g.TextBox[1]);

        g.Command3->click();
        QCOMPARE(twips::height(&g), 2700);
        QVERIFY(!t.state().showKeyboard);
        QCOMPARE(g.Command3->text(), QStringLiteral("Tastiera"));
        QCOMPARE(g.Command3->toolTip(), QStringLiteral(" Show Keyboard "));
        for (auto& [code, key] : g.Letter)
            QVERIFY(key->isHidden());

        // Reopening reads showKeyboard from the state, so the dialog opens at its tall height with
        // the keys visible.
        g.Command2->click();
        t.state().showKeyboard = true;
        openSetup(t, Game::Matchmaker);
        QCOMPARE(twips::height(&g), 3885);
        QVERIFY(g.Letter['a']->isVisible());
        QCOMPARE(g.Command3->toolTip(), QStringLiteral(" Hide keyboard "));
    }

    void caretKeysMoveAndDeleteWithinTheBox()
    {
        TestApp t;
        store(t, {"Ana", "Bruno"});
        GetNames& g = openSetup(t, Game::Matchmaker);
        EditBox* box = g.TextBox[0];
        // The stored "Ana" opens with the cursor at its end, 3. Two moves left reach 1, and "n"
        // gives "Anna" with the cursor at 2. Key 3 deletes before the cursor, back to "Ana" at 1.
        // Moves past either end stop at 0 and at 3, and deleting at 0 changes nothing.
        QCOMPARE(box->cursorPosition(), 3);
        typeOnScreen(g, QString(QChar(1)) + QChar(1) + QChar('n'));
        QCOMPARE(box->text(), QStringLiteral("Anna"));
        QCOMPARE(box->cursorPosition(), 2);
        g.Letter[3]->click();
        QCOMPARE(box->text(), QStringLiteral("Ana"));
        QCOMPARE(box->cursorPosition(), 1);
        typeOnScreen(g, QString(QChar(1)) + QChar(1) + QChar(3));
        QCOMPARE(box->text(), QStringLiteral("Ana"));
        QCOMPARE(box->cursorPosition(), 0);
        typeOnScreen(g, QString(QChar(2)) + QChar(2) + QChar(2) + QChar(2));
        QCOMPARE(box->cursorPosition(), 3);
        QCOMPARE(g.focusWidget(), box);
    }

    void onScreenKeysLeaveTheComputersBoxesAlone()
    {
        TestApp t;
        GetNames& g = openSetup(t, Game::Fastfinger);
        QTest::keyClicks(g.TextBox[0], "anna");
        QTest::keyClicks(g.TextBox[2], "q");
        g.TextBox[3]->setFocus();
        // The focus stays on key box 3 after it is disabled. The on-screen delete and the letter
        // still leave its "?" and the enabled OK as they were.
        g.Option1->click();
        QCOMPARE(g.focusedBox, 3);
        typeOnScreen(g, QString(QChar(3)) + "a");
        g.TextBox[1]->setFocus();  // disabled: the focus stays put
        QCOMPARE(g.TextBox[3]->text(), QStringLiteral("?"));
        QVERIFY(g.Command1->isEnabled());
    }

    void reopeningFillsTheKeysWithoutAClashWithWhatWasLeftTyped()
    {
        TestApp t;
        store(t, {"Anna", "Bruno", 'Q', 'P'});
        t.state().keysConfirmed = true;
        GetNames& g = openSetup(t, Game::Fastfinger);
        // Both key boxes are cleared, so "q" in B's box does not clash with A's. Cancel leaves the
        // stored Q and P unchanged.
        QTest::keyClick(g.TextBox[2], Qt::Key_Backspace);
        QTest::keyClick(g.TextBox[3], Qt::Key_Backspace);
        QTest::keyClicks(g.TextBox[3], "q");
        QCOMPARE(g.TextBox[3]->text(), QStringLiteral("Q"));
        g.Command2->click();

        // Reopening fills A with Q and B with P from the state. The "Q" left in B's box must not
        // raise a duplicate-key message, and both pending keys are restored.
        openSetup(t, Game::Fastfinger);
        QVERIFY(t.messages.shown.empty());
        QCOMPARE(g.TextBox[2]->text(), QStringLiteral("Q"));
        QCOMPARE(g.TextBox[3]->text(), QStringLiteral("P"));
        QCOMPARE(g.pendingKeyA, int('Q'));
        QCOMPARE(g.pendingKeyB, int('P'));
        QVERIFY(g.Command1->isEnabled());
    }
};

// QTEST_MAIN creates a QApplication, which the dialog's widgets need.
QTEST_MAIN(GetNamesTest)
#include "tst_get_names.moc"
