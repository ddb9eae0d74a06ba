#include "games/jigsaw/answer_field.h"
#include "games/jigsaw/jigsaw_pieces.h"
#include "games/jigsaw/jigsaw_rules.h"
#include "test_case.h"
#include "test_platform.h"
#include "toolkit/twips.h"

#include "built_in_words.h"

#include <QtTest>

using namespace answer;

namespace {

// A field written as its text with "|" where the caret stands.
QString shown(const Field& f)
{
    QString s = f.text;
    s.insert(f.caret, u'|');
    return s;
}

Field fieldAt(const QString& withCaret)
{
    Field f;
    f.caret = int(withCaret.indexOf(u'|'));
    f.text = withCaret;
    f.text.remove(f.caret, 1);
    return f;
}

// The codes of the keys in the tables: letters as themselves, and these names.
int keyCode(const QString& key)
{
    static const QMap<QString, int> names = {{"Backspace", 8}, {"End", End},       {"Home", Home},
                                             {"Left", Left},   {"Up", Up},         {"Right", Right},
                                             {"Down", Down},   {"Delete", Delete}, {"blank", ' '}};
    return names.value(key, key.isEmpty() ? 0 : key[0].unicode());
}

}  // namespace

class JigsawRulesTest : public TestCase {
    Q_OBJECT
private slots:
    void theMaskWritesOutALeadingArticle_data()
    {
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("field");
        QTest::newRow("il") << "il gatto"
                            << "il |?????";
        QTest::newRow("i") << "i cani"
                           << "i |????";
        QTest::newRow("l'") << "l'acqua"
                            << "l'|?????";
        QTest::newRow("lo before il") << "lo zio"
                                      << "lo |???";
        QTest::newRow("gli") << "gli occhi"
                             << "gli |?????";
        QTest::newRow("de la") << "de la mer"
                               << "de la |???";
        QTest::newRow("capitals: no article") << "IL GATTO"
                                              << "|?? ?????";
        QTest::newRow("no article") << "il-gatto"
                                    << "|??"
                                       "-?????";  // split: "??-" would be a trigraph
        QTest::newRow("accents are letters") << QString::fromUtf8("il caffè") << "il |?????";
        QTest::newRow("separators stay") << "la T-shirt"
                                         << "la |?-?????";
    }
    void theMaskWritesOutALeadingArticle()
    {
        QFETCH(QString, solution);
        QFETCH(QString, field);
        QCOMPARE(shown(buildMask(solution)), field);
    }

    // Each row: the word, the field before (with "|" at the caret), the key, the field after,
    // and whether it beeps.
    void keys_data()
    {
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("beep");
        const auto row = [](const char* name, const char* solution, const char* before, const char* key,
                            const char* after, bool beep = false) {
            QTest::newRow(name) << QString::fromUtf8(solution) << QString::fromUtf8(before) << QString::fromUtf8(key)
                                << QString::fromUtf8(after) << beep;
        };
        row("a right letter", "il gatto", "il |?????", "g", "il g|????");
        row("a wrong letter is written", "il gatto", "il |?????", "x", "il x|????");
        row("G where g is expected", "il gatto", "il |?????", "G", "il g|????");
        row("g where G is expected", "IL GATTO", "?? |?????", "g", "?? G|????");
        row("an accented letter keeps its case", "il caffè", "il caff|?", "È", "il caffÈ|");
        row("a letter steps over a blank", "IL GATTO", "??| ?????", "G", "?? |?????");
        row("the blank itself is written", "IL GATTO", "??|?????", "blank", "?? |????");
        row("a digit where a letter is expected", "il gatto", "il |?????", "1", "il |?????", true);
        row("a blank where a letter is expected", "il gatto", "il |?????", "blank", "il |?????", true);
        row("the full field refuses", "il gatto", "il gatto|", "o", "il gatto|");
        row("Backspace at the start", "il gatto", "|?? ?????", "Backspace", "|?? ?????", true);
        row("Backspace after a letter", "il gatto", "il ga|???", "Backspace", "il g|????");
        row("Backspace after a blank", "il gatto", "il |?????", "Backspace", "il| ?????");
        row("Backspace after an apostrophe", "l'acqua", "l'|?????", "Backspace", "l|'?????");
        row("Backspace at the end", "il gatto", "il gatto|", "Backspace", "il gatt|?");
        row("Backspace at the end after a separator", "ab.", "ab.|", "Backspace", "ab|?");
        row("Delete at the end", "il gatto", "il gatto|", "Delete", "il gatto|", true);
        row("Delete at the start", "il gatto", "|il gatto", "Delete", "?|l gatto");
        row("Delete at the start before a separator", "'a", "|'a", "Delete", "?|a");
        row("Delete before a letter", "il gatto", "il g|atto", "Delete", "il g?|tto");
        row("Delete before a blank", "il gatto", "il| gatto", "Delete", "il |gatto");
        row("End", "il gatto", "i|l ?????", "End", "il ?????|");
        row("Home", "il gatto", "il ??|???", "Home", "|il ?????");
        row("Left", "il gatto", "il ??|???", "Left", "il ?|????");
        row("Left at the start", "il gatto", "|il ?????", "Left", "|il ?????");
        row("Up", "il gatto", "il ??|???", "Up", "il ?|????");
        row("Right", "il gatto", "il ??|???", "Right", "il ???|??");
        row("Right at the end", "il gatto", "il ?????|", "Down", "il ?????|");
    }
    void keys()
    {
        QFETCH(QString, solution);
        QFETCH(QString, before);
        QFETCH(QString, key);
        QFETCH(QString, after);
        QFETCH(bool, beep);
        Field f = fieldAt(before);
        const int code = keyCode(key);
        const bool down = code >= End && code <= Delete && key.size() > 1;
        const Feedback heard = down ? keyDown(f, solution, code) : keyPress(f, solution, code);
        QCOMPARE(shown(f), after);
        QCOMPARE(heard == Feedback::Beep, beep);
    }

