/*
 * Reads the word files. WordFileReader splits a device's bytes into items parted by commas and
 * line ends, looking one byte ahead through peek and advance over a 16 KiB buffer; it counts lines
 * and, once it stops, keeps the first fault. readUserWordFile collects one topic's words and
 * decodes each line as UTF-8 or Windows-1252, while findTopicRecord and readTopicList read records
 * of eleven items, a title, a folder and nine words, decoded as Windows-1252. Reader faults become
 * WordFileFault values, written only when the caller passes a place for them.
 */
#include "word_file.h"

#include "windows1252.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr qint64 chunkBytes = 16 * 1024;
// Outside the 0..255 that peek returns for a byte, so it cannot be taken for one.
constexpr int endOfFile = -1;

bool isBlank(int c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(int c)
{
    return c == '\n' || c == '\r';
}

bool endsItem(int c)
{
    return c == ',' || isLineEnd(c) || c == endOfFile;
}

// Codes below 32 are the same control characters in UTF-8 and in Windows-1252; no font has a
// glyph for them.
bool holdsControlCharacter(const QByteArray& item)
{
    return std::any_of(item.begin(), item.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

int WordFileReader::peek()
{
    // Refills once the buffer is used up; after a failure nothing more is read and every peek
    // reports the end.
    if (position_ >= buffer_.size()) {
        if (failed_)
            return endOfFile;
        buffer_.resize(chunkBytes);
        const qint64 got = device_.read(buffer_.data(), chunkBytes);
        if (got < 0) {
            failed_ = true;
            fault_ = Fault::ReadError;
        }
        // A short or failed read leaves the buffer holding only what arrived, and position_
        // restarts at its first byte.
        buffer_.resize(got > 0 ? got : 0);
        position_ = 0;
        if (got <= 0)
            return endOfFile;
    }
    return static_cast<unsigned char>(buffer_[position_]);
}

void WordFileReader::skipByteOrderMark()
{
    // A pipe or a slow device may hand the mark's three bytes over in more than one read.
    constexpr qsizetype markBytes = 3;
    // The bytes read here stay in the buffer, so when they are not a byte order mark, or fewer
    // than three arrived, peek hands them out as the file's first bytes.
    buffer_.resize(markBytes);
    qsizetype have = 0;
    while (have < markBytes) {
        const qint64 got = device_.read(buffer_.data() + have, markBytes - have);
        if (got < 0) {
            failed_ = true;
            fault_ = Fault::ReadError;
        }
        if (got <= 0)
            break;
        have += got;
    }
    buffer_.resize(have);
    position_ = buffer_.startsWith("\xEF\xBB\xBF") ? markBytes : 0;
}

void WordFileReader::skipLineEnd()
{
    // CR, LF and CR LF each end one line, so a Windows line end counts once.
    if (peek() == '\r') {
        advance();
        if (peek() == '\n')
            advance();
        ++line_;
    } else if (peek() == '\n') {
        advance();
        ++line_;
    }
}

WordFileReader::Result WordFileReader::fail(Fault fault)
{
    // Keeps the first fault, such as a ReadError set by peek, rather than a later consequence of
    // it.
    if (fault_ == Fault::None)
        fault_ = fault;
    failed_ = true;
    // An empty buffer with failed_ set makes every later peek return the end without reading.
    buffer_.clear();
    position_ = 0;
    return Result::Failed;
}

WordFileReader::Result WordFileReader::next(QByteArray& item)
{
    item.clear();
    if (failed_)
        return Result::Failed;
    if (!started_) {
        started_ = true;
        skipByteOrderMark();
    }

    // Blanks, and lines that hold nothing else, before the item.
    for (;;) {
        while (isBlank(peek()))
            advance();
        const int c = peek();
        itemLine_ = line_;
        // A comma promised another item, so an end here is an empty item, e.g. "a,,b" or "a," at
        // the end of a line.
        if (afterComma_ && endsItem(c))
            return fail(Fault::EmptyItem);  // an empty item after a comma
        if (c == endOfFile)
            return failed_ ? Result::Failed : Result::End;
        if (!isLineEnd(c))
            break;
        skipLineEnd();
    }

    qsizetype fieldBytes = 0;
    // take counts every byte of the field, the quotes and any dropped tail included, and fails
    // once the count passes maxItemBytes.
    auto take = [&](bool keep) {
        if (keep)
            item.append(static_cast<char>(peek()));
        advance();
        return ++fieldBytes <= maxItemBytes;
    };

    if (peek() == '"') {
        advance();
        ++fieldBytes;
        // A quoted item runs to the next quote or, with none, to the line's end; blanks and commas
        // inside it are kept, and a doubled quote is not an escape.
        while (peek() != '"' && !isLineEnd(peek()) && peek() != endOfFile) {
            if (!take(true))
                return fail(Fault::TooLong);
        }
        if (peek() == '"')
            advance();
        // Anything between the closing quote and the next comma or line end is dropped, though
        // still counted.
        while (!endsItem(peek())) {
            if (!take(false))
                return fail(Fault::TooLong);
        }
    } else {
        while (!endsItem(peek())) {
            if (!take(true))
                return fail(Fault::TooLong);
        }
        // Leading blanks were skipped above; trailing ones come off an unquoted item here.
        while (!item.isEmpty() && isBlank(item.back()))
            item.chop(1);
    }

    if (failed_)
        return Result::Failed;  // a read error cut the item short
    // Remembered so that the next call can tell an empty item after this comma.
    afterComma_ = peek() == ',';
    if (afterComma_)
        advance();
    else
        skipLineEnd();
    // An item such as "" yields no bytes and is refused.
    if (item.isEmpty())
        return fail(Fault::EmptyItem);
    // A tab inside an item, which the blank trimming leaves alone, is refused here as a control
    // character.
    if (holdsControlCharacter(item))
        return fail(Fault::ControlCharacter);
    return Result::Item;
}

namespace {

// Each item on its own: a byte order mark at the start of an item is a character of the word
// like any other (the file's own mark is gone by then), not a mark to drop, which could
// leave an empty word.
QStringDecoder itemDecoder()
{
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

}  // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    // The text is decoded only to learn whether the decoder met an error.
    QStringDecoder decoder = itemDecoder();
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString decodeWordFileLine(QByteArrayView bytes)
{
    QStringDecoder decoder = itemDecoder();
    const QString text = decoder.decode(bytes);
    // Bytes that are not valid UTF-8 are read as Windows-1252 instead, which accepts every byte.
    return decoder.hasError() ? decodeWindows1252(bytes) : text;
}

namespace {

WordFileFault readerFault(const WordFileReader& reader)
{
    using Kind = WordFileFault::Kind;
    // None and ReadError both end up as ReadError.
    Kind kind = Kind::ReadError;
    switch (reader.fault()) {
        case WordFileReader::Fault::EmptyItem:
            kind = Kind::EmptyItem;
            break;
        case WordFileReader::Fault::ControlCharacter:
            kind = Kind::ControlCharacter;
            break;
        case WordFileReader::Fault::TooLong:
            kind = Kind::TooLong;
            break;
        case WordFileReader::Fault::None:
        case WordFileReader::Fault::ReadError:
            break;
    }
    return {.kind = kind, .line = reader.line()};
}

// Returns nullopt so that each failing reader can report and return in one statement.
std::nullopt_t failWith(WordFileFault* out, const WordFileFault& fault)
{
    if (out)
        *out = fault;
    return std::nullopt;
}

}  // namespace

std::optional<QStringList> readUserWordFile(QIODevice& device, WordFileFault* fault)
{
    using Kind = WordFileFault::Kind;
    WordFileReader reader(device);
    QList<QByteArray> items;
    QList<int> lines;
    QByteArray item;
    for (;;) {
        const WordFileReader::Result result = reader.next(item);
        if (result == WordFileReader::Result::Failed)
            return failWith(fault, readerFault(reader));
        if (result == WordFileReader::Result::End)
            break;
        // Checked before appending, so exactly maxUserWords items are accepted.
        if (items.size() == maxUserWords)  // a 102nd item: no need to read further
            return failWith(fault, {.kind = Kind::TooManyWords});
        items << item;
        lines << reader.line();
    }
    if (items.size() < minUserWords)
        return failWith(fault, {.kind = Kind::TooFewWords, .wordCount = static_cast<int>(items.size())});
    // The items of one line are decoded together, as the line they were written in: the line's
    // bytes are its items with the commas that parted them (quotes make no difference to
    // whether the bytes are UTF-8).
    QStringList words;
    words.reserve(items.size());
    // Consecutive items with the same line number form one group, rebuilt with commas and tested
    // once, so every word of a line is decoded the same way: one non-UTF-8 item makes the whole
    // line Windows-1252, even items that alone would pass.
    for (qsizetype first = 0; first < items.size();) {
        qsizetype end = first + 1;
        while (end < items.size() && lines[end] == lines[first])
            ++end;
        QByteArray line = items[first];
        for (qsizetype i = first + 1; i < end; ++i)
            line += ',' + items[i];
        const bool utf8 = isValidUtf8(line);
        for (qsizetype i = first; i < end; ++i)
            words << (utf8 ? QString(itemDecoder().decode(items[i])) : decodeWindows1252(items[i]));
        first = end;
    }
    return words;
}

TopicSearch findTopicRecord(QIODevice& device, const QString& title, TopicRecord& record, WordFileFault* fault)
{
    WordFileReader reader(device);
    QByteArray item;
    // On any result other than Item, `into` keeps its old value.
    auto read = [&](QString& into) {
        const WordFileReader::Result result = reader.next(item);
        if (result == WordFileReader::Result::Item)
            into = decodeWindows1252(item);
        return result;
    };
    for (;;) {
        TopicRecord candidate;
        WordFileReader::Result result = read(candidate.title);
        if (result == WordFileReader::Result::Item)
            result = read(candidate.folder);
        for (int n = 0; n < 9 && result == WordFileReader::Result::Item; ++n)
            result = read(candidate.words[n]);
        // An end anywhere in a record, even halfway through, counts as not found.
        if (result == WordFileReader::Result::End)
            return TopicSearch::NotFound;
        if (result == WordFileReader::Result::Failed) {
            if (fault)
                *fault = readerFault(reader);
            return TopicSearch::Unreadable;
        }
        // The first record whose decoded title matches exactly wins.
        if (candidate.title == title) {
            record = std::move(candidate);
            return TopicSearch::Found;
        }
    }
}

std::optional<QList<TopicRecord>> readTopicList(QIODevice& device, WordFileFault* fault)
{
    WordFileReader reader(device);
    QList<TopicRecord> records;
    QByteArray item;
    for (;;) {
        TopicRecord record;
        for (int n = 0; n < 11; ++n) {
            const WordFileReader::Result result = reader.next(item);
            if (result == WordFileReader::Result::Failed)
                return failWith(fault, readerFault(reader));
            if (result == WordFileReader::Result::End) {
                // An end before a record's first item closes the list, so an empty file gives an
                // empty list; an end inside a record is a PartRecord.
                if (n == 0)
                    return records;
                return failWith(fault, {.kind = WordFileFault::Kind::PartRecord, .line = reader.line()});
            }
            // Item 0 is the title, 1 the folder, and 2 to 10 fill words[0] to words[8].
            QString& into = n == 0 ? record.title : n == 1 ? record.folder : record.words[n - 2];
            into = decodeWindows1252(item);
        }
        records << std::move(record);
    }
}
