/*
 * Drives the topic maker window through its own widgets, as a teacher would, and checks the draft,
 * the list text, the messages, the beeps and the files saved. Each test builds a Maker that holds
 * scripted dialogs, a recorder and a speech synthesiser that answer from queues the test fills.
 * Every dialog answer must be queued before the click that opens the dialog, and an empty queue
 * acts as a cancel. FakeSpeech holds each request until the test calls answer(), so a test can
 * keep working while a voice is still pending. Some tests save a topic and then load it in a game
 * app to check that it plays there.
 */
#include "maker_fixtures.h"
#include "test_case.h"
#include "test_platform.h"

#include "game_fixtures.h"

#include "formats/wav.h"
#include "games/frame/topic_game_frame.h"
#include "maker/qt_maker_services.h"
#include "maker/topic_files.h"
#include "maker/topic_maker.h"
#include "shell/sound.h"
#include "shell/ui.h"
#include "vocabulary/get_words.h"
#include "vocabulary/topic_loader.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>

namespace {

// Each choose() call takes the oldest queued folder, so a test pushes one answer for each
// ChooseFolder click it makes.
class ScriptedFolders : public FolderDialog {
public:
    std::optional<QString> choose(QWidget*, const QString&, const QString&) override
    {
        if (answers.empty())
            return std::nullopt;  // the teacher cancels
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Oldest first: tests push onto the back, and choose() pops from the front.
    std::deque<QString> answers;
};

// Types as a keyboard would, accented letters included (as a keyboard layout sends them).
void type(QWidget* box, const QString& text)
{
    // Characters below 0x80 go through QTest::keyClick as their Latin-1 char. Any other character,
    // such as the è in "città", is sent as a press and a release with Qt::Key_unknown that carry
    // only its text, which a line edit inserts as typed.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        // sendEvent delivers the event synchronously, so the box already holds this character
        // before the next one is sent.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// Works like ScriptedFolders, but each answer is a whole list of paths, returned in the order the
// test wrote it. Any sorting the maker applies afterwards is what the tests check.
class ScriptedPictures : public FilesDialog {
public:
    QStringList openMany(QWidget*, const QString&, const QString&, const QString&) override
    {
        if (answers.empty())
            return {};  // the teacher cancels
        const QStringList answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<QStringList> answers;
};

// Keeps every question's text in asked and gives the same answer to all of them until a test
// changes it. The answer starts at true, so replacing a topic or leaving is allowed unless a test
// says otherwise.
class ScriptedQuestions : public Questions {
public:
    bool ask(QWidget*, const QString& text, const QString&) override
    {
        asked << text;
        return answer;
    }
    QStringList asked;
    bool answer = true;
};

// A microphone that hands over a prepared recording, or none at all.
class FakeRecorder : public VoiceRecorder {
public:
    // whyNot is filled even when a microphone is present, so only the returned flag decides.
    // recordingAndSynthesisWithoutTools reads the text through the button's tooltip when
    // microphone is false.
    bool available(QString& whyNot) override
    {
        whyNot = QStringLiteral("No microphone was found.");
        return microphone;
    }
    bool recording() const override { return recording_; }
    // Starting always succeeds: the value of the assignment, true, is what is returned.
    bool start(QString&) override { return recording_ = true; }
    // Stopping answers synchronously, before stop returns, with shortVoice(777) and an empty
    // error. recordingFromMicrophone checks this as a voice of 777 samples.
    void stop(std::function<void(std::optional<Voice>, const QString&)> done) override
    {
        recording_ = false;
        done(shortVoice(777), QString());
    }
    bool microphone = false;

private:
    bool recording_ = false;
};

// A synthesiser that answers when the test says: a voice per text, or for a run holding one
// of the failing texts a failure, as festival's.
class FakeSpeech : public SpeechSynthesis {
public:
    // As with the recorder, the reason is always written and installed alone decides.
    bool available(QString& whyNot) const override
    {
        whyNot = QStringLiteral("The speech synthesiser festival is not installed.");
        return installed;
    }
    // Nothing is said here. Each request is queued with its receiver and callback, and asked keeps
    // the texts of every run, so tests can read which words went together before answering.
    void say(const QStringList& texts, QObject* receiver, std::function<void(const SpokenWords&)> done) override
    {
        asked << texts;
        pending.push_back({texts, receiver, std::move(done)});
    }
    // Answers the oldest run.
    void answer()
    {
        // Requests are answered first in, first out, and tests call this only while a run is
        // pending.
        Request request = std::move(pending.front());
        pending.pop_front();
        SpokenWords spoken;
        // Texts get voices in order until the first failing one. That text replaces everything
        // with an empty voice list, festival's Italian sentence and a SIOD detail that names it,
        // so a run holding one failing word yields no voice at all.
        for (const QString& text : request.texts) {
            if (failing.contains(text)) {
                spoken = {{},
                          QStringLiteral("festival non è riuscito a dire queste parole."),
                          QStringLiteral("SIOD ERROR: unbound variable : %1").arg(text)};
                break;
            }
            spoken.voices << voiceOf(text);
        }
        // receiver is a QPointer, so if the object that asked has been destroyed, the callback is
        // skipped.
        if (request.receiver)
            request.done(spoken);
    }
    // An answer can make the maker ask for its next run, which joins pending while answer() runs.
    // The loop therefore goes on until the maker stops asking.
    void answerAll()
    {
        while (!pending.empty())
            answer();
    }
    // The voice's length depends on the text. "il gatto" has 8 characters, which gives
    // shortVoice(108), so a test can tell which text a stored voice was made from.
    static Voice voiceOf(const QString& text) { return shortVoice(100 + int(text.size())); }

    struct Request {
        QStringList texts;
        // Becomes null by itself when the receiver is destroyed, which is what the check in
        // answer() reads.
        QPointer<QObject> receiver;
        std::function<void(const SpokenWords&)> done;
    };
    bool installed = false;
    // Full texts, article included: any run that holds one of them fails as a whole.
    QStringList failing;
    std::deque<Request> pending;
    // One entry per say() call, in call order, whether answered or not.
    QList<QStringList> asked;
};

// Keeps each detailed message's main text and its detail as a pair, in order, and shows nothing.
class RecordingDetailed : public DetailedMessages {
public:
    void show(QWidget*, const QString& text, const QString& detail, const QString&) override
    {
        shown << qMakePair(text, detail);
    }
    QList<QPair<QString, QString>> shown;
};

// The maker on a test program, as a teacher finds it.
struct Maker {
    TestApp t;
    // The dialog and sound doubles are declared before services and window. They are therefore
    // built first and, since members are destroyed in reverse order, they outlive the window that
    // uses them.
    ScriptedFolders folders;
    ScriptedPictures pictures;
    ScriptedQuestions questions;
    FakeRecorder recorder;
    FakeSpeech fakeSpeech;
    RecordingDetailed detailed;
    std::unique_ptr<MakerServices> services;
    // Declared last, so it is destroyed before the services and the doubles it was given.
    std::unique_ptr<TopicMaker> window;

    // microphone sets whether FakeRecorder reports a device. speech, when given, replaces
    // fakeSpeech, as synthesisedVoiceHeard does with the real festival. fakeInstalled only affects
    // fakeSpeech.
    explicit Maker(bool microphone = false, SpeechSynthesis* speech = nullptr, bool fakeInstalled = false)
    {
        recorder.microphone = microphone;
        fakeSpeech.installed = fakeInstalled;
        services = std::make_unique<MakerServices>(
            MakerServices{folders, pictures, questions, recorder, speech ? *speech : fakeSpeech, detailed});
        window = std::make_unique<TopicMaker>(t.app, *services);
        // Shown at once: checks such as VoiceProgress->isVisible() hold only once the window
        // itself is shown.
        window->show();
    }

    // What a teacher does for one word: add it, type it, choose its picture, import its voice.
    void addWord(const QString& noun, const QString& picture, const QString& wav = {})
    {
        // AddWord makes the new word current, as synthesisRunsInBackground checks, so the noun,
        // the picture and the voice below all go to that word.
        window->AddWord->click();
        type(window->NounBox, noun);
        // Queued before the click, because the click opens the picture dialog at once.
        pictures.answers.push_back({picture});
        window->ChoosePicture->click();
        // Without a wav the word gets no voice. Otherwise t.files answers the dialog that
        // ImportVoice opens.
        if (!wav.isEmpty()) {
            t.files.answers.push_back(wav);
            window->ImportVoice->click();
        }
    }
};

// madeNouns[i] and madeWords[i] belong together: madeWords is what the maker must show for each
// noun with its article. The tenth, "caffè", is given "il" by hand in makeTenWords.
const QStringList madeNouns{"gatto", "zio", "albero", "casa", "cani", "gnomi", "sedie", "città", "uva", "caffè"};
const QStringList madeWords{"il gatto",  "lo zio",   "l'albero", "la casa", "i cani",
                            "gli gnomi", "le sedie", "la città", "l'uva",   "il caffè"};

// The row must exist, because item() gives null past the end of the list.
QString shownText(const QListWidget* list, int row)
{
    return list->item(row)->text();
}

}  // namespace

// QTEST_MAIN makes one object that runs every private slot in turn, so sources_ and the files
// written in it are shared by all the tests.
class TestTopicMaker : public TestCase {
    Q_OBJECT

private slots:
    void topicMadeOnScreenPlaysInGames();
    void madeTopicChosenInEveryTopicGame_data();
    void madeTopicChosenInEveryTopicGame();
    void articleProposedAndMismatchMarked();
    void badPictureReportedAndWordKept();
    void pictureDraggedToChooseItsPart();
    void existingTopicReplacedOnlyWhenAllowed();
    void openedTopicEditedAndSaved();
    void unfinishedTopicNotSaved();
    void wordsStopAt101();
    void voiceHeardBeforeSaving();
    void recordingAndSynthesisWithoutTools();
    void recordingFromMicrophone();
    void synthesisRunsInBackground();
    void everyWordVoicedWithProgressAndCancel();
    void synthesisFailuresInItalianWithDetail();
    void staleVoiceMarkedAndSavedOnlyWhenAllowed();
    void severalPicturesAssignedInOrder();
    void wordsMovedUpAndDown();
    void everyChangeUndoneAndRedone();
    void filesDroppedOnWords();
    void disabledButtonsLookDisabled();
    void synthesisedVoiceHeard();
    void openedTopicsVoiceMarkedWhenItsWordChanges();
    void typingStepsOfUndo();
    void picturesInNaturalOrderWhateverTheirCase();
    void droppedWavKnownWhateverItsCase();

private:
    QString makeTenWords(Maker& m);
    QTemporaryDir sources_;
    // Writes p<index>.png in wordColour(index) and returns its path. Calling it again for the same
    // index rewrites the same file and returns the same path, which tests compare with
    // picturePath.
    QString picture(int index)
    {
        return writeSourcePicture(sources_.filePath(QStringLiteral("p%1.png").arg(index)), wordColour(index));
    }
    // Every call rewrites and returns the same voice.wav, so two calls give two equal paths, as
    // the two-WAV drop in filesDroppedOnWords uses.
    QString wav()
    {
        const QString path = sources_.filePath(QStringLiteral("voice.wav"));
        writeWav(path, 200);
        return path;
    }
};

// Ten words as a new teacher makes them: folder, name, each word typed with its voice, the ten
// pictures chosen at once, and the last word's article picked from the list.
QString TestTopicMaker::makeTenWords(Maker& m)
{
    const QString folder = m.t.path(QStringLiteral("temi"));
    QDir().mkpath(folder);
    // Queued before the click, as ChooseFolder opens its dialog at once.
    m.folders.answers.push_back(folder);
    m.window->ChooseFolder->click();
    type(m.window->NameBox, QStringLiteral("casa"));
    // Each word is added, typed and given the same voice.wav. The pictures come later, all in one
    // choice.
    for (int i = 0; i < madeNouns.size(); ++i) {
        m.window->AddWord->click();
        type(m.window->NounBox, madeNouns[i]);
        m.t.files.answers.push_back(wav());
        m.window->ImportVoice->click();
    }
    // All ten pictures chosen at once from the first word, in the dialog's own order.
    m.window->WordList->setCurrentRow(0);
    QStringList pictures;
    for (int i = 0; i < madeNouns.size(); ++i)
        pictures.prepend(picture(i));
    m.pictures.answers.push_back(pictures);
    m.window->ChoosePicture->click();
    // Row 9 is "caffè". setCurrentIndex does not emit activated, so the signal is emitted by hand,
    // as a user's pick would emit it.
    m.window->WordList->setCurrentRow(9);
    m.window->ArticleBox->setCurrentIndex(1);  // "il"
    emit m.window->ArticleBox->activated(1);
    return folder;
}

void TestTopicMaker::topicMadeOnScreenPlaysInGames()
{
    Maker m;
    const QString folder = makeTenWords(m);
    // Index 4 is the plural "cani", shown with "i".
    QCOMPARE(m.window->draft().words[4].word(), QStringLiteral("i cani"));
    QCOMPARE(m.window->CountLabel->text(), QStringLiteral("10 parole (da 9 a 101)"));

    m.window->SaveTopic->click();
    // No beep, and exactly one message: the save summary with its counts. startsWith lets the
    // message go on after the counts.
    QCOMPARE(m.t.beeper.beeps, 0);
    QCOMPARE(m.t.messages.shown.size(), 1u);
    QVERIFY2(m.t.messages.shown[0].text.startsWith(
                 QStringLiteral("Il tema \"casa\" è salvato in %1: 10 parole, 10 immagini, 10 voci.")
                     .arg(QDir::toNativeSeparators(folder))),
             qPrintable(m.t.messages.shown[0].text));
    QVERIFY(!m.window->unsavedChanges());

    // A game's chooser loads it as any user topic.
    TestApp game;
    game.state().wordFilePath = QDir(folder).filePath(QStringLiteral("casa.txt"));
    loadUserFile(game.app);
    QVERIFY(game.messages.shown.empty());
    // For the first nine drawn slots, pictureNumber gives the word n drawn there. The word, the
    // picture size, the picture colour and the voice must all be the ones made for madeNouns[n].
    for (int k = 0; k < 9; ++k) {
        const int n = game.state().pictureNumber[k];
        QCOMPARE(game.state().words[k], madeWords[n]);
        const QImage shown(userPicturePath(game.state(), n));
        QCOMPARE(shown.size(), topicPictureSize);
        // The hue at that pixel is compared with wordColour(n) within a tolerance, not exactly.
        QVERIFY(qAbs(shown.pixelColor(125, 90).hue() - wordColour(n).hue()) < 8);
        QVERIFY(wav::isPlayableWav(userSoundPath(game.state(), n)));
    }
}

void TestTopicMaker::madeTopicChosenInEveryTopicGame_data()
{
    // One row per catalogue game marked topicGame, named by its title and carrying its number.
    QTest::addColumn<int>("game");
    for (const GameInfo& game : gameCatalogue())
        if (game.topicGame)
            QTest::newRow(game.title) << game.number;
}

void TestTopicMaker::madeTopicChosenInEveryTopicGame()
{
    QFETCH(int, game);
    Maker m;
    // makeTenWords returns the folder, and the topic file in it is named after the topic, casa.
    const QString wordFile = QDir(makeTenWords(m)).filePath(QStringLiteral("casa.txt"));
    m.window->SaveTopic->click();

    // The game asks for a topic; the player takes "Altri" and opens the maker's file.
    GameTestApp g;
    g.start();
    setTwoPlayers(g.state());
    g.files.answers.push_back(wordFile);
    // Runs once the game's topic chooser is open modally. The entry at otherFileIndex is clicked
    // and then Command1, so the file queued in g.files is the one that gets opened.
    g.modal.then([&] {
        GetWords& chooser = g.app.form<GetWords>();
        QTest::mouseClick(chooser.FileTitle[otherFileIndex], Qt::LeftButton);
        chooser.Command1->click();
    });
    openGameFromMenu(g, game);
    QVERIFY(g.messages.shown.empty());
    QVERIFY(g.state().userFileLoaded);
    auto& screen = static_cast<TopicGameFrame&>(g.app.gameScreen(game)->form());
    QVERIFY(screen.isVisible());
    QVERIFY(screen.Command1->isVisible());  // "Incomincia": ready to play

    // "Guarda le parole" shows the first drawn word with its picture and voice.
    screen.Command6->click();
    const int n = g.state().pictureNumber[0];
    QCOMPARE(screen.reviewWord()->text(), madeWords[n]);
    QVERIFY(!screen.reviewPicture()->pixmap().isNull());
    // chopped(4) removes ".txt", so for n = 3 the expected sound is …/casa3.wav: each word's voice
    // sits beside the topic file, numbered by word.
    QCOMPARE(g.sound.played.back(), wordFile.chopped(4) + QString::number(n) + QStringLiteral(".wav"));
}

void TestTopicMaker::articleProposedAndMismatchMarked()
{
    Maker m;
    m.window->AddWord->click();
    type(m.window->NounBox, QStringLiteral("zio"));
    // For "zio" the proposed article is "lo", and the hint stays empty because the proposal is
    // what is shown.
    QCOMPARE(m.window->ArticleBox->currentText(), QStringLiteral("lo"));
    QCOMPARE(m.window->ArticleHint->text(), QString());
    QVERIFY(shownText(m.window->WordList, 0).startsWith(QStringLiteral("1. lo zio")));

    // The teacher insists on "il": marked, not refused.
    m.window->ArticleBox->setCurrentIndex(1);
    emit m.window->ArticleBox->activated(1);
    QCOMPARE(m.window->draft().words[0].word(), QStringLiteral("il zio"));
    QCOMPARE(m.window->ArticleHint->text(), QStringLiteral("Di solito: lo zio"));
    QVERIFY(m.window->ArticleHint->toolTip().contains(QStringLiteral("Usually \"lo\"")));

    // Once picked, the article stays while the word is typed on.
    type(m.window->NounBox, QStringLiteral("ne"));
    QCOMPARE(m.window->draft().words[0].word(), QStringLiteral("il zione"));

    // A word typed with its article: the article goes to its list when the typing ends.
    m.window->AddWord->click();
    type(m.window->NounBox, QStringLiteral("l'albero"));
    // Return ends the typing. "l'" is split off into the article box and the noun box keeps
    // "albero", while the word as a whole stays "l'albero".
    QTest::keyClick(m.window->NounBox, Qt::Key_Return);
    QCOMPARE(m.window->ArticleBox->currentText(), QStringLiteral("l'"));
    QCOMPARE(m.window->NounBox->text(), QStringLiteral("albero"));
    QCOMPARE(m.window->draft().words[1].word(), QStringLiteral("l'albero"));
}

void TestTopicMaker::badPictureReportedAndWordKept()
{
    Maker m;
    m.addWord(QStringLiteral("gatto"), picture(0));
    const QString bad = sources_.filePath(QStringLiteral("note.png"));
    // A .png name holding plain text, which no image reader accepts.
    writeFile(bad, "not a picture at all");
    m.pictures.answers.push_back({bad});
    m.window->ChoosePicture->click();
    // One beep and a message naming the file and the formats; the word keeps p0.png, the picture
    // it had.
    QCOMPARE(m.t.beeper.beeps, 1);
    QCOMPARE(
        m.t.messages.shown.back().text,
        QStringLiteral("note.png non è un'immagine che il programma sa leggere (JPEG, PNG, WebP, BMP, GIF, SVG)."));
    QCOMPARE(m.window->draft().words[0].picturePath, picture(0));
}

void TestTopicMaker::pictureDraggedToChooseItsPart()
{
    // Red on the left of a wide photo: the frame starts centred, on blue.
    QImage photo(1000, 180, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 250; ++x)
            photo.setPixel(x, y, qRgb(255, 0, 0));
    const QString path = sources_.filePath(QStringLiteral("wide.png"));
    QVERIFY(photo.save(path));
    Maker m;
    m.addWord(QStringLiteral("mela"), path);
    // Before any drag, pixel (10, 90) is blue, so the frame does not start at the photo's left
    // edge.
    QCOMPARE(m.window->Picture->pixmap().toImage().pixelColor(10, 90), QColor(Qt::blue));

    // Dragged to the right, far enough: the picture follows, its left end comes into view.
    QTest::mousePress(m.window->Picture, Qt::LeftButton, {}, QPoint(20, 90));
    QTest::mouseMove(m.window->Picture, QPoint(120, 90));
    QTest::mouseMove(m.window->Picture, QPoint(240, 90));
    QTest::mouseMove(m.window->Picture, QPoint(245, 95));
    QTest::mouseRelease(m.window->Picture, Qt::LeftButton, {}, QPoint(245, 95));
    QCOMPARE(m.window->draft().words[0].crop, QPointF(0.2, 0.5));
    const QImage shown = m.window->Picture->pixmap().toImage();
    QCOMPARE(shown.size(), topicPictureSize);
    QCOMPARE(shown.pixelColor(10, 90), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(240, 90), QColor(Qt::blue));
}

void TestTopicMaker::existingTopicReplacedOnlyWhenAllowed()
{
    QTemporaryDir folder;
    // A ten-word "tema" is saved directly through saveTopic, so the maker later meets a topic it
    // did not open itself.
    QVERIFY(saveTopic(makeDraft(folder.path(), QStringLiteral("tema"), tenWords(), sources_.filePath("old"))).saved);

    Maker m;
    m.folders.answers.push_back(folder.path());
    m.window->ChooseFolder->click();
    type(m.window->NameBox, QStringLiteral("tema"));
    // Nine words, the least allowed, so only the question about replacing stands in the way of
    // saving.
    for (int i = 0; i < 9; ++i)
        m.addWord(QStringLiteral("parola"), picture(i));
    // On "no" the file keeps its 10 words and the changes stay unsaved. On "yes" it is replaced by
    // the 9 new words.
    m.questions.answer = false;
    m.window->SaveTopic->click();
    QCOMPARE(m.questions.asked,
             QStringList{QStringLiteral("Nella cartella c'è già un tema \"tema\". Sostituirlo con questo?")});
    QString error;
    QCOMPARE(openTopic(folder.filePath(QStringLiteral("tema.txt")), error)->words.size(), 10);
    QVERIFY(m.window->unsavedChanges());

    m.questions.answer = true;
    m.window->SaveTopic->click();
    QCOMPARE(openTopic(folder.filePath(QStringLiteral("tema.txt")), error)->words.size(), 9);
}

void TestTopicMaker::openedTopicEditedAndSaved()
{
    QTemporaryDir folder;
    QVERIFY(saveTopic(makeDraft(folder.path(), QStringLiteral("tema"), tenWords(), sources_.filePath("old"))).saved);
    Maker m;
    // t.files answers the dialog that OpenTopic opens.
    m.t.files.answers.push_back(folder.filePath(QStringLiteral("tema.txt")));
    m.window->OpenTopic->click();
    QCOMPARE(m.window->NameBox->text(), QStringLiteral("tema"));
    QCOMPARE(m.window->WordList->count(), 10);
    // Opening shows the first word, its article and its voice, ready to play.
    QCOMPARE(m.window->NounBox->text(), QStringLiteral("gatto"));
    QCOMPARE(m.window->ArticleBox->currentText(), QStringLiteral("il"));
    QVERIFY(m.window->PlayVoice->isEnabled());

    // Row 3 is "casa". Removing it moves "i cani" from index 4 to index 3.
    m.window->WordList->setCurrentRow(3);
    QCOMPARE(m.window->NounBox->text(), QStringLiteral("casa"));
    m.window->RemoveWord->click();
    QCOMPARE(m.window->WordList->count(), 9);
    m.window->SaveTopic->click();
    QVERIFY(m.questions.asked.isEmpty());  // its own topic: replaced without asking
    QString error;
    const std::optional<TopicDraft> saved = openTopic(folder.filePath(QStringLiteral("tema.txt")), error);
    QCOMPARE(saved->words.size(), 9);
    QCOMPARE(saved->words[3].word(), QStringLiteral("i cani"));
    // With nine words left, numbered 0 to 8, no file for a tenth picture, tema9.jpg, may remain
    // after saving.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("tema9.jpg"))));
}

void TestTopicMaker::unfinishedTopicNotSaved()
{
    Maker m;
    QTemporaryDir folder;
    m.folders.answers.push_back(folder.path());
    m.window->ChooseFolder->click();
    // First refusal: a folder is set but there is no name yet.
    m.window->SaveTopic->click();
    QCOMPARE(m.t.messages.shown.back().text, QStringLiteral("Il tema non ha ancora un nome."));
    type(m.window->NameBox, QStringLiteral("tema"));
    m.addWord(QStringLiteral("parola"), picture(0));
    QCOMPARE(m.window->CountLabel->text(), QStringLiteral("1 parola (da 9 a 101)"));
    // Words 1 to 7 are added to word 0, which makes eight, one short of the minimum.
    for (int i = 1; i < 8; ++i)
        m.addWord(QStringLiteral("parola"), picture(i));
    m.window->SaveTopic->click();
    QCOMPARE(m.t.messages.shown.back().text, QStringLiteral("Il tema ha 8 parole: ne servono da 9 a 101."));
    // A ninth word with a noun but no picture: the refusal names it by its number and its full
    // word.
    m.window->AddWord->click();
    type(m.window->NounBox, QStringLiteral("cane"));
    m.window->SaveTopic->click();
    QCOMPARE(m.t.messages.shown.back().text, QStringLiteral("La parola 9 (\"il cane\") non ha ancora un'immagine."));
    // Three refusals, three beeps, and nothing written in the folder.
    QCOMPARE(m.t.beeper.beeps, 3);
    QVERIFY(filesIn(folder.path()).isEmpty());

    // Leaving with unsaved work asks first.
    m.questions.answer = false;
    m.window->Quit->click();
    QCOMPARE(m.t.exit.exits, 0);
    m.questions.answer = true;
    m.window->Quit->click();
    QCOMPARE(m.t.exit.exits, 1);
}

void TestTopicMaker::wordsStopAt101()
{
    Maker m;
    // AddWord is clicked 101 times with nothing typed. At 101 words it is disabled, and removing
    // one word enables it again.
    for (int i = 0; i < 101; ++i)
        m.window->AddWord->click();
    QCOMPARE(m.window->WordList->count(), 101);
    QVERIFY(!m.window->AddWord->isEnabled());
    m.window->RemoveWord->click();
    QVERIFY(m.window->AddWord->isEnabled());
}

void TestTopicMaker::voiceHeardBeforeSaving()
{
    Maker m;
    m.addWord(QStringLiteral("gatto"), picture(0));
    // Play stays disabled until the word has a voice.
    QVERIFY(!m.window->PlayVoice->isEnabled());
    m.t.files.answers.push_back(wav());
    m.window->ImportVoice->click();
    QVERIFY(m.window->PlayVoice->isEnabled());
    m.window->PlayVoice->click();
    QCOMPARE(m.t.sound.played.size(), 1);
    QVERIFY(wav::isPlayableWav(m.t.sound.played[0]));

    // A file that is no WAV leaves the voice as it was.
    const QString bad = sources_.filePath(QStringLiteral("bad.wav"));
    // A RIFF/WAVE header with no sound in it: the import is refused with a message, and the voice
    // from voice.wav stays.
    writeFile(bad, "RIFF....WAVEjunk");
    m.t.files.answers.push_back(bad);
    m.window->ImportVoice->click();
    QCOMPARE(m.t.messages.shown.back().text, QStringLiteral("bad.wav non è un WAV utilizzabile: non contiene suoni."));
    QVERIFY(m.window->draft().words[0].voice);

    // Removing the voice leaves the word without one and disables Play again.
    m.window->RemoveVoice->click();
    QVERIFY(!m.window->draft().words[0].voice);
    QVERIFY(!m.window->PlayVoice->isEnabled());
}

void TestTopicMaker::recordingAndSynthesisWithoutTools()
{
    Maker m;
    m.addWord(QStringLiteral("gatto"), picture(0));
    // A default Maker has no microphone and no festival, so both buttons are disabled and their
    // tooltips carry the reason that available() wrote.
    QVERIFY(!m.window->RecordVoice->isEnabled());
    QVERIFY(m.window->RecordVoice->toolTip().contains(QStringLiteral("No microphone was found.")));
    QVERIFY(!m.window->SynthesiseVoice->isEnabled());
    QVERIFY(m.window->SynthesiseVoice->toolTip().contains(QStringLiteral("festival is not installed")));
}

void TestTopicMaker::recordingFromMicrophone()
{
    Maker m(true);
    m.addWord(QStringLiteral("gatto"), picture(0));
    QVERIFY(m.window->RecordVoice->isEnabled());
    // While recording, the button reads "Ferma" and the word list, word removal and saving are all
    // disabled.
    m.window->RecordVoice->click();
    QCOMPARE(m.window->RecordVoice->text(), QStringLiteral("Ferma"));
    QVERIFY(!m.window->WordList->isEnabled());
    QVERIFY(!m.window->RemoveWord->isEnabled());
    QVERIFY(!m.window->SaveTopic->isEnabled());
    // The second click stops. FakeRecorder answers at once, so the 777-sample voice is on the word
    // before the next checks run.
    m.window->RecordVoice->click();
    QCOMPARE(m.window->RecordVoice->text(), QStringLiteral("Registra"));
    QVERIFY(m.window->WordList->isEnabled());
    QVERIFY(m.window->RemoveWord->isEnabled());
    QVERIFY(m.window->SaveTopic->isEnabled());
    QVERIFY(m.window->PlayVoice->isEnabled());
    QCOMPARE(m.window->draft().words[0].voice->samples.size(), 777);
}

// The window stays live while a word is said, and the voice goes to the word it was made for.
void TestTopicMaker::synthesisRunsInBackground()
{
    // With fakeInstalled set, SynthesiseVoice is enabled, and nothing is said until the test calls
    // answer().
    Maker m(false, nullptr, true);
    m.addWord(QStringLiteral("gatto"), picture(0));
    m.window->SynthesiseVoice->click();
    // The request carries the whole word, article included.
    QCOMPARE(m.fakeSpeech.asked, QList<QStringList>{{QStringLiteral("il gatto")}});
    QVERIFY(m.window->speaking());
    QVERIFY(!m.window->SynthesiseVoice->isEnabled());
    QCOMPARE(m.window->VoiceLabel->text(), QStringLiteral("Sintesi…"));

    // Meanwhile the teacher goes on with the next word.
    m.addWord(QStringLiteral("mela"), picture(1));
    QCOMPARE(m.window->currentWord(), 1);
    // The spy is made before answer(), so it counts the signal emitted during that call.
    QSignalSpy finished(m.window.get(), &TopicMaker::voicingFinished);
    m.fakeSpeech.answer();
    QCOMPARE(finished.count(), 1);
    // The voice goes to word 0, the word it was asked for, even though word 1 is now shown;
    // nothing is played.
    QCOMPARE(m.window->draft().words[0].voice->samples, FakeSpeech::voiceOf(QStringLiteral("il gatto")).samples);
    QVERIFY(!m.window->draft().words[1].voice);
    QVERIFY(m.t.sound.played.isEmpty());  // heard only when its word is still shown
    QVERIFY(m.window->SynthesiseVoice->isEnabled());

    // Shown: heard at once. Changed while being said: marked stale at once.
    m.window->SynthesiseVoice->click();
    m.fakeSpeech.answer();
    QCOMPARE(m.t.sound.played.size(), 1);
    // Back on word 0, its voice is removed and asked for again, then "ta" is typed before the
    // answer. The voice that arrives for "il gatto" is therefore stale at once.
    m.window->WordList->setCurrentRow(0);
    m.window->RemoveVoice->click();
    m.window->SynthesiseVoice->click();
    type(m.window->NounBox, QStringLiteral("ta"));
    m.fakeSpeech.answer();
    QVERIFY(m.window->draft().words[0].staleVoice());
    QCOMPARE(m.window->VoiceLabel->text(), QStringLiteral("La voce dice \"il gatto\""));
}

// "Dai la voce a tutte": the words without a voice, a few to each run, with progress; cancelled
// halfway, the late answer is dropped, and a new start takes the rest.
void TestTopicMaker::everyWordVoicedWithProgressAndCancel()
{
    Maker m(false, nullptr, true);
    // Twelve words, with voice.wav imported for words 3 and 7 only, then a thirteenth word left
    // empty: ten words need a voice.
    for (int i = 0; i < 12; ++i)
        m.addWord(QStringLiteral("parola%1").arg(i), picture(i), i == 3 || i == 7 ? wav() : QString());
    m.window->AddWord->click();  // an empty word: nothing to say
    const qsizetype ownVoice = m.window->draft().words[3].voice->samples.size();
    QVERIFY(m.window->VoiceProgress->isHidden());
    m.window->VoiceAll->click();
    QCOMPARE(m.window->VoiceAll->text(), QStringLiteral("Interrompi"));
    QVERIFY(m.window->VoiceAll->isEnabled());
    QVERIFY(!m.window->SynthesiseVoice->isEnabled());
    QVERIFY(m.window->VoiceProgress->isVisible());
    // The maximum is 10, because words that already have a voice and the empty word are left out.
    QCOMPARE(m.window->VoiceProgress->maximum(), 10);
    auto said = [&](std::initializer_list<int> indexes) {
        QStringList words;
        for (int i : indexes)
            words << m.window->draft().words[i].word();
        return words;
    };
    // Runs of five in list order, skipping 3 and 7: the first run is words 0, 1, 2, 4 and 5.
    QCOMPARE(m.fakeSpeech.asked.back(), said({0, 1, 2, 4, 5}));

    // Answering the first run sets the progress to 5 and at once asks for the second run: 6, 8, 9,
    // 10 and 11.
    m.fakeSpeech.answer();
    QCOMPARE(m.window->VoiceProgress->value(), 5);
    QCOMPARE(m.window->VoiceProgress->text(), QStringLiteral("5 di 10"));
    QCOMPARE(m.fakeSpeech.asked.back(), said({6, 8, 9, 10, 11}));
    // Cancelled while the second run is pending. Its answer arrives later and is ignored, so word
    // 6 stays silent.
    m.window->VoiceAll->click();  // "Interrompi"
    QVERIFY(!m.window->speaking());
    QVERIFY(m.window->VoiceProgress->isHidden());
    QCOMPARE(m.window->VoiceAll->text(), QStringLiteral("Dai la voce a tutte"));
    m.fakeSpeech.answer();
    QVERIFY(!m.window->draft().words[6].voice);
    QCOMPARE(m.window->draft().words[3].voice->samples.size(), ownVoice);  // its own voice, kept

    // The restart counts only the five words still without a voice.
    m.window->VoiceAll->click();
    QCOMPARE(m.window->VoiceProgress->maximum(), 5);
    // answerAll answers each run as it is asked, until none remains.
    m.fakeSpeech.answerAll();
    for (int i = 0; i < 12; ++i)
        QVERIFY(m.window->draft().words[i].voice);
    QVERIFY(m.window->VoiceProgress->isHidden());
    QVERIFY(m.detailed.shown.isEmpty());
    // With every written word voiced, pressing again gives a message instead of starting a run;
    // the empty thirteenth word does not count.
    m.window->VoiceAll->click();
    QCOMPARE(m.t.messages.shown.back().text, QStringLiteral("Ogni parola scritta ha già una voce."));
}

// A word festival cannot say fails alone: its run is said again word by word, the others get
// their voices, and one Italian sentence names it with festival's words behind "Dettagli".
void TestTopicMaker::synthesisFailuresInItalianWithDetail()
{
    Maker m(false, nullptr, true);
    // Only this text fails, but since FakeSpeech clears a whole run on any failure, the first run
    // of three yields no voice at all.
    m.fakeSpeech.failing = QStringList{QStringLiteral("il latte/caffè")};
    m.addWord(QStringLiteral("gatto"), picture(0));
    m.addWord(QStringLiteral("latte/caffè"), picture(1));
    m.addWord(QStringLiteral("cane"), picture(2));
    m.window->VoiceAll->click();
    m.fakeSpeech.answerAll();
    // Four requests: the run of three, then each of its words alone. Only the word that fails
    // again stays without a voice.
    QCOMPARE(m.fakeSpeech.asked.size(), 4);
    QVERIFY(m.window->draft().words[0].voice);
    QVERIFY(!m.window->draft().words[1].voice);
    QVERIFY(m.window->draft().words[2].voice);
    // Exactly one detailed message, naming the word, with festival's error as its detail, and one
    // beep.
    QCOMPARE(m.detailed.shown.size(), 1);
    QCOMPARE(m.detailed.shown[0].first,
             QStringLiteral("La parola \"il latte/caffè\" è rimasta senza voce: il computer non ha saputo dirla."));
    QVERIFY(m.detailed.shown[0].second.contains(QStringLiteral("SIOD ERROR: unbound variable : il latte/caffè")));
    QCOMPARE(m.t.beeper.beeps, 1);

    // One word on its own: festival's sentence, and the detail.
    m.window->WordList->setCurrentRow(1);
    m.window->SynthesiseVoice->click();
    m.fakeSpeech.answer();
    QCOMPARE(m.detailed.shown.back().first, QStringLiteral("festival non è riuscito a dire queste parole."));
    QVERIFY(m.detailed.shown.back().second.startsWith(QStringLiteral("SIOD ERROR")));
    QVERIFY(m.t.messages.shown.empty());
}

// A voice made for an earlier spelling is marked, and saved only with the teacher's yes.
void TestTopicMaker::staleVoiceMarkedAndSavedOnlyWhenAllowed()
{
    Maker m;
    QTemporaryDir folder;
    m.folders.answers.push_back(folder.path());
    m.window->ChooseFolder->click();
    type(m.window->NameBox, QStringLiteral("cucina"));
    // Only the first word, "pentola", gets a voice.
    m.addWord(QStringLiteral("pentola"), picture(0), wav());
    for (int i = 1; i < 9; ++i)
        m.addWord(QStringLiteral("parola"), picture(i));
    m.window->WordList->setCurrentRow(0);
    // While the voice matches its word, the label starts with "Voce di ".
    QVERIFY(m.window->VoiceLabel->text().startsWith(QStringLiteral("Voce di ")));
    // Cleared first, so the typed noun replaces the old one. The label and the list row then name
    // the spelling the voice was made for.
    m.window->NounBox->clear();
    type(m.window->NounBox, QStringLiteral("padella"));
    QCOMPARE(m.window->VoiceLabel->text(), QStringLiteral("La voce dice \"la pentola\""));
    QVERIFY(shownText(m.window->WordList, 0).endsWith(QStringLiteral("(voce di \"la pentola\")")));

    // On "no", nothing is written.
    m.questions.answer = false;
    m.window->SaveTopic->click();
    QCOMPARE(m.questions.asked.back(), QStringLiteral("Queste parole sono cambiate dopo la loro voce: la padella dice "
                                                      "\"la pentola\". Salvarle con la voce di prima?"));
    QVERIFY(filesIn(folder.path()).isEmpty());

    // On "yes", cucina0.wav is saved, and the voice now counts as the voice of "la padella": the
    // stale mark and the note in the list are gone.
    m.questions.answer = true;
    m.window->SaveTopic->click();
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("cucina0.wav"))));
    QVERIFY(!m.window->draft().words[0].staleVoice());
    QVERIFY(!shownText(m.window->WordList, 0).contains(QStringLiteral("voce di")));

