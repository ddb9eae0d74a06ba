// Loading a topic with its picture check: one built-in topic, all of them in a row, and a user
// word file of the largest size. The baseline is the least any load must do: reading the same
// nine pictures with a plain QImageReader.
#include "bench_support.h"

#include "formats/word_file.h"
#include "vocabulary/get_words.h"
#include "vocabulary/topic_loader.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <memory>

namespace {

// Owns the program's services and an App built on them. Members are built in declaration order and
// destroyed in reverse, so services exists before realPlatform uses it and outlives app. The
// constructor points the state at the program folder before any load.
struct Loader {
    QtServices services{QStringList{programFolder()}};
    App app{realPlatform(services)};
    Loader() { app.state.setFolders(programFolder()); }
};

// The nine pictures of the loaded topic, decoded and dropped.
void readPicturesPlainly(const AppState& s)
{
    // For a user file, slot n shows the picture of the word number drawn into pictureNumber[n].
    // For a built-in topic, the slot number itself picks the picture. DoNotOptimize on the pixels
    // keeps the compiler from dropping a decode whose result is never used.
    for (int n = 0; n < 9; ++n) {
        const QString path = s.userFileLoaded ? userPicturePath(s, s.pictureNumber[n]) : topicPicturePath(s, n);
        QImage image;
        QImageReader(path).read(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A load counts as done when the first word slot holds text.
bool loaded(const AppState& s)
{
    return !s.words[0].isEmpty();
}

// Medians are used so that a stray slow iteration does not move the result; median sorts, hence
// the non-const vectors. The ratio says how many plain reads one load costs: a 12 ms load against
// 4 ms of plain reading gives 3.
void reportAgainstBaseline(benchmark::State& state, std::vector<double>& load, std::vector<double>& plain)
{
    const double loadMs = median(load);
    const double plainMs = median(plain);
    state.counters["load_ms"] = loadMs;
    state.counters["plain_read_ms"] = plainMs;
    state.counters["ratio"] = loadMs / plainMs;
}

// Loads topic 0 again on each iteration, its title set once before the loop. Only the load feeds
// the manual timer; the plain read of the same pictures right after it feeds the baseline counter.
void builtInTopic(benchmark::State& state)
{
    if (skipWithoutContent(state))
        return;
    Loader l;
    l.app.state.topicTitle = topicTitle(0);
    std::vector<double> load, plain;
    for (auto _ : state) {
        const double t0 = nowMs();
        loadTopic(l.app);
        const double t1 = nowMs();
        readPicturesPlainly(l.app.state);
        const double t2 = nowMs();
        // The check comes after both timings, so its cost adds to neither measurement.
        if (!loaded(l.app.state)) {
            state.SkipWithError("the topic did not load");
            return;
        }
        // SetIterationTime takes seconds, hence milliseconds divided by 1e3.
        state.SetIterationTime((t1 - t0) / 1e3);
        load.push_back(t1 - t0);
        plain.push_back(t2 - t1);
    }
    reportAgainstBaseline(state, load, plain);
}
BENCHMARK(builtInTopic)->UseManualTime()->Unit(benchmark::kMillisecond);

// One iteration loads every built-in topic, indices 0 up to but not including otherFileIndex. It
// sums their load and plain-read times, so the reported time is the whole row rather than one
// topic.
void allTopicsInARow(benchmark::State& state)
{
    if (skipWithoutContent(state))
        return;
    Loader l;
    std::vector<double> load, plain;
    for (auto _ : state) {
        double loading = 0, reading = 0;
        for (int i = 0; i < otherFileIndex; ++i) {
            l.app.state.topicTitle = topicTitle(i);
            const double t0 = nowMs();
            loadTopic(l.app);
            const double t1 = nowMs();
            readPicturesPlainly(l.app.state);
            reading += nowMs() - t1;
            loading += t1 - t0;
            if (!loaded(l.app.state)) {
                state.SkipWithError(qPrintable(QStringLiteral("topic %1 did not load").arg(topicTitle(i))));
                return;
            }
        }
        state.SetIterationTime(loading / 1e3);
        load.push_back(loading);
        plain.push_back(reading);
    }
    reportAgainstBaseline(state, load, plain);
}
BENCHMARK(allTopicsInARow)->UseManualTime()->Unit(benchmark::kMillisecond);

// A word file of 101 words beside 101 pictures, taken from the built-in topics so that they
// are as large as real ones.
std::unique_ptr<QTemporaryDir> makeLargestUserFile(App& app)
{
    auto dir = std::make_unique<QTemporaryDir>();
    QStringList pictures;
    // Loads built-in topics in turn, nine picture paths from each, until maxUserWords paths are
    // gathered or the topics run out. These loads leave the app's state on the last topic; the
    // user-file load later replaces it.
    for (int i = 0; pictures.size() < maxUserWords && i < otherFileIndex; ++i) {
        app.state.topicTitle = topicTitle(i);
        loadTopic(app);
        for (int n = 0; n < 9; ++n)
            pictures << topicPicturePath(app.state, n);
    }
    // Writes one word per line with CRLF ends. Picture k is named from the word file's base name
    // followed by k, counting from 0. If fewer paths were gathered, value(k) yields an empty path,
    // the copy fails and no folder is returned.
    QFile words(dir->filePath(QStringLiteral("mie parole.txt")));
    if (!words.open(QIODevice::WriteOnly))
        return nullptr;
    for (int k = 0; k < maxUserWords; ++k) {
        words.write(QStringLiteral("la parola %1\r\n").arg(k).toLatin1());
        if (!QFile::copy(pictures.value(k), dir->filePath(QStringLiteral("mie parole%1.jpg").arg(k))))
            return nullptr;
    }
    return dir;
}

void userFileOf101Words(benchmark::State& state)
{
    if (skipWithoutContent(state))
        return;
    Loader l;
    const auto dir = makeLargestUserFile(l.app);
    if (!dir) {
        state.SkipWithError("cannot write the word file");
        return;
    }
    const QString path = dir->filePath(QStringLiteral("mie parole.txt"));
    std::vector<double> load, plain;
    // The baseline here is the least a user load must do: read the word file's raw bytes and then
    // its nine pictures.
    for (auto _ : state) {
        l.app.state.wordFilePath = path;
        const double t0 = nowMs();
        loadUserFile(l.app);
        const double t1 = nowMs();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll().size());
        readPicturesPlainly(l.app.state);
        const double t2 = nowMs();
        if (!loaded(l.app.state)) {
            state.SkipWithError("the word file did not load");
            return;
        }
        state.SetIterationTime((t1 - t0) / 1e3);
        load.push_back(t1 - t0);
        plain.push_back(t2 - t1);
    }
    reportAgainstBaseline(state, load, plain);
}
BENCHMARK(userFileOf101Words)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
