/*
 * Builds a complete small program folder, damages it in one chosen way, starts the program from it
 * and walks through the menu, the help and every game in the catalogue. Topic games and one-player
 * games are visited by separate routines. Each game either plays or gives exactly one beep and one
 * message before the user can return to the menu. Each data row names the damage, the topic the
 * user picks, the message expected and which of music, artwork, effects and pronunciations should
 * be heard or seen. The folder's listing is compared before start-up and at the end to prove
 * nothing was written. A scope guard gives write permission back so the temporary folder can be
 * removed.
 */
#include "game_fixtures.h"
#include "test_case.h"

#include "games/hangman/hangman_screen.h"
#include "shell/help_form.h"
#include "shell/menu_form.h"
#include "shell/startup.h"
#include "vocabulary/get_words.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

// The program run from a program folder that is damaged or odd: every game is entered from
// the menu in turn, and each either plays or says what is wrong and leads back to the menu.
// Nothing is ever written into the folder.

namespace {

enum class Damage {
    None,
    TopicListMissing,
    TopicListEmpty,
    TopicListBinary,
    TopicListText,
    TopicListFolder,
    PicturesMissing,
    BoardPicturesMissing,
    SoundsMissing,
    TopicFolderMissing,
    MusicMissing,
    MusicNotWav,
    ArtworkMissing,
    ArtworkNotPicture,
    EffectsMissing,
    EffectsNotWav,
    BlankMissing,
    ReadOnlyFolder,
    UnusualPath,
};

const QByteArray notWav = "RIFF? no, just a few words of text\n";
const QStringList effects = {"success.wav",  "laugh.wav", "dingdong.wav", "error.wav",
                             "complete.wav", "uhu.wav",   "click.wav"};
const QStringList artwork = {"menu.jpg", "cover0.jpg", "cover1.jpg", "cover2.jpg", "cover3.jpg"};
const QStringList boardPictures = {"santa fe stucco.bmp", "blue.jpg", "red.jpg", "question_mark.jpg"};

// A complete small program folder: two topics (the chooser's titles 1 and 2) with their
// pictures and pronunciations, the board pictures, the menu artwork and every sound.
void writeProgramFolder(const QString& root)
{
    // The topic list gets one CRLF-ended record per topic: its chooser title, its folder name,
    // then each fruit word, all joined by commas; topic 2 gives "<title 2>,frutta2,<words…>".
    QByteArray list;
    for (int topic : {1, 2}) {
        const QByteArray folder = "frutta" + QByteArray::number(topic);
        QByteArray record = topicTitle(topic).toLatin1() + ',' + folder;
        for (const QString& w : fruitWords)
            record += ',' + w.toLatin1();
        list += record + "\r\n";
        // Nine entries per topic, each with a picture, an "a" picture and a pronunciation named by
        // folder and index; topic 2 with n = 3 writes Pictures/frutta2/frutta23.jpg, frutta23a.jpg
        // and Sounds/frutta2/frutta23.wav.
        for (int n = 0; n < 9; ++n) {
            const QString stem = QString::fromLatin1(folder + '/' + folder) + QString::number(n);
            writeJpeg(root + "/Pictures/" + stem + ".jpg", 100 + 10 * n, 90);
            writeJpeg(root + "/Pictures/" + stem + "a.jpg", 60, 40);
            writeWav(root + "/Sounds/" + stem + ".wav");
        }
    }
    writeFile(root + "/words_i.txt", list);
    for (const QString& name : boardPictures)
        writeJpeg(root + "/Pictures/" + name, 31, 21);
    for (const QString& name : artwork)
        writeJpeg(root + "/Pictures/" + name, 40, 30);
    writeEffectSounds(root + "/Sounds/");
    // The names carry the character code, not the letter, because arg() is given an int: 'A' is
    // 65, so the first file is Alphabet65.wav.
    for (int code = 'A'; code <= 'Z'; ++code)
        writeWav(root + QStringLiteral("/Sounds/Alphabet/Alphabet%1.wav").arg(code));
}

void removePath(const QString& path)
{
    // A folder goes with everything in it. A path that does not exist is left alone, since
    // QFile::remove only returns false.
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void setWritable(const QString& root, bool writable)
{
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions searchable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // Collects the root and every entry below it, hidden ones included, so that no entry keeps its
    // old permissions.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList paths{root};
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        // Every entry stays readable by all. Folders also keep their search bit so they can still
        // be listed. Only the owner gets write, and only when `writable` is true.
        QFileDevice::Permissions p = readable;
        if (QFileInfo(path).isDir())
            p |= searchable;
        if (writable)
            p |= QFileDevice::WriteOwner;
        QFile::setPermissions(path, p);
    }
}

void applyDamage(const QString& root, Damage d)
{
    switch (d) {
        case Damage::None:
        // The unusual path lies in where the folder is written, which the test chooses, so nothing
        // inside it changes.
        case Damage::UnusualPath:
            break;
        case Damage::TopicListMissing:
            removePath(root + "/words_i.txt");
            break;
        case Damage::TopicListEmpty:
            writeFile(root + "/words_i.txt", {});
            break;
        case Damage::TopicListBinary: {
            QByteArray bytes;
            for (int i = 0; i < 4096; ++i)
                bytes += char((i * 73 + 41) % 256);
            writeFile(root + "/words_i.txt", bytes);
            break;
        }
        case Damage::TopicListText:
            writeFile(root + "/words_i.txt", "Questo file contiene\r\nsolo una nota, nessun argomento.\r\n");
            break;
        case Damage::TopicListFolder:
            removePath(root + "/words_i.txt");
            // The name exists but cannot be read as a file; the data rows expect the same answer
            // as for a missing list.
            QDir(root).mkdir("words_i.txt");
            break;
        case Damage::PicturesMissing:
            removePath(root + "/Pictures");
            break;
        case Damage::BoardPicturesMissing:
            for (const QString& name : boardPictures)
                removePath(root + "/Pictures/" + name);
            break;
        case Damage::SoundsMissing:
            removePath(root + "/Sounds");
            break;
        case Damage::TopicFolderMissing:
            // Only topic 2 loses its folders; its row picks topic 2, so the message names
            // frutta2/frutta20.jpg.
            removePath(root + "/Pictures/frutta2");
            removePath(root + "/Sounds/frutta2");
            break;
        case Damage::MusicMissing:
            removePath(root + "/Sounds/Music.wav");
            break;
        case Damage::MusicNotWav:
            writeFile(root + "/Sounds/Music.wav", notWav);
            break;
        case Damage::ArtworkMissing:
            for (const QString& name : artwork)
                removePath(root + "/Pictures/" + name);
            break;
        case Damage::ArtworkNotPicture:
            for (const QString& name : artwork)
                writeFile(root + "/Pictures/" + name, "not a picture");
            break;
        case Damage::EffectsMissing:
            for (const QString& name : effects)
                removePath(root + "/Sounds/" + name);
            break;
        case Damage::EffectsNotWav:
            for (const QString& name : effects)
                writeFile(root + "/Sounds/" + name, notWav);
            break;
        case Damage::BlankMissing:
            removePath(root + "/Sounds/Blank.wav");
            break;
        case Damage::ReadOnlyFolder:
            // Makes the folder read-only. The test's scope guard undoes this, because otherwise
            // the temporary folder could not be removed afterwards.
            setWritable(root, false);
            break;
    }
}

// Every file and folder under `root` with its size and time of last change.
QStringList listing(const QString& root)
{
    // Each entry becomes "relative path, size, change time in ms". Folders get size -1 so a
    // folder's own size never counts as a change.
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath().mid(root.size()))
                       .arg(info.isDir() ? -1 : info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // Sorted so the two listings compare equal whatever order the iterator returns them in.
    entries.sort();
    return entries;
}

// The button of `screen` that a user sees with this caption.
QPushButton* visibleButton(QWidget& screen, const QString& caption)
{
    // Only a visible, enabled button counts, so a hidden button with the same caption is passed
    // over. The first match wins, and nullptr means none.
    const QList<QPushButton*> buttons = screen.findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        if (b->text() == caption && b->isVisible() && b->isEnabled())
            return b;
    return nullptr;
}

struct Expected {
    int topic;        // the chooser's title that the user picks, and the one-player games draw
    QString message;  // first line of the message every game gives; empty: the games play
    QString reason;   // what its second line says, in part
    // The four flags say whether the menu music, menu artwork, sound effects and pronunciations
    // are expected.
    bool music;
    bool artwork;
    bool effects;
    bool words;  // the pronunciations
};

bool heard(const TestApp& t, const QString& sound)
{
    return t.soundsPlayed().contains(sound);
}

bool heardAnyEffect(const TestApp& t)
{
    for (const QString& e : effects)
        if (heard(t, e))
            return true;
    return false;
}

// What the program counted before the user acted.
struct Told {
    size_t messages;
    int beeps;
};

Told told(const TestApp& t)
{
    // A snapshot taken before the user acts, so checkMessage can judge only what the action added.
    return {t.messages.shown.size(), t.beeper.beeps};
}

// One beep and one message box, with the short alarm and a line that says what is wrong.
void checkMessage(const TestApp& t, Told before, const Expected& e)
{
    // Exactly one new message box and one new beep.
    QCOMPARE(t.messages.shown.size(), before.messages + 1);
    QCOMPARE(t.beeper.beeps, before.beeps + 1);
    const RecordingMessages::Shown& shown = t.messages.shown.back();
    QCOMPARE(shown.title, QStringLiteral("Rerozivevo"));
    // The first line must equal the expected message exactly. The lines after it need only contain
    // the reason.
    QCOMPARE(shown.text.section(QLatin1Char('\n'), 0, 0), e.message);
    QVERIFY2(shown.text.section(QLatin1Char('\n'), 1).contains(e.reason), qPrintable(shown.text));
}

// Chooses a game on the menu: the menu's music is cut off at once, and the screen starts.
void openGame(TestApp& t, int game)
{
    const int stops = t.sound.stops;
    // The sound list is cleared first, so value(0) below is the first sound played since the
    // click.
    t.sound.played.clear();
    t.app.form<MenuForm>().SelectGame[game - 1]->click();
    // Either a stop was counted or Blank.wav was played first; either of these counts as cutting
    // the menu's sound off.
    const bool silenced = t.sound.stops > stops || t.soundsPlayed().value(0) == QStringLiteral("Blank.wav");
    QVERIFY2(silenced, "the menu's sound goes on behind the game");
    t.clock.advance(600);
}

void checkMenuIsBack(TestApp& t, QWidget& screen)
{
    MenuForm& menu = t.app.form<MenuForm>();
    QVERIFY(menu.isVisible());
    QVERIFY(!screen.isVisible());
    QCOMPARE(t.state().currentGame, 0);
}

// A topic game: the chooser at start-up when no topic is loaded, the review of the words,
// a game started and stopped, back to the menu.
void visitTopicGame(TestApp& t, const GameInfo& game, const Expected& e)
{
    if (t.state().words[0].isEmpty()) {
        t.modal.then([&t, topic = e.topic] {
            GetWords& chooser = t.app.form<GetWords>();
            QTest::mouseClick(chooser.FileTitle[topic], Qt::LeftButton);
            chooser.Command1->click();
        });
    }
    const Told before = told(t);
    openGame(t, game.number);
    // A failed open leaves no screen to look at, so the visit stops here.
    if (QTest::currentTestFailed())
        return;
    QWidget& screen = t.app.gameScreen(game.number)->form();
    QVERIFY(t.modal.steps.empty());

    if (!e.message.isEmpty()) {
        checkMessage(t, before, e);
        checkMenuIsBack(t, screen);
        return;
    }
    QCOMPARE(t.messages.shown.size(), before.messages);
    QVERIFY(screen.isVisible());

    t.sound.played.clear();
    QPushButton* review = visibleButton(screen, QStringLiteral("Guarda le parole"));
    QVERIFY(review);
    review->click();
    // Word 0 of the picked topic; for topic 1 this is frutta1/frutta10.wav. It is heard only when
    // pronunciations are expected.
    QCOMPARE(heard(t, QStringLiteral("frutta%1/frutta%1%2.wav").arg(e.topic).arg(0)), e.words);
    QVERIFY(visibleButton(screen, QStringLiteral("Stop")));
    visibleButton(screen, QStringLiteral("Stop"))->click();

    QPushButton* start = visibleButton(screen, QStringLiteral("Incomincia"));
    QVERIFY(start);
    start->click();
    // Three seconds of the test clock let the started game run before it is stopped.
    t.clock.advance(3000);
    QVERIFY(screen.isVisible());
    QVERIFY(visibleButton(screen, QStringLiteral("Stop")));
    visibleButton(screen, QStringLiteral("Stop"))->click();

    QPushButton* menuButton = visibleButton(screen, QStringLiteral("Il Menu"));
    QVERIFY(menuButton);
    menuButton->click();
    checkMenuIsBack(t, screen);
}

// A one-player game: it opens idle and draws its topic at "Incomincia".
void visitOnePlayerGame(TestApp& t, const GameInfo& game, const Expected& e)
{
    openGame(t, game.number);
    if (QTest::currentTestFailed())
        return;
    QWidget& screen = t.app.gameScreen(game.number)->form();
    QVERIFY(screen.isVisible());
    QPushButton* start = visibleButton(screen, QStringLiteral("Incomincia"));
    QVERIFY(start);

    // Taken only after the game opens, because a one-player game reports a fault when it draws its
    // topic at "Incomincia", not when it opens.
    const Told before = told(t);
    t.sound.played.clear();
    // Scripts the next random draw so the game takes the row's topic.
    t.random.script.push_back(drawing(e.topic, 78));
    start->click();
    t.clock.advance(3000);
    QVERIFY(screen.isVisible());

    if (!e.message.isEmpty()) {
        checkMessage(t, before, e);
        if (QTest::currentTestFailed())
            return;
        // back to the idle screen, from which the menu is one click away
        QVERIFY(visibleButton(screen, QStringLiteral("Incomincia")));
        QVERIFY(!visibleButton(screen, QStringLiteral("Stop")));
    } else {
        QCOMPARE(t.messages.shown.size(), before.messages);
        if (game.number == Game::Hangman) {
            auto& hangman = static_cast<HangmanScreen&>(screen);
            // Any letter will do: whether it is right or wrong, judging it plays an effect when
            // effects are present.
            QTest::mouseClick(hangman.Letter['A'], Qt::LeftButton);
            t.clock.advance(1000);
            QVERIFY(!hangman.Letter['A']->isEnabled());  // the letter was judged
            QCOMPARE(heardAnyEffect(t), e.effects);
        }
        if (game.number == Game::Millionaire)  // the answers are spoken as they appear
            QCOMPARE(!t.soundsPlayed().filter(QStringLiteral("frutta")).isEmpty(), e.words);
        QPushButton* stop = visibleButton(screen, QStringLiteral("Stop"));
        QVERIFY(stop);
        stop->click();
    }
    QPushButton* menuButton = visibleButton(screen, QStringLiteral("Il Menu"));
    QVERIFY(menuButton);
    menuButton->click();
    checkMenuIsBack(t, screen);
}

}  // namespace