    // Spelt back as it was, the voice fits again without asking.
    m.window->NounBox->clear();
    type(m.window->NounBox, QStringLiteral("padellina"));
    QVERIFY(m.window->draft().words[0].staleVoice());
    m.window->NounBox->clear();
    type(m.window->NounBox, QStringLiteral("padella"));
    QVERIFY(!m.window->draft().words[0].staleVoice());
}

// Pictures go by their names' order (2 before 10) from the word shown on; words are added for
// the ones beyond the last; a bad file is told and its word keeps what it had.
void TestTopicMaker::severalPicturesAssignedInOrder()
{
    Maker m;
    m.addWord(QStringLiteral("gatto"), picture(0));
    m.addWord(QStringLiteral("cane"), picture(1));
    m.addWord(QStringLiteral("topo"), picture(2));
    // Holds text, not an image.
    const QString bad = sources_.filePath(QStringLiteral("foto3.png"));
    writeFile(bad, "not a picture at all");
    const QString two = writeSourcePicture(sources_.filePath(QStringLiteral("foto2.png")), wordColour(5));
    const QString ten = writeSourcePicture(sources_.filePath(QStringLiteral("foto10.png")), wordColour(6));
    const QString eleven = writeSourcePicture(sources_.filePath(QStringLiteral("foto11.png")), wordColour(7));
    // Row 1 is current, and the answers are given out of name order.
    m.window->WordList->setCurrentRow(1);
    m.pictures.answers.push_back({eleven, ten, bad, two});
    m.window->ChoosePicture->click();
    // A reference into the draft, so it reflects every later change without being read again.
    const QList<DraftWord>& words = m.window->draft().words;
    // In natural order, foto2, foto3, foto10 and foto11 go to words 1 to 4. Word 2 keeps p2
    // because foto3 is refused, and words 3 and 4 are new, with empty nouns.
    QCOMPARE(words.size(), 5);
    QCOMPARE(words[0].picturePath, picture(0));
    QCOMPARE(words[1].picturePath, two);
    QCOMPARE(words[2].picturePath, picture(2));  // foto3.png is no picture
    QCOMPARE(words[3].picturePath, ten);
    QCOMPARE(words[4].picturePath, eleven);
    QVERIFY(words[4].noun.isEmpty());
    QCOMPARE(
        m.t.messages.shown.back().text,
        QStringLiteral("foto3.png non è un'immagine che il programma sa leggere (JPEG, PNG, WebP, BMP, GIF, SVG)."));
    // The shown word stays word 1.
    QCOMPARE(m.window->currentWord(), 1);
    QCOMPARE(m.window->WordList->count(), 5);

    // At the most words a topic holds, the rest stay out, and are told.
    for (int i = 5; i < 100; ++i)
        m.window->AddWord->click();
    m.window->WordList->setCurrentRow(99);
    m.pictures.answers.push_back({two, ten, eleven});
    m.window->ChoosePicture->click();
    QCOMPARE(words.size(), 101);
    QCOMPARE(words[100].picturePath, ten);
    QCOMPARE(m.t.messages.shown.back().text,
             QStringLiteral("Un tema ha al massimo 101 parole: 1 immagini sono rimaste fuori."));
}

