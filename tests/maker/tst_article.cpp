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
    void wordSplitAndJoined_data();
    void wordSplitAndJoined();
};

void TestArticle::proposalForNoun_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("article");
    const char* rows[][2] = {
        {"gatto", "il"},      {"zio", "lo"},      {"gnomo", "lo"},      {"psicologo", "lo"},   {"yogurt", "lo"},
        {"albero", "l'"},     {"amica", "l'"},    {"casa", "la"},       {"gatti", "i"},        {"zii", "gli"},
        {"alberi", "gli"},    {"case", "le"},     {"studente", "le"},   {"sport", "lo"},       {"bar", "il"},
        {"scoiattolo", "lo"}, {"xilofono", "lo"}, {"pneumatico", "lo"}, {"iena", "la"},        {"isola", "l'"},
        {"hotel", "l'"},      {"Ombrello", "l'"}, {"èlica", "l'"},      {"spazzolini", "gli"}, {"sedia", "la"},
        {"", "il"},           {"città", "la"},    {"virtù", "la"},      {"caffè", "il"},       {"tè", "il"},
        {"Università", "l'"},
    };
    for (const auto& [noun, article] : rows)
        QTest::newRow(noun) << QString::fromUtf8(noun) << QString::fromUtf8(article);
}

// The first guess, from the ending and the first letters.
void TestArticle::proposalForNoun()
{
    QFETCH(QString, noun);
    QFETCH(QString, article);
    QCOMPARE(proposeArticle(noun), article);
}

void TestArticle::chosenArticleChecked_data()
{
    QTest::addColumn<QString>("article");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("likely");  // empty: no mark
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
        // nothing to judge
        {"", "rosso", ""},
        {"il", "", ""},
    };
    for (const auto& [article, noun, likely] : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(article, noun)))
            << QString::fromUtf8(article) << QString::fromUtf8(noun) << QString::fromUtf8(likely);
}

void TestArticle::chosenArticleChecked()
{
    QFETCH(QString, article);
    QFETCH(QString, noun);
    QFETCH(QString, likely);
    QCOMPARE(likelyArticle(article, noun), likely);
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
    QTest::newRow("typographic apostrophe") << QStringLiteral("l’uva") << "l'"
                                            << "uva"
                                            << "l'uva";
    QTest::newRow("elided with a blank") << "l' uva"
                                         << "l'"
                                         << "uva"
                                         << "l'uva";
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
    QTest::newRow("starts like an article") << "lupo"
                                            << ""
                                            << "lupo"
                                            << "lupo";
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
    QCOMPARE(joinArticle(parts.article, parts.noun), joined);
}

QTEST_GUILESS_MAIN(TestArticle)
#include "tst_article.moc"
