/*
 * Checks the Italian article helpers the topic maker uses: proposeArticle's first guess for a
 * noun, likelyArticle's suggestion when a chosen article does not fit, lookUpNoun's lexicon, and
 * splitArticle with joinArticle. The data slots hold rows of plain C strings, read with fromUtf8
 * so accented nouns such as "città" keep their letters. builtInWords runs the proposal and the
 * mark over every word of the built-in words file and pins how many words that file holds.
 */
#include "test_case.h"

#include "maker/article.h"

#include <QtTest>

class TestArticle : public TestCase {
    Q_OBJECT

private slots:
    void proposalForNoun_data();
    void proposalForNoun();
    void chosenArticleChecked_data();
    void chosenArticleChecked();
    void lexiconArticles_data();
    void lexiconArticles();
    void builtInWords();
    void wordSplitAndJoined_data();
    void wordSplitAndJoined();
};

void TestArticle::proposalForNoun_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("article");
    // Rows run through the lexicon's common cases, elision before vowels and h, lo before z, gn,
    // ps, y, s plus consonant, x and pn, capitals and accented initials, then nouns the lexicon
    // lacks, which fall back on their ending; an empty noun still gets "il".
    const char* rows[][2] = {
        {"gatto", "il"},
        {"zio", "lo"},
        {"gnomo", "lo"},
        {"psicologo", "lo"},
        {"yogurt", "lo"},
        {"albero", "l'"},
        {"amica", "l'"},
        {"casa", "la"},
        {"gatti", "i"},
        {"zii", "gli"},
        {"alberi", "gli"},
        {"case", "le"},
        {"studente", "lo"},
        {"sport", "lo"},
        {"bar", "il"},
        {"scoiattolo", "lo"},
        {"xilofono", "lo"},
        {"pneumatico", "lo"},
        {"iena", "la"},
        {"isola", "l'"},
        {"hotel", "l'"},
        {"Ombrello", "l'"},
        {"èlica", "l'"},
        {"spazzolini", "gli"},
        {"sedia", "la"},
        {"", "il"},
        {"città", "la"},
        {"virtù", "la"},
        {"caffè", "il"},
        {"tè", "il"},
        {"Università", "l'"},
        // unknown to the lexicon: the ending's gender and number
        {"zorbone", "lo"},
        {"brunzione", "la"},
        {"sbrillatrice", "la"},
        {"frullopi", "i"},
        {"granfola", "la"},
    };
    // Each row is named after its noun, so a failure names the word that went wrong.
    for (const auto& [noun, article] : rows)
        QTest::newRow(noun) << QString::fromUtf8(noun) << QString::fromUtf8(article);
}

// The first guess, from the ending and the first letters.
void TestArticle::proposalForNoun()
{
    QFETCH(QString, noun);
    QFETCH(QString, article);
    // The proposal must match the expected article exactly, elided forms included as "l'".
    QCOMPARE(proposeArticle(noun), article);
}

void TestArticle::chosenArticleChecked_data()
{
    QTest::addColumn<QString>("article");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("likely");  // empty: no mark
    // Groups: fitting pairs that must stay unmarked even where the ending misleads (la mano, il
    // problema), wrong forms of the right article, gender or number clashing with the lexicon, and
    // pairs with an empty side, which are never judged.
    const char* rows[][3] = {
        // the right ones pass unmarked, whatever the ending says
        {"il", "gatto", ""},
        {"lo", "zio", ""},
        {"lo", "gnomo", ""},
        {"lo", "psicologo", ""},
        {"lo", "yogurt", ""},
        {"l'", "albero", ""},
        {"l'", "amica", ""},
        {"la", "casa", ""},
        {"i", "gatti", ""},
        {"gli", "zii", ""},
        {"gli", "alberi", ""},
        {"le", "case", ""},
        {"il", "cane", ""},
        {"la", "mano", ""},
        {"il", "problema", ""},
        {"le", "amiche", ""},
        // the letters call for another form of the same article
        {"il", "zio", "lo"},
        {"il", "albero", "l'"},
        {"lo", "gatto", "il"},
        {"la", "amica", "l'"},
        {"i", "alberi", "gli"},
        {"i", "zii", "gli"},
        {"gli", "gatti", "i"},
        {"l'", "casa", "la"},
        {"l'", "gatto", "il"},
        {"l'", "zio", "lo"},
        // the lexicon's gender and number against the chosen article's
        {"il", "padella", "la"},
        {"la", "bicchiere", "il"},
        {"le", "chiave", "la"},
        {"il", "pantaloni", "i"},
        {"la", "acqua", "l'"},
        {"l'", "chiavi", "le"},
        {"l'", "acqua", ""},
        {"il", "zaino", "lo"},
        {"la", "mare", "il"},
        {"il", "cantante", ""},
        {"la", "cantante", ""},
        {"la", "città", ""},
        {"le", "città", ""},
        {"il", "Portogallo", ""},
        // nothing to judge
        {"", "rosso", ""},
        {"il", "", ""},
    };
    // Row names join article and noun with a blank, e.g. "il gatto"; the row with no article is
    // named " rosso".
    for (const auto& [article, noun, likely] : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(article, noun)))
            << QString::fromUtf8(article) << QString::fromUtf8(noun) << QString::fromUtf8(likely);
}