// Pictures and a WAV file dragged from the file manager onto a word take their place there.
void TestTopicMaker::filesDroppedOnWords()
{
    Maker m;
    m.addWord(QStringLiteral("gatto"), picture(0));
    m.addWord(QStringLiteral("cane"), picture(1));
    m.addWord(QStringLiteral("topo"), picture(2));
    // Builds file URLs and aims at the centre of the row's rectangle, or near the bottom-left of
    // the viewport when row is past the last word. Enter and then drop are sent to the list's
    // viewport, and the enter must be accepted.
    auto drop = [&](const QStringList& paths, int row) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QWidget* viewport = m.window->WordList->viewport();
        const QPoint at = row < m.window->WordList->count()
                              ? m.window->WordList->visualItemRect(m.window->WordList->item(row)).center()
                              : QPoint(5, viewport->height() - 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &dropped);
    };
    const QList<DraftWord>& words = m.window->draft().words;
    // p8 and p7 dropped on row 1 are put in name order: p7 goes to word 1, p8 to word 2, and word
    // 1 becomes current.
    drop({picture(8), picture(7)}, 1);
    QCOMPARE(words[0].picturePath, picture(0));
    QCOMPARE(words[1].picturePath, picture(7));
    QCOMPARE(words[2].picturePath, picture(8));
    QCOMPARE(m.window->currentWord(), 1);

    // A single WAV dropped on row 2 voices that word and makes it current.
    drop({wav()}, 2);
    QCOMPARE(m.window->currentWord(), 2);
    QVERIFY(words[2].voice);
    QVERIFY(!words[1].voice);

    // Below the last word: new words.
    drop({picture(9)}, 3);
    QCOMPARE(words.size(), 4);
    QCOMPARE(words[3].picturePath, picture(9));
    // Two paths, both voice.wav, dropped on row 0 are refused with a message, and word 0 stays
    // without a voice.
    drop({wav(), wav()}, 0);
    QCOMPARE(m.t.messages.shown.back().text,
             QStringLiteral("Una parola ha una voce sola: trascina un file WAV alla volta."));
    QVERIFY(!words[0].voice);
}

