/*
 * Builds the player setup form and runs it as a modal round trip: ask resets the result,
 * prepareTick copies the stored players into the boxes when Timer2 fires, and every edit flows
 * back through boxChanged into the pending names and keys. validatePlayers enables OK from those
 * pending values, and only okClicked writes them into the app state; cancelClicked decides from
 * the stored state whether the game can go on. Typing reaches the boxes either through their key
 * hooks, which reshape or drop codes, or through the on-screen keyboard, which types into the box
 * that last had the focus.
 */
#include "get_names.h"

#include "shell/game_catalogue.h"
#include "shell/ui.h"
#include "toolkit/twips.h"
#include "vocabulary/letter_forms.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Put in the second key box for one player, so that box is never empty and validatePlayers can
// pass.
const QString computerKey = QStringLiteral("?");

constexpr int nameLength = 25;
constexpr int enterCode = 13;
constexpr int backspaceCode = 8;

// The on-screen keys that are not letters, by what they type.
enum Key : int { EnterKey = 0, CaretLeft = 1, CaretRight = 2, DeleteKey = 3 };

// A stored key of 0 means none and leaves the box empty; 65 gives "A".
QString keyText(int code)
{
    return code == 0 ? QString() : QString(QChar(code));
}

}  // namespace

// Letter binds to the keys that makeKeyboard creates and stores in Picture2; Timer2 calls
// prepareTick after 20 ms of the App's clock, and prepareTick stops it, so each start fills the
// form once.
GetNames::GetNames(App& app)
    : AppForm(app, Kind::Dialog, QStringLiteral("Giocatori"), widthTw, loadedHeightTw, ui::dialogColour),
      Letter(makeKeyboard()),
      Timer2(app.clock, 20, [this] { prepareTick(); })
{
    Frame1 = new QGroupBox(this);
    twips::setRect(Frame1, {120, 120, 2175, 1335});
    // The button is sized to its caption first, so the twips rectangle keeps that size at its
    // given top.
    const auto makeOption = [this](const QString& caption, const QString& tip, int top) {
        auto* option = new QRadioButton(caption, Frame1);
        option->setFont(makeFont({}));
        option->setToolTip(tip);
        option->adjustSize();
        twips::setRect(option, {QPoint(240, top), twips::sizeOf(option, option->size())});
        return option;
    };
    Option1 = makeOption(QStringLiteral(" 1 giocatore"), tr(" 1 player "), 240);
    Option2 = makeOption(QStringLiteral(" 2 giocatori"), tr(" 2 players "), 720);
    // toggled fires for the button going off as well, so a switch between the options runs only
    // the handler of the one now checked.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onePlayerClicked();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            twoPlayersClicked();
    });

    const auto label = [this](const char* caption, const char* tip, QPoint place) {
        QLabel* l = makeLabel(this, QString::fromUtf8(caption), {place, QSize()}, {}, true);
        l->setToolTip(tr(tip));
        return l;
    };
    Label1 = label("Nome del primo giocatore?", QT_TR_NOOP(" Name of first player? "), {2640, 240});
    Label3 = label("Chiave?", QT_TR_NOOP(" Choose a key "), {4740, 900});
    Label2 = label("Nome del secondo giocatore?", QT_TR_NOOP(" Name of second player? "), {2400, 1500});
    Label4 = label("Chiave?", QT_TR_NOOP(" Choose a key"), {4740, 2100});

    // Indexes 0 and 1 are the wide name boxes, 2 and 3 the narrow key boxes beside the "Chiave?"
    // labels.
    const QRect boxPlaces[] = {
        {5760, 240, 4335, 495}, {5760, 1440, 4335, 495}, {5760, 840, 615, 495}, {5760, 2040, 615, 495}};
    for (int i = 0; i < 4; ++i) {
        auto* box = new EditBox(this);
        box->setFont(makeFont({}));
        twips::setRect(box, boxPlaces[i]);
        const bool keyBox = i >= 2;
        box->setMaxLength(keyBox ? 1 : nameLength);
        if (keyBox)
            box->setAlignment(Qt::AlignHCenter);
        // Each typed code passes through the hook; the handlers return the code to type, or 0
        // where they have dealt with the key themselves.
        box->onKeyPress = [this, i, keyBox](int code) {
            return keyBox ? keyBoxKeyPress(i, code) : nameKeyPress(i, code);
        };
        // letterClicked and keyboardClicked rely on this to know where the on-screen keys type.
        box->onGotFocus = [this, i] { focusedBox = i; };
        // Text set by code counts too, so prepareTick's setText calls already fill the pending
        // names and keys.
        connect(box, &QLineEdit::textChanged, this, [this, i] { boxChanged(i); });
        TextBox.slot(i) = box;
    }
    // Each box is read out with the question beside it.
    Label1->setBuddy(TextBox[0]);
    Label2->setBuddy(TextBox[1]);
    Label3->setBuddy(TextBox[2]);
    Label4->setBuddy(TextBox[3]);
    // Tab goes down the form: each name, then its key.
    setTabOrder(TextBox[0], TextBox[2]);
    setTabOrder(TextBox[2], TextBox[1]);
    setTabOrder(TextBox[1], TextBox[3]);

    Command3 = makeButton(this, QStringLiteral("Tastiera"), {240, 1920, 1575, 495}, ui::buttonColour);
    Command3->setToolTip(tr(" Keyboard "));
    Command1 = makeButton(this, QStringLiteral("OK"), {7080, 2040, 1215, 495}, ui::buttonColour);
    Command2 = makeButton(this, QStringLiteral("Cancel"), {8640, 2040, 1215, 495}, ui::buttonColour);
    connect(Command1, &QPushButton::clicked, this, &GetNames::okClicked);
    connect(Command2, &QPushButton::clicked, this, &GetNames::cancelClicked);
    connect(Command3, &QPushButton::clicked, this, &GetNames::keyboardClicked);

    // The keys start hidden, matching the short form; prepareTick and keyboardClicked show them.
    Picture2->onKey = [this](int key) { letterClicked(key); };
    Picture2->setKeysVisible(false);
}

