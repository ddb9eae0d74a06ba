/*
 * Builds the common setup the game tests play on. The fruit topic is written into the test app's
 * folders, with a picture of its own size and a sound for each of its nine words, and the app
 * state is filled in as if that topic had been chosen. Board pictures get distinct sizes, and one
 * or two players are set with names and keys already confirmed. startReadyToPlay runs these steps
 * in order, starting the app first. Further helpers open a game from the menu and answer the next
 * result pop-up, recording what it showed.
 */
#include "game_fixtures.h"

#include "games/games.h"
#include "shell/menu_form.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"
#include "vocabulary/get_words.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

// Nine words, one for each picture and sound index 0–8 and each slot loadFruitTopic fills.
const QStringList fruitWords = {"la mela",    "la pera",     "la banana", "l'arancia", "l'uva",
                                "la fragola", "la ciliegia", "il limone", "la pesca"};

void writeFruitTopic(TestApp& t)
{
    // The record is title, folder, then the words, comma-separated and ended by CR LF.
    QByteArray record = "La frutta (1),frutta1";
    for (const QString& w : fruitWords)
        record += ',' + w.toLatin1();
    writeFile(t.path("words_i.txt"), record + "\r\n");
    for (int n = 0; n < 9; ++n) {
        // Picture n is (100 + 10n) × 90 pixels, 100 wide for n = 0 up to 180 for n = 8, so each
        // word's picture can be told by its width.
        writeJpeg(t.path(QStringLiteral("Pictures/frutta1/frutta1%1.jpg").arg(n)), 100 + 10 * n, 90);
        writeWav(t.path(QStringLiteral("Sounds/frutta1/frutta1%1.wav").arg(n)));
    }
    writeEffectSounds(t.state().soundsFolder);
}

// Writes the fruit topic first for its pictures and sounds, then replaces words_i.txt with records
// for topics 1 and 2, both using folder frutta1 and the given words.
void writeTwoFruitTopics(TestApp& t, const QStringList& words)
{
    writeFruitTopic(t);
    QByteArray list;
    for (int topic : {1, 2}) {
        QByteArray record = topicTitle(topic).toLatin1() + ",frutta1";
        for (const QString& w : words)
            record += ',' + w.toLatin1();
        list += record + "\r\n";
    }
    writeFile(t.path("words_i.txt"), list);
}

void loadFruitTopic(TestApp& t)
{
    AppState& s = t.state();
    s.topicTitle = QStringLiteral("La frutta (1)");
    s.topicFolder = QStringLiteral("frutta1");
    s.wordCount = 9;
    // The words count as the built-in list, not a user's file.
    s.userFileLoaded = false;
    for (int n = 0; n < 9; ++n) {
        s.words[n] = fruitWords[n];
        s.wordsUpper[n] = fruitWords[n].toUpper();
    }
}

// Four different sizes, so a picture on screen can be told by its size alone.
const QSize coverSize(30, 20);
const QSize blueSize(31, 21);
const QSize redSize(32, 22);
const QSize alternateSize(60, 40);

void writeBoardPictures(TestApp& t)
{
    QImage cover(coverSize, QImage::Format_RGB32);
    cover.fill(Qt::gray);
    // A failed write throws, so the test stops before a game looks for the picture.
    if (!cover.save(t.path("Pictures/santa fe stucco.bmp"), "BMP"))
        throw std::runtime_error("cannot write the cover picture");
    writeJpeg(t.path("Pictures/blue.jpg"), blueSize.width(), blueSize.height());
    writeJpeg(t.path("Pictures/red.jpg"), redSize.width(), redSize.height());
    // Written at alternateSize, twice the cover size in each direction.
    writeJpeg(t.path("Pictures/frutta1/frutta10a.jpg"), alternateSize.width(), alternateSize.height());
}

void setTwoPlayers(AppState& s, int keyA, int keyB)
{
    s.twoPlayers = true;
    s.playerNameA = QStringLiteral("Anna");
    s.playerNameB = QStringLiteral("Bruno");
    s.playerKeyA = keyA;
    s.playerKeyB = keyB;
    s.playersConfirmed = true;
    s.keysConfirmed = true;
}

void setOnePlayer(AppState& s, int keyA)
{
    s.twoPlayers = false;
    s.playerNameA = QStringLiteral("Anna");
    // Unlike setTwoPlayers, the second player is named for the computer and gets the key '?'.
    s.playerNameB = QStringLiteral("Il computer");
    s.playerKeyA = keyA;
    s.playerKeyB = '?';
    s.playersConfirmed = true;
    s.keysConfirmed = true;
}

GameTestApp::GameTestApp()
{
    registerGames(app);
}

void startReadyToPlay(TestApp& t, bool twoPlayers)
{
    t.start();
    writeFruitTopic(t);
    loadFruitTopic(t);
    if (twoPlayers)
        setTwoPlayers(t.state());
    else
        setOnePlayer(t.state());
}

void openGameFromMenu(TestApp& t, int game)
{
    // Menu buttons are indexed from 0 and game numbers from 1.
    t.app.form<MenuForm>().SelectGame[game - 1]->click();
    t.clock.advance(600);  // start relay, then the start-up sequence
}

void typeKey(QWidget* w, char c)
{
    QTest::keyClick(w, c);
}

// Gives the first visible top-level Popup, or null when none is up.
Popup* visiblePopup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Popup*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

std::shared_ptr<PopupSeen> closeNextPopup(TestApp& t, std::function<void()> whileOpen, std::int64_t afterMs)
{
    // Shared so the caller can read the record after the callback has run, while the callback
    // keeps its own copy alive.
    auto seen = std::make_shared<PopupSeen>();
    // The callback runs afterMs later, while the pop-up is modal.
    t.modal.then(
        [seen, whileOpen = std::move(whileOpen)] {
            Popup* popup = visiblePopup();
            // On failure the check returns from the callback, leaving shown false and the pop-up
            // open.
            QVERIFY2(popup, "no result pop-up is up");
            seen->shown = true;
            seen->headline = popup->Label1->text();
            seen->headlineTip = popup->Label1->toolTip();
            seen->detail = popup->Label2->text();
            seen->detailTip = popup->Label2->toolTip();
            seen->headlineColour = textColour(popup->Label1);
            seen->detailColour = textColour(popup->Label2);
            seen->detailPoints = popup->Label2->font().pointSize();
            // The pop-up's top-left in twips, the unit the forms are laid out in.
            seen->place = twips::rect(popup).topLeft();
            if (whileOpen)
                whileOpen();
            // Clicking the button closes the pop-up, so the modal wait returns after whileOpen has
            // run.
            popup->Command1->click();
        },
        afterMs);
    return seen;
}