void TestTopicMaker::everyChangeUndoneAndRedone()
{
    Maker m;
    QCOMPARE(m.window->UndoAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(m.window->RedoAction->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    // For "cane" the steps are: the word, its typing, its picture and its voice, then the move up.
    // They are undone newest first.
    m.addWord(QStringLiteral("gatto"), picture(0));
    m.addWord(QStringLiteral("cane"), picture(1), wav());
    m.window->MoveUp->click();
    const QList<DraftWord>& words = m.window->draft().words;
    auto undo = [&] { m.window->UndoAction->trigger(); };  // as Ctrl+Z does
    auto redo = [&] { m.window->RedoAction->trigger(); };  // as Ctrl+Y does

    undo();  // the move
    QCOMPARE(words[0].word(), QStringLiteral("il gatto"));
    QCOMPARE(m.window->NounBox->text(), QStringLiteral("cane"));
    undo();  // the voice
    QVERIFY(!words[1].voice);
    undo();  // the picture
    QVERIFY(words[1].picturePath.isEmpty());
    undo();  // the typing, all of it
    QCOMPARE(words[1].noun, QString());
    undo();  // the word itself
    QCOMPARE(words.size(), 1);
    QCOMPARE(m.window->WordList->count(), 1);

    // Two redos bring back the word and its typing, but not yet its picture.
    redo();
    redo();
    QCOMPARE(words[1].word(), QStringLiteral("il cane"));
    QCOMPARE(m.window->NounBox->text(), QStringLiteral("cane"));
    // A new change drops what could be redone.
    m.window->ArticleBox->setCurrentIndex(4);  // "la"
    emit m.window->ArticleBox->activated(4);
    redo();
    QVERIFY(words[1].picturePath.isEmpty());
    QCOMPARE(words[1].word(), QStringLiteral("la cane"));
    // One undo takes back only the article.
    undo();
    QCOMPARE(words[1].word(), QStringLiteral("il cane"));

    // A new topic starts with nothing to undo.
    m.window->NewTopic->click();
    undo();
    QVERIFY(words.isEmpty());
}

void TestTopicMaker::wordsMovedUpAndDown()
{
    Maker m;
    m.addWord(QStringLiteral("gatto"), picture(0), wav());
    m.addWord(QStringLiteral("cane"), picture(1));
    m.addWord(QStringLiteral("topo"), picture(2));
    // The last word added is current, so it cannot move down.
    QVERIFY(!m.window->MoveDown->isEnabled());
    // Two moves up bring "topo" from index 2 to index 0, and it stays current, at the top where up
    // is disabled.
    m.window->MoveUp->click();
    m.window->MoveUp->click();
    QVERIFY(!m.window->MoveUp->isEnabled());
    QCOMPARE(m.window->currentWord(), 0);
    QCOMPARE(m.window->NounBox->text(), QStringLiteral("topo"));
    QVERIFY(shownText(m.window->WordList, 0).startsWith(QStringLiteral("1. il topo")));
    // Row 1 is "gatto". Moving it down gives topo, cane, gatto, and "gatto" keeps its picture and
    // voice.
    m.window->WordList->setCurrentRow(1);
    m.window->MoveDown->click();
    const QList<DraftWord>& words = m.window->draft().words;
    QCOMPARE(words[0].word(), QStringLiteral("il topo"));
    QCOMPARE(words[1].word(), QStringLiteral("il cane"));
    QCOMPARE(words[2].word(), QStringLiteral("il gatto"));
    QCOMPARE(words[2].picturePath, picture(0));
    QVERIFY(words[2].voice);
    QVERIFY(m.window->unsavedChanges());
}

// A disabled button's face is no longer the live buttons' cyan.
void TestTopicMaker::disabledButtonsLookDisabled()
{
    Maker m;
    // Grabs the button and reads the pixel six in from its left edge, at half its height.
    auto face = [](QPushButton* button) { return button->grab().toImage().pixelColor(6, button->height() / 2); };
    QVERIFY(!m.window->RemoveWord->isEnabled());  // no word yet
    QCOMPARE(face(m.window->AddWord), ui::buttonColour);
    // A disabled face must be close to grey: saturation under 20.
    const QColor disabled = face(m.window->RemoveWord);
    QVERIFY2(qAbs(disabled.saturation()) < 20, qPrintable(disabled.name()));
    // Once a word exists, RemoveWord is enabled and shows the live colour again.
    m.window->AddWord->click();
    QCOMPARE(face(m.window->RemoveWord), ui::buttonColour);
}

void TestTopicMaker::synthesisedVoiceHeard()
{
    // Uses the real synthesiser; without festival the test is skipped and shows its reason.
    const Synthesiser festival = findSynthesiser();
    if (!festival.available)
        QSKIP(qPrintable(festival.whyNot));
    QtSpeechSynthesis speech(festival);
    Maker m(false, &speech);
    m.addWord(QStringLiteral("gatto"), picture(0));
    QSignalSpy finished(m.window.get(), &TopicMaker::voicingFinished);
    m.window->SynthesiseVoice->click();
    QVERIFY(!m.window->draft().words[0].voice);  // not yet: festival speaks on its own thread
    // Waits up to 120000 ms for voicingFinished.
    QVERIFY(finished.wait(120000));
    QVERIFY(m.detailed.shown.isEmpty());
    QVERIFY(m.window->draft().words[0].voice);
    // The word is still shown, so its voice is played once.
    QCOMPARE(m.t.sound.played.size(), 1);  // heard at once
    QVERIFY(wav::isPlayableWav(m.t.sound.played[0]));
}

// A topic saved earlier with its voices: a word changed after opening it no longer says what
// its voice says, and saving asks first.
void TestTopicMaker::openedTopicsVoiceMarkedWhenItsWordChanges()
{
    QTemporaryDir folder;
    QVERIFY(saveTopic(makeDraft(folder.path(), QStringLiteral("tema"), tenWords(), sources_.filePath("old"))).saved);
    Maker m;
    m.t.files.answers.push_back(folder.filePath(QStringLiteral("tema.txt")));
    m.window->OpenTopic->click();
    QCOMPARE(m.window->NounBox->text(), QStringLiteral("gatto"));
    // Voices of an opened topic start unmarked.
    QVERIFY(!shownText(m.window->WordList, 0).contains(QStringLiteral("voce di")));
    m.window->NounBox->clear();
    // Retyping the noun as "gattino" marks the voice as stale.
    type(m.window->NounBox, QStringLiteral("gattino"));
    QVERIFY(m.window->draft().words[0].staleVoice());
    QCOMPARE(m.window->VoiceLabel->text(), QStringLiteral("La voce dice \"il gatto\""));
    QVERIFY(shownText(m.window->WordList, 0).endsWith(QStringLiteral("(voce di \"il gatto\")")));

    // On "no", the file keeps "il gatto".
    m.questions.answer = false;
    m.window->SaveTopic->click();
    QCOMPARE(m.questions.asked, QStringList{QStringLiteral("Queste parole sono cambiate dopo la loro voce: il gattino "
                                                           "dice \"il gatto\". Salvarle con la voce di prima?")});
    QString error;
    QCOMPARE(openTopic(folder.filePath(QStringLiteral("tema.txt")), error)->words[0].word(),
             QStringLiteral("il gatto"));
}

// Typing in one box is one step of undo until something else happens: an undo, or typing in
// another word.
void TestTopicMaker::typingStepsOfUndo()
{
    Maker m;
    m.addWord(QStringLiteral("gatto"), picture(0));
    m.addWord(QStringLiteral("cane"), picture(1));
    const QList<DraftWord>& words = m.window->draft().words;
    auto undo = [&] { m.window->UndoAction->trigger(); };

    // Typing after an undo is a step of its own.
    type(m.window->NounBox, QStringLiteral("lino"));
    QCOMPARE(words[1].noun, QStringLiteral("canelino"));
    undo();
    QCOMPARE(words[1].noun, QStringLiteral("cane"));
    // Typing after an undo is a new step, so this undo removes only "s", and the picture stays.
    type(m.window->NounBox, QStringLiteral("s"));
    undo();
    QCOMPARE(words[1].noun, QStringLiteral("cane"));
    QCOMPARE(words[1].picturePath, picture(1));

    // Typing in a second word is a step apart from the typing in the first.
    type(m.window->NounBox, QStringLiteral("tto"));
    m.window->WordList->setCurrentRow(0);
    type(m.window->NounBox, QStringLiteral("ne"));
    QCOMPARE(words[0].noun, QStringLiteral("gattone"));
    undo();
    QCOMPARE(words[0].noun, QStringLiteral("gatto"));
    QCOMPARE(words[1].noun, QStringLiteral("canetto"));
    undo();
    QCOMPARE(words[1].noun, QStringLiteral("cane"));
}

// Pictures chosen at once go by their names as a reader orders them: the case of a letter
// does not count.
void TestTopicMaker::picturesInNaturalOrderWhateverTheirCase()
{
    Maker m;
    m.addWord(QStringLiteral("gatto"), picture(0));
    const QString cane = writeSourcePicture(sources_.filePath(QStringLiteral("Cane.png")), wordColour(1));
    const QString gatto = writeSourcePicture(sources_.filePath(QStringLiteral("gatto.png")), wordColour(2));
    const QString topo = writeSourcePicture(sources_.filePath(QStringLiteral("Topo.png")), wordColour(3));
    const QString topo2 = writeSourcePicture(sources_.filePath(QStringLiteral("topo2.png")), wordColour(4));
    const QString topo10 = writeSourcePicture(sources_.filePath(QStringLiteral("TOPO10.png")), wordColour(5));
    // Only one word exists, at row 0, so the five pictures fill words 0 to 4 and replace p0 on
    // word 0.
    m.pictures.answers.push_back({topo10, topo, gatto, topo2, cane});
    m.window->ChoosePicture->click();
    const QList<DraftWord>& words = m.window->draft().words;
    QStringList order;
    for (const DraftWord& w : words)
        order << QFileInfo(w.picturePath).fileName();
    // Case is ignored and numbers go by value: Topo, then topo2, then TOPO10.
    QCOMPARE(order, (QStringList{"Cane.png", "gatto.png", "Topo.png", "topo2.png", "TOPO10.png"}));
}

// A voice dropped on a word is told by its name's ending, whatever its case.
void TestTopicMaker::droppedWavKnownWhateverItsCase()
{
    Maker m;
    m.addWord(QStringLiteral("gatto"), picture(0));
    // The whole file name, extension included, is in capitals.
    const QString upper = sources_.filePath(QStringLiteral("GATTO.WAV"));
    writeWav(upper, 200);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(upper)});
    QWidget* viewport = m.window->WordList->viewport();
    const QPoint at = m.window->WordList->visualItemRect(m.window->WordList->item(0)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Sent to the viewport, as in filesDroppedOnWords.
    QApplication::sendEvent(viewport, &dropped);
    const QList<DraftWord>& words = m.window->draft().words;
    // Still one word: the .WAV is taken as a voice, the picture is unchanged, and no message is
    // shown.
    QCOMPARE(words.size(), 1);
    QVERIFY(words[0].voice);
    QCOMPARE(words[0].picturePath, picture(0));
    QVERIFY(m.t.messages.shown.empty());
}

// Builds the application and runs every private slot. The moc include after it is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestTopicMaker)
#include "tst_topic_maker.moc"