void TestArticle::chosenArticleChecked()
{
    QFETCH(QString, article);
    QFETCH(QString, noun);
    QFETCH(QString, likely);
    // likelyArticle returns an empty string when the chosen article fits, otherwise the article it
    // thinks likely.
    QCOMPARE(likelyArticle(article, noun), likely);
}

void TestArticle::lexiconArticles_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("article");
    const char* rows[][2] = {
        {"bicchiere", "il"},     {"chiave", "la"}, {"pane", "il"},    {"pantaloni", "i"}, {"acqua", "l'"},
        {"zaino", "lo"},         {"mare", "il"},   {"padella", "la"}, {"mano", "la"},     {"problema", "il"},
        {"forbici", "le"},       {"notte", "la"},  {"fiore", "il"},   {"gente", "la"},    {"occhiali", "gli"},
        {"noce di cocco", "la"}, {"Pane", "il"},   {"uova", "le"},    {"gorilla", "il"},  {"radio", "la"},
    };
    for (const auto& [noun, article] : rows)
        QTest::newRow(noun) << QString::fromUtf8(noun) << QString::fromUtf8(article);
}

// Known nouns get their article from the lexicon, and that article is not marked.
void TestArticle::lexiconArticles()
{
    QFETCH(QString, noun);
    QFETCH(QString, article);
    // The row is only meaningful if the lexicon knows the noun, so its lookup is checked first;
    // the rows include a capitalised "Pane" and the three-word "noce di cocco".
    QVERIFY(lookUpNoun(noun).has_value());
    QCOMPARE(proposeArticle(noun), article);
    // A lexicon article must also pass likelyArticle unmarked, so proposal and check cannot
    // disagree on a known noun.
    QCOMPARE(likelyArticle(article, noun), QString());
}

// Every built-in word with an article is proposed that article and never marked; the words
// without one (numbers, colours) are never marked either.
void TestArticle::builtInWords()
{
    // The file's path comes from the RZ_WORDS_MASTER macro, which the build has to define.
    QFile master(QStringLiteral(RZ_WORDS_MASTER));
    QVERIFY(master.open(QIODevice::ReadOnly));
    QStringList wrong;
    int words = 0;
    // Lines are split on newlines with empty ones skipped; each is trimmed and split on commas,
    // and the first two fields are skipped, so "a,b,il gatto,la casa" yields two words.
    for (const QString& line : QString::fromUtf8(master.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        for (const QString& word : line.trimmed().split(u',').mid(2)) {
            ++words;
            const ArticleAndNoun parts = splitArticle(word);
            // A word fails if it is marked, or if it has an article and the proposal differs;
            // words without an article only need to stay unmarked.
            if (!likelyArticle(parts.article, parts.noun).isEmpty() ||
                (!parts.article.isEmpty() && proposeArticle(parts.noun) != parts.article))
                wrong << QStringLiteral("%1 (proposed %2, marked %3)")
                             .arg(word, proposeArticle(parts.noun), likelyArticle(parts.article, parts.noun));
        }
    }
    // Pins the file at 711 words, so adding or removing a built-in word means changing this count.
    QCOMPARE(words, 711);
    // The message lists each failing word with its proposal and mark, so one run shows every
    // failure at once.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestArticle::wordSplitAndJoined_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("article");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("joined");
    QTest::newRow("il") << "il gatto"
                        << "il"
                        << "gatto"
                        << "il gatto";
    QTest::newRow("elided") << "l'albero"
                            << "l'"
                            << "albero"
                            << "l'albero";
    // A typographic apostrophe is read as the plain one, and joining writes the plain one back.
    QTest::newRow("typographic apostrophe") << QStringLiteral("l’uva") << "l'"
                                            << "uva"
                                            << "l'uva";
    QTest::newRow("elided with a blank") << "l' uva"
                                         << "l'"
                                         << "uva"
                                         << "l'uva";
    // A capitalised article is lowered while the noun keeps its capital.
    QTest::newRow("capital") << "Il Colosseo"
                             << "il"
                             << "Colosseo"
                             << "il Colosseo";
    QTest::newRow("two words") << "la macchina da scrivere"
                               << "la"
                               << "macchina da scrivere"
                               << "la macchina da scrivere";
    QTest::newRow("no article") << "rosso"
                                << ""
                                << "rosso"
                                << "rosso";
    // Letters that begin like an article but are not one followed by a blank or an apostrophe stay
    // in the noun.
    QTest::newRow("starts like an article") << "lupo"
                                            << ""
                                            << "lupo"
                                            << "lupo";
    // "un'" is not taken as an article, so the whole word stays the noun.
    QTest::newRow("other apostrophe") << "un'amica"
                                      << ""
                                      << "un'amica"
                                      << "un'amica";
}

void TestArticle::wordSplitAndJoined()
{
    QFETCH(QString, word);
    QFETCH(QString, article);
    QFETCH(QString, noun);
    QFETCH(QString, joined);
    const ArticleAndNoun parts = splitArticle(word);
    QCOMPARE(parts.article, article);
    QCOMPARE(parts.noun, noun);
    // Joining the split parts gives the word back in one normal spelling: no blank after "l'",
    // article in lower case.
    QCOMPARE(joinArticle(parts.article, parts.noun), joined);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestArticle)
#include "tst_article.moc"
