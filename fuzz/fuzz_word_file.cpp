// Feeds arbitrary bytes to the word-file reader, the topic search and loadUserFile, and
// checks what must hold whatever the file says.

#include "formats/word_file.h"
#include "shell/app.h"
#include "vocabulary/letter_forms.h"
#include "vocabulary/topic_loader.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Aborting makes the fuzzer record the input as a crash, with the broken promise named on stderr.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz: broken: %s\n", what);
        std::abort();
    }
}

// These stubs give the App services with no visible effect, so inputs run unattended.
class Silent : public SoundOutput {
public:
    void play(const QString&) override {}
};

// Draws come from a Mersenne Twister; generate_canonical turns 53 bits into a double in [0, 1).
// reseed returns to a fixed seed, so the draws after each reseed repeat.
class Draws : public RandomSource {
public:
    double next() override { return std::generate_canonical<double, 53>(generator_); }
    void reseed() override { generator_.seed(20240611); }

private:
    std::mt19937 generator_;
};

class NoBeep : public Beeper {
public:
    void beep() override {}
};

// Counts messages instead of showing them; checkLoadUserFile tells a reported failure by this
// count changing.
class CountedMessages : public MessageBoxService {
public:
    void show(QWidget*, const QString&, const QString&) override { ++shown; }
    int shown = 0;
};

// Answers every file dialog as cancelled.
class NoFiles : public FileOpenDialog {
public:
    std::optional<QString> open(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

class NoUrls : public UrlOpener {
public:
    void open(const QUrl&, std::function<void()>) override {}
};

// A modal window would block the fuzzer and an exit would end it, so either one aborts as a
// finding.
class NoModal : public ModalRunner {
public:
    void runUntilHidden(QWidget&) override { require(false, "a modal window opened"); }
};

class NoExit : public ProgramExit {
public:
    void exitNow() override { require(false, "the program stopped"); }
};

// A program on quiet services, with a folder holding the word file and the pictures of
// every word number but two, so that both of the picture check's paths run.
constexpr int missingPictures[2] = {13, 50};

// The services and the folder are declared, and so built, before app and wordFile, which use them.
struct Fuzzing {
    Fuzzing()
        : app(Platform{clock, sound, random, beeper, messages, files, urls, modal, exit}),
          wordFile(folder.filePath(QStringLiteral("parole.txt")))
    {
        app.state.setFolders(folder.path());
        // Saves a 4 by 4 JPEG for every word number below maxUserWords except the two in
        // missingPictures.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        for (int n = 0; n < maxUserWords; ++n) {
            if (n != missingPictures[0] && n != missingPictures[1])
                picture.save(folder.filePath(QStringLiteral("parole%1.jpg").arg(n)), "JPEG");
        }
    }

    QtClock clock;
    Silent sound;
    Draws random;
    NoBeep beeper;
    CountedMessages messages;
    NoFiles files;
    NoUrls urls;
    NoModal modal;
    NoExit exit;
    QTemporaryDir folder;
    App app;
    QString wordFile;
};

// Made once in LLVMFuzzerInitialize and shared by every input.
Fuzzing* fuzzing = nullptr;

// Runs the same bytes through three readers on one buffer, rewinding with seek(0) before each of
// the later two.
void checkReader(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    WordFileReader reader(buffer);
    QByteArray item;
    while (reader.next(item) == WordFileReader::Result::Item) {
        require(!item.isEmpty(), "an empty item");
        require(item.size() <= WordFileReader::maxItemBytes, "an item too long");
        // line ends among them: no item runs across lines
        require(std::none_of(item.begin(), item.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                "a control character in an item");
    }

    buffer.seek(0);
    // A word list comes back only within the word-count bounds. Each word's display form, once put
    // into capitals, must keep no U+2019.
    if (const std::optional<QStringList> words = readUserWordFile(buffer)) {
        require(words->size() >= minUserWords && words->size() <= maxUserWords, "a word count out of range");
        for (const QString& word : *words) {
            const QString capital = capitalForm(displayForm(word));
            require(!capital.contains(QChar(0x2019)), "a curly apostrophe left");
        }
    }

    buffer.seek(0);
    TopicRecord record;
    // Only a record that is found must carry the title asked for.
    if (findTopicRecord(buffer, QStringLiteral("La frutta (1)"), record) == TopicSearch::Found)
        require(record.title == QStringLiteral("La frutta (1)"), "the wrong record");
}

// The inner block closes the file, so all the bytes are written before loadUserFile reads them.
// The state is then reset to a fresh AppState with its folders and path, so nothing from the
// previous input carries over.
void checkLoadUserFile(const QByteArray& bytes)
{
    {
        QFile file(fuzzing->wordFile);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
                "cannot write the word file");
    }
    AppState& state = fuzzing->app.state;
    state = AppState{};
    state.setFolders(fuzzing->folder.path());
    state.wordFilePath = fuzzing->wordFile;
    const int reportsBefore = fuzzing->messages.shown;

    loadUserFile(fuzzing->app);

    // A load either reports exactly once and leaves no words, or succeeds with nine words.
    const bool reported = fuzzing->messages.shown != reportsBefore;
    require(fuzzing->messages.shown - reportsBefore <= 1, "more than one report");
    if (reported) {
        require(state.words[0].isEmpty(), "a failure left a topic");
        return;
    }
    require(state.userFileLoaded && state.wordCount == 9, "a load not marked");
    require(state.userFileLineCount >= minUserWords && state.userFileLineCount <= maxUserWords, "a bad count");
    // A sorted copy puts equal numbers side by side, so any adjacent pair means a word drawn
    // twice.
    std::array<int, 9> numbers = state.pictureNumber;
    std::sort(numbers.begin(), numbers.end());
    require(std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end(), "a word drawn twice");
    for (int k = 0; k < 9; ++k) {
        // Each drawn number must index a line of the file and must not be 13 or 50, the numbers
        // with no picture. Its sound uses the same number, its word is that line's display form,
        // and the capital form must match.
        const int n = state.pictureNumber[k];
        require(n >= 0 && n < state.userFileLineCount && n != missingPictures[0] && n != missingPictures[1],
                "a word without its picture");
        require(state.soundNumber[k] == n, "sound and picture apart");
        require(!state.words[k].isEmpty(), "an empty word");
        require(state.words[k] == displayForm(state.userFileLines[n]), "a word not from its line");
        require(state.wordsUpper[k] == capitalForm(state.words[k]), "a capital form out of step");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The offscreen platform lets QApplication and widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    fuzzing = new Fuzzing;
    // runs before the application goes, and removes the folder
    std::atexit([] { delete fuzzing; });
    // load the image plug-ins now, so that their caches do not look like leaks of an input
    checkLoadUserFile("a\nb\nc\nd\ne\nf\ng\nh\ni\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The fuzzer's bytes are copied into an owned array, which each of the two checks then reads
    // from its start.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkReader(bytes);
    checkLoadUserFile(bytes);
    return 0;
}
