/*
 * Tests the recipe-line parser and the word-file reader with Qt Test. One data-driven case parses
 * a single good line for each verb and flattens the fields it read into a short text to compare.
 * Another drops a bad line into an otherwise good nine-line file and checks the first error's
 * "file:line: " prefix and a fragment of its message. Further cases cover whole-file parsing with
 * line tracking, duplicate and missing word numbers, and how word-file records split across lines
 * and how their bytes are converted.
 */
#include "recipe.h"
#include "test_case.h"
#include "wordfile.h"

#include <QTest>

using namespace rz::assets;

namespace {

// Nine good lines; a case replaces or adds lines to make one fault.
QStringList goodLines()
{
    // Word numbers run 0 to 8 in list order, so overwriting index k changes the recipe for word k;
    // the "number out of range" row shows that 9 is refused.
    return {QStringLiteral("0 emoji \"red apple\""),
            QStringLiteral("1 swatch #FF8800"),
            QStringLiteral("2 shape star #FFD700 bg #102030"),
            QStringLiteral("3 count 12 \"dog face\""),
            QStringLiteral("4 clock 09:30"),
            QStringLiteral("5 calendar 12"),
            QStringLiteral("6 place under \"om:1F408\""),
            QStringLiteral("7 highlight car steering-wheel"),
            QStringLiteral("8 pair \"hot beverage\" \"ice\" left")};
}

}  // namespace

// Each private slot runs as one test under QTEST_GUILESS_MAIN, and a slot ending in _data supplies
// the rows for the slot of the same name.
class TestRecipeParser : public TestCase {
    Q_OBJECT

private slots:
    void readsEveryVerb_data();
    void readsEveryVerb();
    void readsAWholeFile();
    void rejectsBadLines_data();
    void rejectsBadLines();
    void reportsDuplicateAndMissingWords();
    void wordFileKeepsQuotedCommasAndTurns146IntoAnApostrophe();
};

void TestRecipeParser::readsEveryVerb_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("verb");
    QTest::addColumn<QString>("detail");  // what must have been read, in a short form

    QTest::newRow("emoji") << "3 emoji \"dog face\"" << int(Verb::Emoji) << "dog face";
    QTest::newRow("openmoji") << "3 emoji om:1F1EE-1F1F9" << int(Verb::Emoji) << "om:1F1EE-1F1F9";
    QTest::newRow("project drawing") << "3 emoji \"art:snake-long\"" << int(Verb::Emoji) << "art:snake-long";
    QTest::newRow("swatch") << "0 swatch #00a0ff" << int(Verb::Swatch) << "#00a0ff";
    QTest::newRow("shape") << "1 shape crescent #123456" << int(Verb::Shape) << "crescent #123456";
    QTest::newRow("count") << "2 count 20 \"star\"" << int(Verb::Count) << "20 star";
    QTest::newRow("numeral with dots") << "4 numeral 1.000.000" << int(Verb::Numeral) << "1.000.000";
    QTest::newRow("clock") << "5 clock 23:05" << int(Verb::Clock) << "23:05";
    // The hour is written with one digit but the detail is built with "HH:mm", so the expected
    // text is "07:00".
    QTest::newRow("clock one-digit hour") << "5 clock 7:00" << int(Verb::Clock) << "07:00";
    QTest::newRow("clock with emoji") << "5 clock 00:00 \"crescent moon\"" << int(Verb::Clock) << "00:00 crescent moon";
    QTest::newRow("calendar") << "6 calendar 1" << int(Verb::Calendar) << "1";
    QTest::newRow("arrow") << "7 arrow turn-right" << int(Verb::Arrow) << "turn-right";
    QTest::newRow("compass") << "8 compass SW" << int(Verb::Compass) << "SW";
    QTest::newRow("place") << "0 place in-front \"cat face\"" << int(Verb::Place) << "in-front cat face";
    QTest::newRow("place out") << "0 place out \"cat\"" << int(Verb::Place) << "out cat";
    QTest::newRow("badge") << "1 badge \"bakery\" \"bread\"" << int(Verb::Badge) << "bakery bread";
    QTest::newRow("highlight") << "2 highlight family grandmother" << int(Verb::Highlight) << "family grandmother";
    // The default branch adds the keyword before the emoji names, so the side "right" comes first
    // in the detail.
    QTest::newRow("pair") << "3 pair \"elephant\" \"elephant\" right" << int(Verb::Pair) << "right elephant elephant";
    QTest::newRow("scene of three") << "4 scene \"sun\" \"cloud\" \"house\"" << int(Verb::Scene) << "sun cloud house";
    // The colour is written in upper case, but QColor::name() gives lower-case #rrggbb, hence
    // "#f8312f".
    QTest::newRow("shop") << "7 shop \"bread\" #F8312F" << int(Verb::Shop) << "#f8312f bread";
    // The "bg" suffix is read as a background on top of the emoji, and it appears last in the
    // detail.
    QTest::newRow("background") << "5 emoji \"tulip\" bg #FAFAFA" << int(Verb::Emoji) << "tulip bg #fafafa";
}