const ControlArray<QPushButton>& GetNames::makeKeyboard()
{
    // The top row of letters is not quite evenly spaced.
    static const int topRowLefts[] = {0, 600, 1170, 1755, 2340, 2925, 3510, 4095, 4680, 5265, 5850, 6435, 7020};
    // The extra keys below use the codes 0..3 for actions, which no typed character shares.
    Picture2 = new LetterKeyboard(this, {120, 2640, 10245, 1080}, ui::dialogColour, ui::letterKeys, 'a', topRowLefts);
    const FontSpec signFont{.points = 20.25, .bold = true};
    const FontSpec symbolFont{.family = QStringLiteral("Verdana"), .points = 15.75, .bold = true};
    Picture2->addKey('\'', QStringLiteral("'"), tr("apostrophe"), {7605, 0, 585, 525}, signFont);
    Picture2->addKey('-', QStringLiteral("-"), tr("hyphen"), {7605, 525, 585, 525}, signFont);
    Picture2->addKey(' ', QString(), tr("space"), {8190, 0, 585, 525}, ui::letterKeys.font);
    Picture2->addKey(CaretLeft, QStringLiteral("<"), tr("Move cursor left"), {8190, 525, 585, 525}, signFont);
    Picture2->addKey(DeleteKey, QString::fromUtf8("⌫"), tr("delete"), {8775, 0, 585, 525}, symbolFont);
    Picture2->addKey(CaretRight, QStringLiteral(">"), tr("Move cursor right"), {8775, 525, 585, 525}, signFont);
    Picture2->addKey(EnterKey, QString::fromUtf8("↵"), tr("Enter"), {9360, 0, 705, 1050},
                     {.family = QStringLiteral("Verdana"), .points = 24, .bold = true});
    return Picture2->keys;
}

// Any way of closing that runs neither okClicked nor the failing branch of cancelClicked reports
// CancelledKeepingPlayers; the value read after showModalAfter returns is whatever those handlers
// set.
GetNames::Result GetNames::ask()
{
    result_ = Result::CancelledKeepingPlayers;
    showModalAfter(Timer2);
    return result_;
}

