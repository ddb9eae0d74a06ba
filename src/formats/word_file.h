#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Word files: the program's list of topics (words_i.txt) and the users' own word files share
// one format. The file is a sequence of items; an item ends at a comma or at the end of a
// line (CR LF, LF or CR), blanks before it are skipped, and an item written in double quotes
// is taken without them and may then hold commas.

// Reads the items of a word file one by one, straight from the device: a file of any size
// costs one small buffer, and the reader stops wherever its caller stops asking.
//
// Beyond the format above:
// - a leading UTF-8 byte order mark is skipped;
// - blanks after an unquoted item are dropped, so "il cane , il gatto" gives "il cane";
// - a line holding nothing but blanks holds no item (editors like to end a file with one);
// - a quote left open ends with its line, and anything between a closing quote and the next
//   comma or line end is dropped;
// - an empty item (",," or "a," or ""), an item holding a control character (a code below 32,
//   a tab inside a word among them) and an item longer than `maxItemBytes` make the file
//   unreadable: no word is empty, partly invisible or that long, and an empty word would look
//   like no topic.
class WordFileReader {
public:
    static constexpr int maxItemBytes = 1024;

    enum class Result { Item, End, Failed };
    // Why the reader failed, so that a user can be told what to mend.
    enum class Fault { None, ReadError, EmptyItem, ControlCharacter, TooLong };

    explicit WordFileReader(QIODevice& device) : device_(device) {}

    // The next item's bytes, the end of the file, or a failure (a read error or an item the
    // format does not allow); after a failure the reader stays failed.
    Result next(QByteArray& item);

    Fault fault() const { return fault_; }
    // The line (from 1) of the item last read, or of the one that made the reader fail.
    int line() const { return itemLine_; }

private:
    int peek();
    void advance() { ++position_; }
    void skipByteOrderMark();
    void skipLineEnd();
    Result fail(Fault fault);

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype position_ = 0;
    bool started_ = false;
    bool afterComma_ = false;
    bool failed_ = false;
    Fault fault_ = Fault::None;
    int line_ = 1;
    int itemLine_ = 1;
};

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(QByteArrayView bytes);

// The text of a user word file's line. Today's editors save UTF-8, older files are
// Windows-1252, and a file a teacher added to from another editor holds both: each line is read
// as UTF-8 when it is valid UTF-8, otherwise as Windows-1252. (Plain ASCII reads the same
// either way.) A line's items are read alike.
QString decodeWordFileLine(QByteArrayView bytes);

// A user's word file holds 9 to 101 words.
constexpr int minUserWords = 9;
constexpr int maxUserWords = 101;

// What is wrong with a word file that could not be used.
struct WordFileFault {
    enum class Kind {
        None,
        ReadError,
        EmptyItem,
        ControlCharacter,
        TooLong,
        TooFewWords,
        TooManyWords,
        PartRecord,  // the list of topics ends inside a record
    };
    Kind kind = Kind::None;
    int line = 0;       // for a bad item: its line, from 1
    int wordCount = 0;  // for too few words: how many the file holds
};

// The words of a user's word file, each line in its own encoding (decodeWordFileLine), or
// nothing when the file is not one: unreadable, a bad item, fewer than 9 or more than 101
// items; `fault`, when given, then says which. Reading stops at the 102nd item.
std::optional<QStringList> readUserWordFile(QIODevice& device, WordFileFault* fault = nullptr);

// One topic of the list of built-in topics: eleven items, the title, the folder and the nine
// words, in Windows-1252.
struct TopicRecord {
    QString title;
    QString folder;
    std::array<QString, 9> words;
};

enum class TopicSearch { Found, NotFound, Unreadable };

// Scans the list of topics from where the device stands, record by record, for the record
// whose title is exactly `title`. NotFound when the file ends first (also in the middle of a
// record); Unreadable when a read fails or an item breaks the format before the title is
// found; `fault`, when given, then says what is wrong and where.
TopicSearch findTopicRecord(QIODevice& device, const QString& title, TopicRecord& record,
                            WordFileFault* fault = nullptr);

// Every record of the list of topics, in order; nothing when an item breaks the format or the
// file ends inside a record (`fault`, when given, then says which and where).
std::optional<QList<TopicRecord>> readTopicList(QIODevice& device, WordFileFault* fault = nullptr);