void TestRecipeParser::readsEveryVerb()
{
    QFETCH(QString, line);
    QFETCH(int, verb);
    QFETCH(QString, detail);
    PictureRecipe r;
    const QString error = RecipeParser::parseLine(line, r);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(int(r.verb), verb);
    // The picture number must equal the first blank-separated field of the line, e.g. "3 emoji
    // ..." gives 3.
    QCOMPARE(r.number, line.section(u' ', 0, 0).toInt());

    QStringList got;
    // Only verbs whose main value is not just the keyword get their own branch; the rest fall to
    // the default, which adds the keyword only when it is set, so a plain emoji line yields just
    // the emoji names.
    switch (r.verb) {
        case Verb::Swatch:
            got << r.colour.name();
            break;
        case Verb::Shape:
            got << r.keyword << r.colour.name();
            break;
        case Verb::Shop:
            got << r.colour.name();
            break;
        case Verb::Count:
            got << QString::number(r.amount);
            break;
        case Verb::Numeral:
            got << r.digits;
            break;
        case Verb::Clock:
            got << r.time.toString(QStringLiteral("HH:mm"));
            break;
        case Verb::Calendar:
            got << QString::number(r.amount);
            break;
        case Verb::Highlight:
            got << r.keyword << r.part;
            break;
        default:
            if (!r.keyword.isEmpty())
                got << r.keyword;
            break;
    }
    // The parser keeps OpenMoji names without their "om:" prefix (see the 1F408 check below), so
    // the prefix is added back here to match the row text.
    for (const EmojiRef& e : r.emoji)
        got << (e.openMoji ? QStringLiteral("om:") + e.name : e.name);
    // background is an optional; lines without "bg" leave it empty and add nothing.
    if (r.background)
        got << QStringLiteral("bg") << r.background->name();
    QCOMPARE(got.join(u' '), detail);
}

void TestRecipeParser::readsAWholeFile()
{
    const QString text = QStringLiteral("# fruit\r\n\r\n") + goodLines().join(u'\n') + u'\n';
    const ParseResult result = RecipeParser::parse(QStringLiteral("fruit.txt"), text);
    QVERIFY2(result.ok(), qPrintable(result.errors.join(u'\n')));
    // Nine pictures, one per word number 0 to 8, held in goodLines() order.
    for (int n = 0; n < 9; ++n) {
        QCOMPARE(result.topic.pictures[n].number, n);
        QCOMPARE(result.topic.pictures[n].line, n + 3);  // after the comment and the blank line
    }
    // "#102030" on the shape line of word 2 must become the background colour.
    QCOMPARE(result.topic.pictures[2].background, std::optional<QColor>(QColor(0x10, 0x20, 0x30)));
    // A quoted "om:1F408" on the place line still becomes an OpenMoji reference with the prefix
    // removed.
    QCOMPARE(result.topic.pictures[6].emoji.first(), (EmojiRef{QStringLiteral("1F408"), true}));
}