// Registers Damage so it can be used as a data column.
Q_DECLARE_METATYPE(Damage)

class TestProgramData : public TestCase {
    Q_OBJECT
private slots:
    void everyGameAnswersWhateverTheProgramFolderLacks_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("artwork");
        QTest::addColumn<bool>("effects");
        QTest::addColumn<bool>("words");

        const QString listMissing = QStringLiteral("  Topic list not found ! ");
        const QString listInvalid = QStringLiteral("  Invalid topic list ! ");
        const QString notFound = QStringLiteral("  Topic not found ! ");
        const QString noPictures = QStringLiteral("  Picture(s) not found ! ");
        const QString noList = QStringLiteral("Manca il file words_i.txt nella cartella del programma.");
        const QString notInList = QStringLiteral("L'argomento \"La frutta (1)\" non è in words_i.txt.");
        const QString control = QStringLiteral("di words_i.txt contiene un carattere di controllo");
        const QString picture1 = QStringLiteral("Manca o non si legge l'immagine frutta1/frutta10.jpg.");
        const QString picture2 = QStringLiteral("Manca o non si legge l'immagine frutta2/frutta20.jpg.");
        const QString none;
        // Turns the letters into four flags; "MEW" gives music true, artwork false, effects true
        // and words true.
        const auto row = [](const char* name, Damage damage, int topic, const QString& message, const QString& reason,
                            const char* heard) {
            const QByteArray h(heard);
            QTest::newRow(name) << damage << topic << message << reason << h.contains('M') << h.contains('A')
                                << h.contains('E') << h.contains('W');
        };
        // What is heard and seen: M the music, A the menu artwork, E the effects, W the words.
        // clang-format off
        row("intact",                         Damage::None,                  1, none,        none,      "MAEW");
        row("words_i.txt missing",            Damage::TopicListMissing,      1, listMissing, noList,    "MAEW");
        // An empty list and one with no topic lines can both be read, so the picked topic is
        // reported as not found rather than the list as missing.
        row("words_i.txt empty",              Damage::TopicListEmpty,        1, notFound,    notInList, "MAEW");
        row("words_i.txt binary",             Damage::TopicListBinary,       1, listInvalid, control,   "MAEW");
        row("words_i.txt other text",         Damage::TopicListText,         1, notFound,    notInList, "MAEW");
        row("words_i.txt a folder",           Damage::TopicListFolder,       1, listMissing, noList,    "MAEW");
        row("Pictures missing",               Damage::PicturesMissing,       1, noPictures,  picture1,  "MEW");
        row("board pictures missing",         Damage::BoardPicturesMissing,  1, none,        none,      "MAEW");
        // With no Sounds folder every game still plays without a message; only the artwork
        // remains.
        row("Sounds missing",                 Damage::SoundsMissing,         1, none,        none,      "A");
        row("a topic's folders missing",      Damage::TopicFolderMissing,    2, noPictures,  picture2,  "MAEW");
        row("Music.wav missing",              Damage::MusicMissing,          1, none,        none,      "AEW");
        row("Music.wav not a WAV",            Damage::MusicNotWav,           1, none,        none,      "AEW");
        row("menu artwork missing",           Damage::ArtworkMissing,        1, none,        none,      "MEW");
        row("menu artwork not pictures",      Damage::ArtworkNotPicture,     1, none,        none,      "MEW");
        row("effects missing",                Damage::EffectsMissing,        1, none,        none,      "MAW");
        row("effects not WAVs",               Damage::EffectsNotWav,         1, none,        none,      "MAW");
        row("Blank.wav missing",              Damage::BlankMissing,          1, none,        none,      "MAEW");
        row("read-only folder",               Damage::ReadOnlyFolder,        1, none,        none,      "MAEW");
        row("spaces and accents in the path", Damage::UnusualPath,           1, none,        none,      "MAEW");
        // clang-format on
    }

    void everyGameAnswersWhateverTheProgramFolderLacks()
    {
        QFETCH(Damage, damage);
        QFETCH(int, topic);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QFETCH(bool, music);
        QFETCH(bool, artwork);
        QFETCH(bool, effects);
        QFETCH(bool, words);
        const Expected expected{topic, message, reason, music, artwork, effects, words};

        GameTestApp t;
        // In this row the program folder is a subfolder whose name has spaces and accents. The
        // listing still covers the whole temporary folder.
        const QString root = damage == Damage::UnusualPath ? t.folder.path() + QStringLiteral("/Cartella di prova àèé")
                                                           : t.folder.path();
        writeProgramFolder(root);
        applyDamage(root, damage);
        // the folder can be removed again, whatever the outcome
        const auto giveBackWriting = qScopeGuard([&] {
            if (damage == Damage::ReadOnlyFolder)
                setWritable(root, true);
        });
        // Taken after the damage and before start-up, so only what the program itself writes could
        // change it.
        const QStringList before = listing(t.folder.path());

        startProgram(t.app, root);
        setTwoPlayers(t.state());
        MenuForm& menu = t.app.form<MenuForm>();
        QVERIFY(menu.isVisible());
        // The menu picture and the first cover picture are loaded only when the artwork files can
        // be read.
        QCOMPARE(!menu.menuPicture->pixmap().isNull(), artwork);
        QCOMPARE(!menu.Picture1[0]->pixmap().isNull(), artwork);

        // the music starts a second after start-up, and the cover opens
        t.clock.advance(1100);
        QCOMPARE(heard(t, QStringLiteral("Music.wav")), music);
        // After ten more seconds the cover has opened, so no quarter of it is still shown.
        t.clock.advance(10000);
        for (auto& [index, quarter] : menu.Quarter)
            QVERIFY(!quarter->isVisible());

        // the help opens and closes
        t.modal.then([&] { t.app.form<HelpForm>().ComClose->click(); });
        menu.Command4->click();
        QVERIFY(t.modal.steps.empty());
        QVERIFY(menu.isVisible());

        for (const GameInfo& game : gameCatalogue()) {
            if (game.topicGame)
                visitTopicGame(t, game, expected);
            else
                visitOnePlayerGame(t, game, expected);
            // QFAIL adds the game's title, because the failing check inside the visit does not say
            // which game it was.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("in %1").arg(QString::fromUtf8(game.title))));
        }

        // No game may close the program, whatever is missing.
        QCOMPARE(t.exit.exits, 0);
        QCOMPARE(listing(t.folder.path()), before);
    }
};

QTEST_MAIN(TestProgramData)
#include "tst_program_data.moc"
