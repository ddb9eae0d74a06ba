// Feeds arbitrary bytes, in memory, to the word-file reader and to the two readers built on it
// (the user's word file and the topic search), and checks what each promises: the items the
// format allows, the same items however the device hands its bytes over, items that read back
// the same once written out again, and the word list, fault and topic record the items imply.
// Nothing is written to disk and no picture is looked at, so an input costs microseconds.

#include "formats/windows1252.h"
#include "formats/word_file.h"

#include <QBuffer>

#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz: broken: %s\n", what);
        std::abort();
    }
}

// Hands its bytes over a few at a time, in pieces of changing length, as a pipe or a slow
// device may: the reader must not depend on where one read stops.
class TrickleDevice : public QIODevice {
public:
    explicit TrickleDevice(const QByteArray& bytes) : bytes_(bytes)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 piece = 1 + (reads_++ * 37 + bytes_.size()) % 23;
        const qint64 n = std::min({maxSize, piece, bytes_.size() - position_});
        std::copy_n(bytes_.constData() + position_, n, data);
        position_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& bytes_;
    qint64 position_ = 0;
    qint64 reads_ = 0;
};

struct Reading {
    QList<QByteArray> items;
    QList<int> lines;
    bool failed = false;
    WordFileReader::Fault fault = WordFileReader::Fault::None;
    int faultLine = 0;

    bool operator==(const Reading&) const = default;
};

Reading readAll(QIODevice& device)
{
    WordFileReader reader(device);
    Reading reading;
    QByteArray item;
    for (;;) {
        const WordFileReader::Result result = reader.next(item);
        if (result == WordFileReader::Result::Item) {
            require(!item.isEmpty(), "an empty item");
            reading.items << item;
            reading.lines << reader.line();
            continue;
        }
        reading.failed = result == WordFileReader::Result::Failed;
        reading.fault = reader.fault();
        reading.faultLine = reading.failed ? reader.line() : 0;
        // the reader stays where it stopped
        require(reader.next(item) == result, "the reader went on after it stopped");
        return reading;
    }
}

Reading readBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readAll(buffer);
}

void checkItems(const QByteArray& bytes, const Reading& reading)
{
    const qsizetype lineEnds = bytes.count('\n') + bytes.count('\r');
    int previousLine = 1;
    qsizetype from = 0;
    for (qsizetype i = 0; i < reading.items.size(); ++i) {
        const QByteArray& item = reading.items[i];
        require(item.size() <= WordFileReader::maxItemBytes, "an item too long");
        // line ends among them: no item runs across lines
        require(std::none_of(item.begin(), item.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                "a control character in an item");
        // the items come in the file's order, each after the one before
        from = bytes.indexOf(item, from);
        require(from >= 0, "an item that is not in the file, or out of order");
        from += item.size();
        require(reading.lines[i] >= previousLine && reading.lines[i] <= lineEnds + 1, "an item on a wrong line");
        previousLine = reading.lines[i];
    }
    require(reading.failed == (reading.fault != WordFileReader::Fault::None), "a fault without a failure");
    require(reading.fault != WordFileReader::Fault::ReadError, "a read error from memory");
    if (reading.failed)
        require(reading.faultLine >= previousLine && reading.faultLine <= lineEnds + 1, "a fault on a wrong line");
}

// The items as a file again: quoted when a comma or an outer blank must survive (an item
// from the reader never holds both a quote and one of those), one to a line or after commas.
// A first item that starts with the bytes of a byte order mark gets a mark of the file's own
// before it, which the reader drops.
QByteArray writeItems(const QList<QByteArray>& items, bool commas)
{
    QByteArray file;
    if (items.front().startsWith("\xEF\xBB\xBF"))
        file += "\xEF\xBB\xBF";
    for (const QByteArray& item : items) {
        const bool quote = item.contains(',') || item.front() == ' ' || item.front() == '\t' || item.back() == ' ' ||
                           item.back() == '\t';
        if (quote)
            require(!item.contains('"'), "a quote in an item that needs quotes");
        file += quote ? '"' + item + '"' : item;
        file += commas ? ", " : "\r\n";
    }
    if (commas)
        file.chop(2);
    return file;
}

// The items written out one to a line or after commas, and read again.
void checkRoundTrip(const Reading& reading, bool commas)
{
    if (reading.failed || reading.items.isEmpty())
        return;
    const Reading again = readBytes(writeItems(reading.items, commas));
    require(!again.failed && again.items == reading.items, "items read differently once written out");
}

// The words a user's file gives, against the items they were decoded from: each word converts
// back to its item, as UTF-8 or as Windows-1252.
void checkWords(const QList<QByteArray>& items, const QStringList& words)
{
    require(words.size() == items.size(), "a word lost in decoding");
    // Each line is read in its own encoding, so the words of one file may differ in theirs.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        require(!word.isEmpty(), "an empty word");
        require(std::none_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x20; }),
                "a control character in a word");
        const bool utf8 = word.toUtf8() == items[i];
        const bool windows1252 = word.size() == items[i].size() &&
                                 std::equal(word.begin(), word.end(), items[i].begin(), [](QChar c, char byte) {
                                     return windows1252Code(c.unicode()) == static_cast<unsigned char>(byte);
                                 });
        require(utf8 || windows1252, "a word decoded neither as UTF-8 nor as Windows-1252");
    }
}