bool GetNames::needsKeys() const
{
    return gameInfo(app().state.currentGame).needsKeys;
}

void GetNames::prepareTick()
{
    const AppState& state = app().state;
    const bool keys = needsKeys();
    Timer2.stop();
    focusedBox = -1;

    // focusBox skips hidden boxes, so outside the key game the calls for boxes 2 and 3 below do
    // nothing.
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4), static_cast<QWidget*>(TextBox[2]),
                       static_cast<QWidget*>(TextBox[3])})
        w->setVisible(keys);

    TextBox[0]->setText(state.playerNameA);
    TextBox[1]->setText(state.playerNameB);
    // With one player the second name shows the computer's, whatever name B is stored.
    if (!state.twoPlayers) {
        TextBox[1]->setText(computerPlayerName);
        TextBox[1]->setToolTip(tr("Computer"));
    }
    // Whatever the second key box still holds from the last visit must not clash with the
    // first key as it is filled in.
    TextBox[3]->clear();
    TextBox[2]->setText(keyText(state.playerKeyA));
    // With one player the computer always takes computerKey.
    TextBox[3]->setText(state.twoPlayers ? keyText(state.playerKeyB) : computerKey);

    // Focus goes to the first empty field in the order name A, key A, name B, key B, or to name A
    // when all are filled; with "Anna" stored and no key A in the key game, box 2 gets it.
    if (state.playerNameA.isEmpty())
        focusBox(0);
    else if (keys && state.playerKeyA == 0)
        focusBox(2);
    else if (state.playerNameB.isEmpty())
        focusBox(1);
    else if (keys && state.playerKeyB == 0)
        focusBox(3);
    else
        focusBox(0);

    // Selecting the other option runs its click, as a user's click would.
    (state.twoPlayers ? Option2 : Option1)->setChecked(true);

    // The form resizes only when its height differs from the wanted one; on the first showing it
    // is still loadedHeightTw tall, which is not keyboardHeightTw, so with the keyboard off it
    // keeps that height.
    if (state.showKeyboard) {
        Command3->setText(QStringLiteral("Nascondere"));
        Command3->setToolTip(tr(" Hide keyboard "));
        if (twips::height(this) != keyboardHeightTw) {
            setWindowHeight(keyboardHeightTw);
            Picture2->setKeysVisible(true);
        }
    } else {
        Command3->setText(QStringLiteral("Tastiera"));
        Command3->setToolTip(tr(" Show keyboard "));
        if (twips::height(this) == keyboardHeightTw) {
            setWindowHeight(shortHeightTw);
            Picture2->setKeysVisible(false);
        }
    }
    validatePlayers();
}

// The names come from the pending values, while the key boxes are read directly.
void GetNames::validatePlayers()
{
    bool ready = !pendingNameA.isEmpty() && !pendingNameB.isEmpty();
    if (needsKeys())
        ready = ready && !TextBox[2]->text().isEmpty() && !TextBox[3]->text().isEmpty();
    Command1->setEnabled(ready);
}

void GetNames::boxChanged(int index)
{
    const AppState& state = app().state;
    EditBox* box = TextBox[index];
    if (index == 0) {
        pendingNameA = box->text();
    } else if (index == 1) {
        pendingNameB = box->text();
    } else {
        const bool first = index == 2;
        // When both key boxes hold the same letter, the one just edited is emptied; the message
        // names the other player by stored name, then typed name, then a fallback. Clearing
        // re-enters this method with empty text, so that nested call stores key 0.
        if (!box->text().isEmpty() && box->text() == TextBox[first ? 3 : 2]->text()) {
            const QString& storedName = first ? state.playerNameB : state.playerNameA;
            const QString typedName = TextBox[first ? 1 : 0]->text();
            const QString other = !storedName.isEmpty()  ? storedName
                                  : !typedName.isEmpty() ? typedName
                                                         : QStringLiteral("The other player");
            app().report(other + QStringLiteral(" chose that key."), this);
            box->clear();
        }
        // The pending key is the character's code, 0 when empty: "K" gives 75.
        const int code = box->text().isEmpty() ? 0 : box->text().at(0).unicode();
        (first ? pendingKeyA : pendingKeyB) = code;
    }
    validatePlayers();
}

