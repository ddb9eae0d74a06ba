/*
 * Checks the shared letter rules one function at a time. displayForm and capitalForm work on whole
 * words, capitalCode and smallCode on single codes, articlePrefix on the start of a word, and
 * matchCase on a typed letter against the hidden one.
 */
#include "test_case.h"

#include "vocabulary/letter_forms.h"

#include <QtTest>

// The letter rules that the games share: a small letter's capital, the case a typed letter
// takes, and the article a word begins with.
class LetterFormsTest : public TestCase {
    Q_OBJECT
private slots:
    void letterForms_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("capital");
        QTest::newRow("146 is the apostrophe") << u"l\u2019acqua"_qs << u"l'acqua"_qs << u"L'ACQUA"_qs;
        QTest::newRow("224") << u"la città"_qs << u"la città"_qs << u"LA CITTÀ"_qs;
        // Capitals come from subtracting 0x20 over the whole small range, not letter by letter:
        // 0xF7 becomes 0xD7 and 0xFF becomes 0xDF.
        QTest::newRow("247 and 255 by the range") << u"\u00F7\u00FF"_qs << u"\u00F7\u00FF"_qs << u"\u00D7\u00DF"_qs;
        QTest::newRow("capitals, blanks, hyphens, digits stay")
            << u"Già l'8-bit"_qs << u"Già l'8-bit"_qs << u"GIÀ L'8-BIT"_qs;
        QTest::newRow("Windows-1252 letters outside the ranges stay") << u"šœž€ß"_qs << u"šœž€ß"_qs << u"šœž€ß"_qs;
        // Letters that Windows-1252 lacks, and those beyond 16 bits, are capitalised by Unicode.
        // Windows-1252 letters outside the two ranges stay as they are.
        QTest::newRow("letters Windows-1252 lacks") << u"şα"_qs << u"şα"_qs << u"ŞΑ"_qs;
        QTest::newRow("beyond 16 bits") << QString::fromUcs4(U"\U00010428x") << QString::fromUcs4(U"\U00010428x")
                                        << QString::fromUcs4(U"\U00010400X");
    }
    void letterForms()
    {
        QFETCH(QString, word);
        QFETCH(QString, display);
        QFETCH(QString, capital);
        QCOMPARE(displayForm(word), display);
        // capitalForm takes the display form, so the apostrophe row checks both steps together.
        QCOMPARE(capitalForm(displayForm(word)), capital);
    }

    void capitalCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("capital");
        QTest::newRow("a") << int('a') << int('A');
        QTest::newRow("z") << int('z') << int('Z');
        QTest::newRow("a capital stays") << int('Q') << int('Q');
        QTest::newRow("a digit stays") << int('7') << int('7');
        // The bytes on either side of a to z check the ends of the range.
        QTest::newRow("the byte before a") << int('`') << int('`');
        QTest::newRow("the byte after z") << int('{') << int('{');
        QTest::newRow("à") << 0xE0 << 0xC0;
        QTest::newRow("û") << 0xFB << 0xDB;
        QTest::newRow("an accented capital stays") << 0xC8 << 0xC8;
    }
    void capitalCodes()
    {
        QFETCH(int, code);
        QFETCH(int, capital);
        QCOMPARE(capitalCode(code), capital);
        // The same rule as the capital form of a word.
        QCOMPARE(capitalForm(QString(QChar(code))), QString(QChar(capital)));
    }

    void smallCodes()
    {
        QCOMPARE(smallCode('A'), int('a'));
        QCOMPARE(smallCode('Z'), int('z'));
        QCOMPARE(smallCode('a'), int('a'));
        QCOMPARE(smallCode('['), int('['));
        QCOMPARE(smallCode(0xC8), 0xC8);  // accented capitals are never typed in small
    }

    void articlePrefixes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("lo") << "lo zaino"
                            << "lo ";
        QTest::newRow("il") << "il gatto"
                            << "il ";
        QTest::newRow("i") << "i fichi"
                           << "i ";
        QTest::newRow("l'") << "l'uva"
                            << "l'";
        QTest::newRow("gli") << "gli occhi"
                             << "gli ";
        QTest::newRow("le") << "le scarpe"
                            << "le ";
        QTest::newRow("la") << "la mela"
                            << "la ";
        // The longer article must win: "les amis" is not cut after "le", and "de l'eau" is matched
        // as "de l'" rather than left without an article.
        QTest::newRow("les, not le") << "les amis"
                                     << "les ";
        QTest::newRow("de l' before de la") << "de l'eau"
                                            << "de l'";
        QTest::newRow("de la") << "de la soupe"
                               << "de la ";
        QTest::newRow("no article") << "rosso" << QString();
        // Matching is case-sensitive and needs the blank after the article, so "Il Colosseo" and
        // "ilare" have none.
        QTest::newRow("a capital Il is none") << "Il Colosseo" << QString();
        QTest::newRow("article without its blank") << "ilare" << QString();
    }
    void articlePrefixes()
    {
        QFETCH(QString, word);
        QFETCH(QString, prefix);
        QCOMPARE(articlePrefix(word), prefix);
    }

    void lettersTakeTheCaseOfTheWordsLetter_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("written");
        QTest::newRow("small where a capital is") << int('f') << int('F') << int('F');
        QTest::newRow("capital where a small one is (caps lock)") << int('M') << int('m') << int('m');
        QTest::newRow("capital Z stays") << int('Z') << int('Z') << int('Z');
        // A hidden code of 0 means the typed letter is past the end of the word, so it is kept as
        // typed.
        QTest::newRow("past the end, as typed") << int('Q') << 0 << int('Q');
        QTest::newRow("accented letters as typed") << 0xE8 << int('E') << 0xE8;
        QTest::newRow("a blank as typed") << int(' ') << int('a') << int(' ');
        // Case follows the hidden letter even when the letters differ: x against A gives X.
        QTest::newRow("a wrong letter still takes the case") << int('x') << int('A') << int('X');
    }
    void lettersTakeTheCaseOfTheWordsLetter()
    {
        QFETCH(int, typed);
        QFETCH(int, hidden);
        QFETCH(int, written);
        QCOMPARE(matchCase(typed, hidden), written);
    }
};

QTEST_MAIN(LetterFormsTest)
#include "tst_letter_forms.moc"