WordFileFault::Kind faultKind(WordFileReader::Fault fault)
{
    switch (fault) {
        case WordFileReader::Fault::EmptyItem:
            return WordFileFault::Kind::EmptyItem;
        case WordFileReader::Fault::ControlCharacter:
            return WordFileFault::Kind::ControlCharacter;
        case WordFileReader::Fault::TooLong:
            return WordFileFault::Kind::TooLong;
        case WordFileReader::Fault::None:
        case WordFileReader::Fault::ReadError:
            break;
    }
    return WordFileFault::Kind::ReadError;
}

// A user's word file: its words are the items when there are 9 to 101 of them and no item
// before the 102nd breaks the format; otherwise the fault says why.
void checkUserFile(const QByteArray& bytes, const Reading& reading)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    WordFileFault fault;
    const std::optional<QStringList> words = readUserWordFile(buffer, &fault);
    const qsizetype count = reading.items.size();
    using Kind = WordFileFault::Kind;
    if (count > maxUserWords) {
        require(!words && fault.kind == Kind::TooManyWords, "more than 101 words taken");
    } else if (reading.failed) {
        require(!words && fault.kind == faultKind(reading.fault) && fault.line == reading.faultLine,
                "a broken file taken or told wrongly");
    } else if (count < minUserWords) {
        require(!words && fault.kind == Kind::TooFewWords && fault.wordCount == count, "too few words taken");
    } else {
        require(words && fault.kind == Kind::None, "a good file refused");
        checkWords(reading.items, *words);
    }
}

// The topic search: the first record is found by its title when its eleven items read well;
// a title no item can have is never found, and the search says whether the file held up.
void checkTopicSearch(const QByteArray& bytes, const Reading& reading)
{
    auto search = [&](const QString& title, TopicRecord& record, WordFileFault& fault) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return findTopicRecord(buffer, title, record, &fault);
    };
    TopicRecord record;
    WordFileFault fault;
    if (reading.items.size() >= 11) {
        const QString title = decodeWindows1252(reading.items[0]);
        require(search(title, record, fault) == TopicSearch::Found, "the first record not found");
        require(record.title == title && record.folder == decodeWindows1252(reading.items[1]), "the wrong record");
        for (int n = 0; n < 9; ++n)
            require(record.words[n] == decodeWindows1252(reading.items[2 + n]), "a record with the wrong words");
    }
    const TopicSearch absent = search(QStringLiteral("\x01"), record, fault);
    if (reading.failed) {
        require(absent == TopicSearch::Unreadable && fault.kind == faultKind(reading.fault) &&
                    fault.line == reading.faultLine,
                "a broken list of topics not told");
    } else {
        require(absent == TopicSearch::NotFound, "a title found that no item can have");
    }
}

}  // namespace

// An input allocates a few hundred small blocks and frees them all: a freed block held back
// for a few megabytes still catches any use after free within an input, without the default
// 256 MB that makes every allocation touch fresh memory. Allocation stacks are left out of
// reports (rerun a finding with ASAN_OPTIONS=malloc_context_size=30 to see them): recording
// one for every block costs more than the reading itself.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=0:max_malloc_fill_size=0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Reading reading = readBytes(bytes);
    checkItems(bytes, reading);

    // Each input also goes through one of the four cross-checks, picked by its length: every
    // check still runs millions of times in a campaign, at a third of the cost of all four.
    switch (size % 4) {
        case 0: {
            TrickleDevice trickle(bytes);
            require(readAll(trickle) == reading, "items depend on how the device hands its bytes over");
            break;
        }
        case 1:
            checkRoundTrip(reading, size % 8 == 1);
            break;
        case 2:
            checkUserFile(bytes, reading);
            break;
        case 3:
            checkTopicSearch(bytes, reading);
            break;
    }
    return 0;
}
