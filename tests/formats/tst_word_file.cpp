/*
 * Tests the word-file format from three sides. WordFileReader splits bytes into items by line
 * ends, commas and quotes, and fails on items no word can be. readUserWordFile decodes each line
 * as UTF-8 or Windows-1252 and accepts nine to a hundred and one words. findTopicRecord picks a
 * topic record by its title. PiecemealDevice feeds the reader a few bytes per read, or ends in an
 * error, so results can be compared with reading a whole buffer at once.
 */
#include "test_case.h"

#include "formats/windows1252.h"
#include "formats/word_file.h"

#include <QBuffer>
#include <QtTest>

namespace {

// The items read before the reader stopped, and whether it stopped by failing rather than at the
// end.
struct ReadItems {
    QList<QByteArray> items;
    bool failed = false;
};

// Calls next until End or Failed. Items from before a failure are kept, so tests can check how far
// reading got.
ReadItems readAllItems(QIODevice& device)
{
    WordFileReader reader(device);
    ReadItems read;
    QByteArray item;
    for (;;) {
        const WordFileReader::Result result = reader.next(item);
        if (result == WordFileReader::Result::End)
            return read;
        if (result == WordFileReader::Result::Failed) {
            read.failed = true;
            return read;
        }
        read.items << item;
    }
}

// Wraps the bytes in a read-only buffer, for the byte-array test columns.
ReadItems readAllItems(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readAllItems(buffer);
}

// Takes the bytes by value because QBuffer needs a non-const QByteArray to point at.
std::optional<QStringList> readUserWords(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readUserWordFile(buffer);
}

// Gives count lines "word 0" … "word count-1", each one item, to bring a file up to a chosen word
// count.
QByteArray lines(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "word " + QByteArray::number(i) + "\n";
    return text;
}

// Hands out its bytes at most `piece` at a time, as a pipe may, then ends or fails as a
// broken disk would.
class PiecemealDevice : public QIODevice {
public:
    enum class Then { Ends, Fails };