int GetNames::nameKeyPress(int index, int code)
{
    // A letter isPlainSmall accepts at the start of the name or after a blank is replaced by
    // capitalCode's, so each word starts with a capital.
    if (code != enterCode) {
        const QString text = TextBox[index]->text();
        if (isPlainSmall(code) && (text.isEmpty() || text.endsWith(QLatin1Char(' '))))
            return capitalCode(code);
        return code;
    }
    // Enter walks the fields: name A to key A in the key game, else to name B with two players,
    // else confirms; name B goes to key B in the key game, else confirms or returns to name A.
    const bool keys = needsKeys();
    if (index == 0) {
        if (keys)
            focusBox(2);
        else if (app().state.twoPlayers)
            focusBox(1);
        else
            confirmIfReady();
    } else if (keys) {
        focusBox(3);
    } else if (!confirmIfReady()) {
        focusBox(0);
    }
    return 0;
}

int GetNames::keyBoxKeyPress(int index, int code)
{
    // Mapped before the range check, so a letter passes the A..Z test once capitalCode has turned
    // it into a capital.
    code = capitalCode(code);
    if (code == backspaceCode)
        return code;
    if (code == enterCode) {
        if (index == 2 && app().state.twoPlayers)
            focusBox(1);
        else if (!confirmIfReady())
            app().beeper.beep();
        return 0;
    }
    // Any other code beeps and is dropped, so a key box holds only A..Z.
    if (code < 'A' || code > 'Z') {
        app().beeper.beep();
        return 0;
    }
    return code;
}

void GetNames::onePlayerClicked()
{
    // Written into the state at once, not at OK, and cancelling does not undo it.
    app().state.twoPlayers = false;
    // These setText calls run boxChanged, so the pending second name and key become the
    // computer's.
    TextBox[1]->setText(computerPlayerName);
    TextBox[1]->setToolTip(tr("Computer"));
    TextBox[1]->setEnabled(false);
    TextBox[3]->setText(computerKey);
    TextBox[3]->setEnabled(false);
    const bool firstName = !TextBox[0]->text().isEmpty();
    // With a first name and nothing else missing, focus moves straight to OK.
    if (firstName && (!needsKeys() || !TextBox[2]->text().isEmpty()))
        Command1->setFocus();
    else if (firstName)
        focusBox(2);
    else
        focusBox(0);
}

void GetNames::twoPlayersClicked()
{
    app().state.twoPlayers = true;
    // Clearing empties the pending second name and key, so OK stays off until they are filled in
    // again.
    for (int i : {1, 3}) {
        TextBox[i]->clear();
        TextBox[i]->setEnabled(true);
    }
    if (TextBox[0]->text().isEmpty())
        focusBox(0);
    else if (!needsKeys() || !TextBox[2]->text().isEmpty())
        focusBox(1);
    else
        focusBox(2);
}

void GetNames::keyboardClicked()
{
    // Toggles by the current height; storing the choice in the state lets the next prepareTick
    // restore it.
    const bool show = twips::height(this) != keyboardHeightTw;
    setWindowHeight(show ? keyboardHeightTw : shortHeightTw);
    app().state.showKeyboard = show;
    Picture2->setKeysVisible(show);
    Command3->setText(show ? QStringLiteral("Nascondere") : QStringLiteral("Tastiera"));
    Command3->setToolTip(show ? tr(" Hide Keyboard ") : tr(" Show Keyboard "));
    // A focusedBox of -1 or 0, or a disabled box, falls back to the first name.
    if (focusedBox > 0 && TextBox[focusedBox]->isEnabled())
        focusBox(focusedBox);
    else
        focusBox(0);
}