void TestRecipeParser::rejectsBadLines_data()
{
    QTest::addColumn<QString>("line");
    // The message is matched as a substring, so each row names only the part that tells the faults
    // apart.
    QTest::addColumn<QString>("message");  // a part of the error that must be there

    QTest::newRow("unknown verb") << "4 photo \"dog\""
                                  << "unknown verb \"photo\"";
    QTest::newRow("missing number") << "emoji \"dog\""
                                    << "must start with a word number";
    QTest::newRow("number out of range") << "9 emoji \"dog\""
                                         << "out of range";
    QTest::newRow("verb missing") << "4"
                                  << "missing verb";
    QTest::newRow("short colour") << "4 swatch #FFF"
                                  << "bad colour \"#FFF\"";
    QTest::newRow("colour without hash") << "4 swatch FF0000"
                                         << "bad colour";
    QTest::newRow("non-hex colour") << "4 shape circle #GG0000"
                                    << "bad colour";
    QTest::newRow("bad background") << "4 emoji \"dog\" bg red"
                                    << "bad background colour";
    // "bg" must come only at the end, followed by its colour.
    QTest::newRow("bg in the middle") << "4 shape bg #FFFFFF circle"
                                      << "\"bg\" must be followed";
    QTest::newRow("unknown shape") << "4 shape blob #FF0000"
                                   << "unknown shape \"blob\"";
    QTest::newRow("hour 24") << "4 clock 24:00"
                             << "bad clock time";
    QTest::newRow("minute 60") << "4 clock 10:60"
                               << "bad clock time";
    // Minutes need two digits even though a one-digit hour is accepted.
    QTest::newRow("one-digit minute") << "4 clock 10:5"
                                      << "bad clock time";
    QTest::newRow("clock words") << "4 clock noon"
                                 << "bad clock time";
    QTest::newRow("clock with two emoji") << "4 clock 12:00 \"sun\" \"moon\""
                                          << "clock expects";
    QTest::newRow("month 13") << "4 calendar 13"
                              << "bad month";
    QTest::newRow("month 0") << "4 calendar 0"
                             << "bad month";
    QTest::newRow("count 0") << "4 count 0 \"star\""
                             << "bad count";
    QTest::newRow("count 21") << "4 count 21 \"star\""
                              << "bad count";
    QTest::newRow("numeral letters") << "4 numeral 1O"
                                     << "bad numeral";
    // A two-digit group after the dot is refused, while "1.000.000" is read.
    QTest::newRow("numeral bad grouping") << "4 numeral 10.00"
                                          << "bad numeral";
    QTest::newRow("unquoted emoji") << "4 emoji dog"
                                    << "double quotes";
    QTest::newRow("capital emoji name") << "4 emoji \"Dog Face\""
                                        << "bad emoji name";
    QTest::newRow("unterminated quote") << "4 emoji \"dog face"
                                        << "unbalanced double quote";
    // Lower-case hex is refused, while the upper-case code "om:1F1EE-1F1F9" is accepted.
    QTest::newRow("bad openmoji code") << "4 emoji om:1f1ee"
                                       << "bad OpenMoji code";
    QTest::newRow("extra argument") << "4 emoji \"dog\" \"cat\""
                                    << "emoji expects";
    QTest::newRow("unknown direction") << "4 arrow sideways"
                                       << "unknown direction";
    QTest::newRow("lower-case compass") << "4 compass ne"
                                        << "unknown compass point";
    QTest::newRow("unknown relation") << "4 place inside \"cat\""
                                      << "unknown place relation";
    // "out" is accepted as one relation word; "out of" leaves an extra argument, so the argument
    // count check fires.
    QTest::newRow("out written as two words") << "4 place out of \"cat\""
                                              << "place expects";
    QTest::newRow("unknown whole") << "4 highlight bike wheel"
                                   << "unknown whole";
    // Parts are checked against the named whole, so a part that belongs to another whole is
    // refused.
    QTest::newRow("part of another whole") << "4 highlight car knee"
                                           << "unknown part \"knee\" of car";
    QTest::newRow("pair without side") << "4 pair \"sun\" \"moon\""
                                       << "pair expects";
    QTest::newRow("pair bad side") << "4 pair \"sun\" \"moon\" middle"
                                   << "unknown side";
    QTest::newRow("scene of one") << "4 scene \"sun\""
                                  << "scene expects";
    QTest::newRow("scene of four") << "4 scene \"a\" \"b\" \"c\" \"d\""
                                   << "scene expects";
    // Drawing names after "art:" must not contain blanks or capitals, as in "art:snake-long".
    QTest::newRow("drawing name with a blank") << "4 emoji \"art:shop front\""
                                               << "bad drawing name";
    QTest::newRow("drawing name with a capital") << "4 emoji \"art:Table\""
                                                 << "bad drawing name";
    QTest::newRow("shop without colour") << "4 shop \"bread\""
                                         << "shop expects";
    QTest::newRow("shop with a colour name") << "4 shop \"bread\" red"
                                             << "bad colour";
}