    // Opened at once, so the reader can be handed the device straight away.
    PiecemealDevice(QByteArray bytes, qint64 piece, Then then) : bytes_(std::move(bytes)), piece_(piece), then_(then)
    {
        // Unbuffered, so every read the reader makes reaches readData and is cut to the piece size
        // instead of being served from QIODevice's own buffer.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Sequential, as a pipe is: no seeking and no known size.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Once the bytes are used up, every later call gives end of data (0) or an error (-1).
        if (bytes_.isEmpty())
            return then_ == Then::Fails ? -1 : 0;
        // Gives the smallest of what was asked, the piece size and what is left; with piece 2 and
        // 5 bytes left the reads are 2, 2, 1.
        const qint64 n = std::min({maxSize, piece_, qint64(bytes_.size())});
        memcpy(data, bytes_.constData(), n);
        bytes_.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 piece_;
    Then then_;
};

}  // namespace

class WordFileTest : public TestCase {
    Q_OBJECT
private slots:
    void itemsFollowTheFormat_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("items");
        using L = QList<QByteArray>;
        // Each row is a file and the items the reader must give, in order.
        QTest::newRow("LF") << QByteArray("il cane\nil gatto\n") << L{"il cane", "il gatto"};
        QTest::newRow("CRLF") << QByteArray("il cane\r\nil gatto\r\n") << L{"il cane", "il gatto"};
        QTest::newRow("CR") << QByteArray("il cane\ril gatto") << L{"il cane", "il gatto"};
        QTest::newRow("no last line end") << QByteArray("a\nb") << L{"a", "b"};
        QTest::newRow("comma, blank after it skipped")
            << QByteArray("il cane, il gatto\nla mela") << L{"il cane", "il gatto", "la mela"};
        QTest::newRow("blanks around an item")
            << QByteArray("  \tla pera \t,  il kiwi \r\n") << L{"la pera", "il kiwi"};
        QTest::newRow("quoted item holds a comma") << QByteArray("\"uno, due\",tre") << L{"uno, due", "tre"};
        QTest::newRow("quoted item keeps its blanks") << QByteArray("\" l'uva \"\n") << L{" l'uva "};
        QTest::newRow("text after a closing quote dropped")
            << QByteArray("\"la mela\" rossa,la pera") << L{"la mela", "la pera"};
        // An unclosed quote ends at its line end, so the next line is still read as its own item.
        QTest::newRow("open quote ends with its line") << QByteArray("\"la mela\nla pera") << L{"la mela", "la pera"};
        QTest::newRow("quotes inside an item stay") << QByteArray("il \"grande\" cane") << L{"il \"grande\" cane"};
        QTest::newRow("blank lines hold no item") << QByteArray("\n\na\n   \n\r\nb\n\n\n") << L{"a", "b"};
        QTest::newRow("byte order mark skipped") << QByteArray("\xEF\xBB\xBFil caff\xC3\xA8\n") << L{"il caff\xC3\xA8"};
        // An item of exactly maxItemBytes is read; one byte more fails (see the next test).
        QTest::newRow("longest item") << QByteArray(WordFileReader::maxItemBytes, 'x')
                                      << L{QByteArray(WordFileReader::maxItemBytes, 'x')};
        QTest::newRow("empty file") << QByteArray() << L{};
    }
    void itemsFollowTheFormat()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, items);
        const ReadItems read = readAllItems(file);
        QVERIFY(!read.failed);
        QCOMPARE(read.items, items);
    }

    void itemsThatNoWordCanBeMakeTheFileUnreadable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("itemsBefore");
        using L = QList<QByteArray>;
        // Each row must fail, after giving exactly the listed items from before the fault.
        QTest::newRow("two commas") << QByteArray("a,,b\n") << L{"a"};
        // A comma followed only by blanks before the line end leaves an empty item, which fails.
        QTest::newRow("comma at line end") << QByteArray("a, \nb\n") << L{"a"};
        // A comma at the very end of the file fails too, after a and b have been read.
        QTest::newRow("comma at file end") << QByteArray("a,b,") << L{"a", "b"};
        QTest::newRow("empty quotes") << QByteArray("a\n\"\"\n") << L{"a"};
        QTest::newRow("item one byte too long")
            << QByteArray("a\n" + QByteArray(WordFileReader::maxItemBytes + 1, 'x') + "\n") << L{"a"};
        // Text dropped after a closing quote still counts against the bound: maxItemBytes bytes of
        // it make the read fail, with no item given.
        QTest::newRow("junk after a quote too long")
            << QByteArray("\"a\"" + QByteArray(WordFileReader::maxItemBytes, 'x')) << L{};
        // Eight megabytes with no line end is far over the item bound, so the read fails before
        // any item.
        QTest::newRow("line of eight megabytes") << QByteArray(8 << 20, 'x') << L{};
        // no glyph shows a control character: the word would show a box
        QTest::newRow("NUL byte") << QByteArray("a\nb\0c\n", 6) << L{"a"};
        QTest::newRow("tab inside a word") << QByteArray("il cane\nil\tgatto\n") << L{"il cane"};
        QTest::newRow("control character in quotes") << QByteArray("\"la \x1bmela\"\n") << L{};
        // A control byte just before trailing blanks still fails the item, even though the blanks
        // would be trimmed.
        QTest::newRow("control character at the end of an item") << QByteArray("a,b\x01 ,c") << L{"a"};
    }
    void itemsThatNoWordCanBeMakeTheFileUnreadable()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, itemsBefore);
        const ReadItems read = readAllItems(file);
        QVERIFY(read.failed);
        QCOMPARE(read.items, itemsBefore);
    }

    void aReadErrorFailsTheReader()
    {
        // With a 1 MiB piece all thirteen bytes arrive in one read; after "la mela" the partial
        // "la pe" is not given as an item when the device then reports an error.
        PiecemealDevice device("la mela\nla pe", 1 << 20, PiecemealDevice::Then::Fails);
        WordFileReader reader(device);
        QByteArray item;
        QCOMPARE(reader.next(item), WordFileReader::Result::Item);
        QCOMPARE(item, QByteArray("la mela"));
        QCOMPARE(reader.next(item), WordFileReader::Result::Failed);
        // A failed reader stays failed: a second call gives Failed again.
        QCOMPARE(reader.next(item), WordFileReader::Result::Failed);
    }

    // A pipe or a slow device hands its bytes over a few at a time; the items are the same.
    void itemsDoNotDependOnHowTheBytesArrive_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("piece");
        // A byte order mark split over several reads is still recognised and skipped.
        QTest::newRow("byte order mark, a byte a read") << QByteArray("\xEF\xBB\xBFil caff\xC3\xA8\nla pera") << 1;
        QTest::newRow("byte order mark, two bytes a read") << QByteArray("\xEF\xBB\xBFil caff\xC3\xA8\nla pera") << 2;
        // "il cane\r" is eight bytes, so the CR ends one read and the LF starts the next; they
        // must still count as one line end.
        QTest::newRow("CR LF torn apart") << QByteArray("il cane\r\nil gatto\r\n") << 8;
        QTest::newRow("quoted item over three reads") << QByteArray("\"uno, due\" tre,quattro") << 3;
        // A failing file fails at the same point whatever the piece size.
        QTest::newRow("bad item a byte a read") << QByteArray("a,b,,c") << 1;
        // found by the fuzzer
        QTest::newRow("UTF-8 file with its mark, two bytes a read")
            << QByteArray(
                   "\xEF\xBB\xBFil caff\xC3\xA8\r\nl\xE2\x80\x99"
                   "acqua\r\nil t\xC3\xA8\r\nla spremuta\r\n"
                   "il latte\r\nla limonaata\r\n")
            << 2;
    }
    void itemsDoNotDependOnHowTheBytesArrive()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, piece);
        // Reads the same bytes once whole and once piecemeal; items and the failure flag must
        // match.
        const ReadItems whole = readAllItems(file);
        PiecemealDevice device(file, piece, PiecemealDevice::Then::Ends);
        const ReadItems pieces = readAllItems(device);
        QCOMPARE(pieces.items, whole.items);
        QCOMPARE(pieces.failed, whole.failed);
    }

    void windows1252RoundTripsEveryCode()
    {
        QByteArray all(256, '\0');
        // All 256 byte values, once each, at the index of their own code.
        for (int code = 0; code < 256; ++code)
            all[code] = static_cast<char>(code);
        const QString text = decodeWindows1252(all);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(146), QChar(0x2019));
        // Each of the 256 decoded characters maps back to the byte it came from.
        for (int code = 0; code < 256; ++code)
            QCOMPARE(windows1252Code(text.at(code).unicode()), code);
        // A character with no Windows-1252 code gives -1.
        QCOMPARE(windows1252Code(U'ş'), -1);
    }

    // A teacher adds lines from another editor: each line is read in its own encoding, so
    // neither the UTF-8 lines nor the Windows-1252 ones come out garbled ("la cittÃ ").
    void eachLineIsReadInItsOwnEncoding_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("words");
        // Two words plus the seven from lines(7) make nine, the fewest a user file may hold, so
        // each row is read as a whole file.
        const QByteArray rest = "\n" + lines(7);
        QStringList restWords;
        for (int n = 0; n < 7; ++n)
            restWords << QStringLiteral("word %1").arg(n);
        QTest::newRow("UTF-8, then Windows-1252")
            << "la citt\xC3\xA0\nil caff\xE8" + rest << QStringList{u"la città"_qs, u"il caffè"_qs} + restWords;
        QTest::newRow("Windows-1252, then UTF-8")
            << "la citt\xE0\r\nil caff\xC3\xA8\r" + rest << QStringList{u"la città"_qs, u"il caffè"_qs} + restWords;
        // The items of a line go together: one bad item makes its whole line Windows-1252 ...
        QTest::newRow("a line of two items") << "perch\xC3\xA9,caff\xE8\nla citt\xC3\xA0" + rest
                                             << QStringList{u"perchÃ©"_qs, u"caffè"_qs, u"la città"_qs} + restWords;
        // ... and a quoted item with a comma is one item of its line.
        QTest::newRow("quoted") << "\"sale, pep\xE8\"\n\"citt\xC3\xA0, paese\"" + rest
                                << QStringList{u"sale, pepè"_qs, u"città, paese"_qs} + restWords;
    }
    void eachLineIsReadInItsOwnEncoding()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, words);
        // An unreadable file would give no list, so the comparison also checks that the file is
        // accepted.
        QCOMPARE(readUserWords(file), std::optional<QStringList>(words));
    }

    void aFileIsReadAsUtf8WhenItIsValidUtf8_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("first");
        // One word plus eight lines again makes nine words.
        const QByteArray rest = "\n" + lines(8);
        QTest::newRow("UTF-8") << "il caff\xC3\xA8" + rest << u"il caffè"_qs;
        QTest::newRow("UTF-8 with byte order mark") << "\xEF\xBB\xBFil caff\xC3\xA8" + rest << u"il caffè"_qs;
        QTest::newRow("UTF-8 apostrophe") << "l\342\200\231acqua" + rest << u"l\u2019acqua"_qs;
        // Only the first mark is skipped; the second is read as a word of its own.
        QTest::newRow("a second byte order mark is a word") << "\357\273\277\357\273\277" + rest << u"\uFEFF"_qs;
        QTest::newRow("Windows-1252") << "il caff\xE8" + rest << u"il caffè"_qs;
        QTest::newRow("Windows-1252 apostrophe") << "l\222acqua" + rest << u"l\u2019acqua"_qs;
        // A lead byte with no continuation is not valid UTF-8, so the line is decoded byte by byte
        // as Windows-1252.
        QTest::newRow("cut-off UTF-8 sequence") << "caff\xC3" + rest << u"caffÃ"_qs;
        // An overlong two-byte form is refused as UTF-8, giving two Windows-1252 characters.
        QTest::newRow("overlong UTF-8") << "caff\xC0\xA8" + rest << u"caffÀ¨"_qs;
        // The mark is skipped even though the line that follows is then read as Windows-1252.
        QTest::newRow("byte order mark, then Windows-1252") << "\357\273\277caff\xE8" + rest << u"caffè"_qs;
    }
    void aFileIsReadAsUtf8WhenItIsValidUtf8()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, first);
        const std::optional<QStringList> words = readUserWords(file);
        QVERIFY(words);
        QCOMPARE(words->first(), first);
    }

    void aUserFileHoldsNineToHundredAndOneWords_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Nine to a hundred and one words is accepted; outside that, or on a bad item, the read
        // gives no list.
        QTest::addColumn<int>("words");  // -1: not a word file
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("8") << lines(8) << -1;
        QTest::newRow("9") << lines(9) << 9;
        QTest::newRow("101") << lines(101) << 101;
        QTest::newRow("102") << lines(102) << -1;
        // Five lines of two comma-separated words are ten words, so the count is of words, not of
        // lines.
        QTest::newRow("5 lines of two words") << QByteArray("a, b\nc, d\ne, f\ng, h\ni, j\n") << 10;
        // Nine good lines are not enough once any item is bad: the whole file is refused.
        QTest::newRow("9 lines and a bad item") << lines(9) + "x,,y\n" << -1;
    }
    void aUserFileHoldsNineToHundredAndOneWords()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, words);
        const std::optional<QStringList> read = readUserWords(file);
        QCOMPARE(read ? int(read->size()) : -1, words);
    }

    void readingStopsAtTheHundredAndSecondItem()
    {
        // 102 short lines, then 64 MiB with no line end.
        QByteArray file = lines(102) + QByteArray(64 << 20, 'x');
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(!readUserWordFile(buffer));
        // The position shows reading stopped at the 102nd item, long before the 64 MiB tail.
        QVERIFY(buffer.pos() < 256 * 1024);
    }

    void findTopicRecord_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("search");
        QTest::addColumn<QString>("folder");
        // A record is the title, the folder, then nine words, on one line.
        const QByteArray a = "Gli animali domestici,animali,il cane,il gatto,c,d,e,f,g,h,i\r\n";
        const QByteArray b = "La frutta (1),frutta1,la mela,l\x92uva,la pera,d,e,f,g,h,la ciliegia\r\n";
        // Two commas leave an empty item, so this record cannot be read.
        const QByteArray broken = "Rotto,rotto,,\r\n";
        const int found = int(TopicSearch::Found), notFound = int(TopicSearch::NotFound),
                  unreadable = int(TopicSearch::Unreadable);
        QTest::newRow("second record") << a + b << "La frutta (1)" << found << "frutta1";
        QTest::newRow("letter case counts") << a + b << "La Frutta (1)" << notFound << "";
        QTest::newRow("a word is no title") << a + b << "il cane" << notFound << "";
        // left(28) ends inside the first word ("la mel"), so the record is cut short and is not
        // found.
        QTest::newRow("file ends inside the record") << a + b.left(28) << "La frutta (1)" << notFound << "";
        // A broken record before the match stops the search as Unreadable.
        QTest::newRow("broken record before it") << a + broken + b << "La frutta (1)" << unreadable << "";
        // A broken record after the match is never reached, since the search stops at the title.
        QTest::newRow("broken record after it") << a + b + broken << "La frutta (1)" << found << "frutta1";
        QTest::newRow("empty file") << QByteArray() << "La frutta (1)" << notFound << "";
    }
    void findTopicRecord()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, title);
        QFETCH(int, search);
        QFETCH(QString, folder);
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        TopicRecord record;
        // Qualified as the free function, whose name the test slot shares.
        QCOMPARE(int(::findTopicRecord(buffer, title, record)), search);
        // The folder stays empty whenever the record is not found.
        QCOMPARE(record.folder, folder);
        if (search == int(TopicSearch::Found)) {
            QCOMPARE(record.title, title);
            QCOMPARE(record.words[0], u"la mela"_qs);
            // The byte 0x92 in the record decodes to the right single quote.
            QCOMPARE(record.words[1], u"l\u2019uva"_qs);
            // words[8] is the ninth and last word of the record.
            QCOMPARE(record.words[8], u"la ciliegia"_qs);
        }
    }
};

QTEST_GUILESS_MAIN(WordFileTest)
#include "tst_word_file.moc"