void GetNames::letterClicked(int key)
{
    // The keys type into the box that had the focus last; one that "1 giocatore" has since
    // filled for the computer and disabled takes nothing.
    if (focusedBox == -1 || !TextBox[focusedBox]->isEnabled())
        return;
    const int index = focusedBox;
    EditBox* box = TextBox[index];
    const QString text = box->text();
    const int caret = box->cursorPosition();
    // The key buttons edit through the caret position, since they take no key presses in the box.
    switch (key) {
        case CaretLeft:
            if (caret > 0)
                box->setCursorPosition(caret - 1);
            break;
        case CaretRight:
            if (caret < text.size())
                box->setCursorPosition(caret + 1);
            break;
        // Removes the character before the caret, as backspace would.
        case DeleteKey:
            if (caret > 0) {
                box->setText(text.left(caret - 1) + text.mid(caret));
                box->setCursorPosition(caret - 1);
            }
            break;
        case EnterKey:
            // Only when OK cannot confirm does Enter move the focus on, by the same walk as
            // nameKeyPress.
            if (confirmIfReady())
                return;
            switch (index) {
                case 0:
                    if (needsKeys())
                        focusBox(2);
                    else if (app().state.twoPlayers)
                        focusBox(1);
                    break;
                case 1:
                    focusBox(needsKeys() ? 3 : 0);
                    break;
                case 2:
                    if (app().state.twoPlayers)
                        focusBox(1);
                    else
                        app().beeper.beep();
                    break;
                default:
                    app().beeper.beep();
            }
            break;
        default: {
            // Key boxes always take capitals; names also capitalise after a start, blank,
            // apostrophe or "Mc", so "Mc" then "d" gives "McD" and "d'" then "a" gives "d'A".
            const bool capital = index >= 2 || text.isEmpty() || text.endsWith(QLatin1Char(' ')) ||
                                 text.endsWith(QLatin1Char('\'')) || text.endsWith(QStringLiteral("Mc"));
            box->insert(QChar(isPlainSmall(key) && capital ? capitalCode(key) : key));
        }
    }
    // Puts the focus back on the box after the button click, including any box the Enter walk
    // chose.
    focusBox(focusedBox);
}

bool GetNames::confirmIfReady()
{
    // The enabled state of OK is the only readiness test.
    if (!Command1->isEnabled())
        return false;
    okClicked();
    return true;
}

// Only here do the pending values reach the state; keysConfirmed is set only in the key game.
void GetNames::okClicked()
{
    AppState& state = app().state;
    state.playerNameA = pendingNameA;
    state.playerNameB = pendingNameB;
    state.playerKeyA = pendingKeyA;
    state.playerKeyB = pendingKeyB;
    state.playersConfirmed = true;
    if (needsKeys())
        state.keysConfirmed = true;
    result_ = Result::Confirmed;
    hide();
}

void GetNames::cancelClicked()
{
    AppState& state = app().state;
    const GameInfo& game = gameInfo(state.currentGame);
    const bool names = !state.playerNameA.isEmpty() && !state.playerNameB.isEmpty();
    const bool keys = state.playerKeyA != 0 && state.playerKeyB != 0;
    const bool confirmedHere = game.needsKeys ? state.keysConfirmed : state.playersConfirmed;
    // The game goes on when OK could confirm and this kind of setup was confirmed before, when the
    // key game has stored names and keys, or when the game accepts stored names alone.
    const bool goesOn = (Command1->isEnabled() && confirmedHere) || (game.needsKeys && names && keys) ||
                        (game.goesOnWithStoredNames && names);
    if (!goesOn) {
        state.setupCancelled = true;
        result_ = Result::CancelledWithoutPlayers;
    }
    hide();
}

void GetNames::focusBox(int index)
{
    EditBox* box = TextBox[index];
    // A disabled or hidden box leaves both the focus and focusedBox as they were.
    if (!box->isEnabled() || box->isHidden())
        return;
    box->setFocus();
    focusedBox = index;
}

void GetNames::setWindowHeight(int heightTw)
{
    // The earlier setFixedSize pinned the minimum and maximum, so they are lifted first or the
    // resize would keep the old size; fixing it again stops the user resizing the form.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    twips::resize(this, widthTw, heightTw);
    setFixedSize(size());
}