void TestRecipeParser::rejectsBadLines()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    // The bad line stands on line 6 of an otherwise good file, in place of word 4.
    QStringList lines = goodLines();
    // Replacing before prepending keeps index 4 pointing at word 4's line.
    lines[4] = line;
    lines.prepend(QStringLiteral("# a comment"));
    const ParseResult result = RecipeParser::parse(QStringLiteral("topics/bad.txt"), lines.join(u'\n'));
    QVERIFY(!result.ok());
    // Only the first error is checked; the bad line may also cause later errors, such as word 4
    // having no recipe.
    QVERIFY2(result.errors.first().startsWith(QStringLiteral("topics/bad.txt:6: ")), qPrintable(result.errors.first()));
    QVERIFY2(result.errors.first().contains(message), qPrintable(result.errors.first()));
}

void TestRecipeParser::reportsDuplicateAndMissingWords()
{
    QStringList lines = goodLines();
    lines[5] = QStringLiteral("3 emoji \"cat face\"");  // word 3 twice, word 5 never
    const ParseResult result = RecipeParser::parse(QStringLiteral("t.txt"), lines.join(u'\n') + u'\n');
    QCOMPARE(result.errors, QStringList({QStringLiteral("t.txt:6: word 3 already has a recipe on line 4"),
                                         QStringLiteral("t.txt:9: word 5 has no recipe")}));

    const ParseResult empty = RecipeParser::parse(QStringLiteral("e.txt"), QStringLiteral("# nothing yet\n"));
    QCOMPARE(empty.errors.size(), 9);
    QCOMPARE(empty.errors.first(), QStringLiteral("e.txt:1: word 0 has no recipe"));
}

void TestRecipeParser::wordFileKeepsQuotedCommasAndTurns146IntoAnApostrophe()
{
    // Two records: one on a line, one spread over lines with a quoted comma and code 146.
    QByteArray bytes =
        "La frutta (1),frutta1,la mela,la pera,la banana,l\x92"
        "arancia,l'uva,"
        "la fragola,la ciliegia,il limone,la pesca\r\n"
        "\"Numeri, grandi\",numeri\n  cento,mille\ndue mila,tre,quattro,cinque,sei,sette,\"citt\xe0\"\n";
    QString error;
    // parseWordFile takes raw bytes and reports a fault through error, which the caller checks for
    // emptiness.
    const QList<TopicWords> topics = parseWordFile(bytes, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(topics.size(), 2);
    // The first field of a record is its title and the second its folder; the nine words follow.
    QCOMPARE(topics[0].folder, QStringLiteral("frutta1"));
    // Byte 146 between "l" and "arancia" must come out as an ASCII apostrophe.
    QCOMPARE(topics[0].words[3], QStringLiteral("l'arancia"));
    QCOMPARE(topics[0].words[8], QStringLiteral("la pesca"));
    QCOMPARE(topics[1].title, QStringLiteral("Numeri, grandi"));
    // The second record goes on past two line breaks, and the leading blanks of "  cento" are
    // dropped.
    QCOMPARE(topics[1].words[0], QStringLiteral("cento"));
    // The byte \xe0 in the quoted last word must come out as "à".
    QCOMPARE(topics[1].words[8], QString::fromUtf8("città"));

    // A record with only three fields cannot fill a whole record, so an error is set; error was
    // empty after the first parse, so any text here comes from this call.
    parseWordFile("a,b,c\n", error);
    QVERIFY(error.contains(QStringLiteral("whole records")));
}

QTEST_GUILESS_MAIN(TestRecipeParser)
#include "test_recipe_parser.moc"