    void onScreenKeys_data()
    {
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");  // a letter key, or an accent by its small form
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("beep");
        const auto row = [](const char* name, const char* solution, const char* before, const char* button,
                            const char* after, bool beep = false) {
            QTest::newRow(name) << QString::fromUtf8(solution) << QString::fromUtf8(before) << QString::fromUtf8(button)
                                << QString::fromUtf8(after) << beep;
        };
        row("letter where a small one is expected", "il gatto", "il |?????", "G", "il g|????");
        row("letter where a capital is expected", "IL GATTO", "?? |?????", "G", "?? G|????");
        row("letter where a small accented one is expected", "il caffè", "il caff|?", "E", "il caffe|");
        row("letter steps over a blank", "il gatto", "il| ?????", "G", "il |?????");
        row("letter in the full field", "il gatto", "il gatto|", "G", "il gatto|");
        row("è where È is expected", "IL CAFFÈ", "?? ????|?", "è", "?? ????È|");
        row("è where e is expected", "il bebè", "il b|???", "è", "il bè|??");
        row("è where a blank is expected: beep, and on", "il caffè", "il| ?????", "è", "il |?????", true);
        row("è where an apostrophe is expected", "l'acqua", "l|'?????", "è", "l'|?????", true);
        row("è in the full field", "il caffè", "il caffè|", "è", "il caffè|");
    }
    void onScreenKeys()
    {
        QFETCH(QString, solution);
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, after);
        QFETCH(bool, beep);
        Field f = fieldAt(before);
        const int code = button[0].unicode();
        Feedback heard = Feedback::None;
        if (code >= 'A' && code <= 'Z')
            onScreenLetter(f, solution, code);
        else
            heard = accentButton(f, solution, code);
        QCOMPARE(shown(f), after);
        QCOMPARE(heard == Feedback::Beep, beep);
    }

    void aWrongAnswerKeepsItsRightCharacters_data()
    {
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("remasked");
        QTest::newRow("last letter wrong") << "il gatto"
                                           << "il gatta"
                                           << "il gatt?";
        QTest::newRow("a letter for a blank") << "il gatto"
                                              << "ilxgatto"
                                              << "il gatto";
        QTest::newRow("all wrong") << "l'uva"
                                   << "?xabc"
                                   << "?'???";
    }
    void aWrongAnswerKeepsItsRightCharacters()
    {
        QFETCH(QString, solution);
        QFETCH(QString, answer);
        QFETCH(QString, remasked);
        Field f{answer, int(answer.size())};
        remask(f, solution);
        QCOMPARE(f.text, remasked);
        caretToFirstGap(f);
        QCOMPARE(f.caret, remasked.contains(gap) ? int(remasked.indexOf(gap)) : int(answer.size()));
    }

    // However the keys come, the field stays as long as the word.
    void noKeyChangesTheLength()
    {
        const QString solution = QString::fromUtf8("l'anatra è");
        const QList<int> pressed = {8, 'a', ' ', '\'', 'Z', '1', 0xE8, 0x2019, '?', 127};
        const QList<int> downs = {End, Home, Left, Right, Delete};
        Field f = buildMask(solution);
        for (int start = 0; start <= solution.size(); ++start) {
            for (int k : pressed) {
                Field g = f;
                g.caret = start;
                keyPress(g, solution, k);
                QCOMPARE(g.text.size(), solution.size());
                QVERIFY(g.caret >= 0 && g.caret <= solution.size());
            }
            for (int k : downs) {
                Field g = f;
                g.caret = start;
                keyDown(g, solution, k);
                QCOMPARE(g.text.size(), solution.size());
            }
            for (int k = 'A'; k <= 'Z'; ++k) {
                Field g = f;
                g.caret = start;
                onScreenLetter(g, solution, k);
                accentButton(g, solution, 0xE0);
                QCOMPARE(g.text.size(), solution.size());
            }
        }
    }

    // Every built-in word, small and in capitals, typed from its mask: the answer is right.
    void pointsFallFromTenToOne()
    {
        QCOMPARE(jigsaw::points(1), 10);
        QCOMPARE(jigsaw::points(4), 7);
        QCOMPARE(jigsaw::points(jigsaw::maxAttempts), 1);
    }

    // Draws that land on a middle piece, or on the first piece again, are drawn again.
    void theFirstTwoPiecesAreTwoAndNeverInTheMiddle()
    {
        const auto piece = [](int k) { return (k + 0.5) / jigsaw::pieceCount; };
        ScriptedRandom random;
        random.script = {piece(5), piece(6), piece(3), piece(6), piece(3), piece(5), piece(11)};
        const std::array<int, 2> first = jigsaw::firstPieces(random);
        QCOMPARE(first[0], 3);
        QCOMPARE(first[1], 11);
        QVERIFY(random.script.empty());
    }

    void theNextPieceIsAlwaysOneStillCovered()
    {
        const auto piece = [](int k) { return (k + 0.5) / jigsaw::pieceCount; };
        std::array<bool, jigsaw::pieceCount> covered{};
        covered[7] = covered[9] = true;
        ScriptedRandom random;
        random.script = {piece(0), piece(8), piece(9), piece(7)};
        QCOMPARE(jigsaw::nextPiece(random, covered), 9);
        QCOMPARE(random.script.size(), size_t(1));
    }

    void everyBuiltInWordCanBeTypedIntoItsMask()
    {
        const QStringList words = builtInWords();
        QCOMPARE(words.size(), 79 * 9);  // every topic was found
        for (const QString& word : words)
            for (const QString& solution : {word, capitalForm(word)}) {
                Field f = buildMask(solution);
                while (f.caret < solution.size())
                    QCOMPARE(keyPress(f, solution, solution[f.caret].unicode()), Feedback::None);
                QVERIFY2(f.text == solution, qPrintable(solution + " typed as " + f.text));
            }
    }

    void thePiecesCoverThePictureExactlyOnceEachInItsPlace()
    {
        using namespace jigsaw;
        for (int piece = 0; piece < pieceCount; ++piece) {
            // The cover's place as its control takes it, in whole pixels.
            const QRect tw = coverPlaces[piece];
            const QRectF place(twips::toPixels(tw.x()), twips::toPixels(tw.y()), twips::toPixels(tw.width()),
                               twips::toPixels(tw.height()));
            QVERIFY2(place.contains(pieceShape(piece).boundingRect()), qPrintable(QString::number(piece)));
            // Every piece has tabs and blanks: it is more than its rectangle.
            QVERIFY(pieceShape(piece).elementCount() > 5);
        }
        for (int y = 0; y < coveredPicturePx.height(); ++y)
            for (int x = 0; x < coveredPicturePx.width(); ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                int covering = 0;
                for (int piece = 0; piece < pieceCount; ++piece)
                    covering += pieceShape(piece).contains(centre) ? 1 : 0;
                QVERIFY2(covering == 1, qPrintable(QStringLiteral("%1,%2 under %3").arg(x).arg(y).arg(covering)));
            }
    }
};

QTEST_MAIN(JigsawRulesTest)
#include "tst_jigsaw_rules.moc"
