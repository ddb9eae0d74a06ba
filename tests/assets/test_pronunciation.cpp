// The voice's pronunciation: the project lexicon, the stress table, and every built-in word
// as festival says it, compared with the stressed vowel the table gives.

#include "test_case.h"
#include "audio.h"
#include "pronunciation.h"
#include "wordfile.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

using namespace rz::assets;

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<SpokenWord> said(const QStringList& words)
{
    QList<SpokenWord> out;
    for (const QString& w : words)
        out.append({w.split(u' ', Qt::SkipEmptyParts)});
    return out;
}

}  // namespace

class TestPronunciation : public TestCase {
    Q_OBJECT

    QList<StressEntry> m_checked;  // every built-in word with its row of the table

private slots:
    void lexiconLines_data();
    void lexiconLines();
    void stressComparison_data();
    void stressComparison();
    void tableAndWordsAgree();
    void voiceStressesEveryWordAsTheTableSays();
};

void TestPronunciation::lexiconLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("scheme");  // one entry as written into festival, or the error

    QTest::newRow("stress on the first of three")
        << "leggere  l E1 dZ | dZ e | r e"
        << "(lex.add.entry '(\"leggere\" nil (((l E1 dZ) 1) ((dZ e) 0) ((r e) 0))))";
    QTest::newRow("one syllable") << "jeans dZ i1 n s"
                                  << "(lex.add.entry '(\"jeans\" nil (((dZ i1 n s) 1))))";
    QTest::newRow("no stress") << "camice k a | m i | tS e"
                               << "test:1: \"camice\" needs one stressed vowel";
    QTest::newRow("two stresses") << "camice k a1 | m i1 | tS e"
                                  << "test:1: \"camice\" needs one stressed vowel";
    QTest::newRow("unknown phone") << "mouse m a1 w x"
                                   << "test:1: \"x\" is not a phone of the voice";
    QTest::newRow("syllable without vowel") << "tennis t E1 n | n s"
                                            << "test:1: a syllable without a vowel";
}

void TestPronunciation::lexiconLines()
{
    QFETCH(QString, line);
    QFETCH(QString, scheme);
    QString out, error;
    const bool ok = lexiconScheme(QStringLiteral("test"), QStringLiteral("# comment\n") + line, out, error);
    if (scheme.startsWith(u'(')) {
        QVERIFY2(ok, qPrintable(error));
        // Into both lexicons the voice looks in.
        QCOMPARE(out.count(scheme), 2);
    } else {
        QVERIFY(!ok);
        QCOMPARE(error, QString(scheme).replace(QStringLiteral("test:1"), QStringLiteral("test:2")));
    }
}

void TestPronunciation::stressComparison_data()
{
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QStringList>("phones");  // the voice's words
    QTest::addColumn<bool>("agree");

    QTest::newRow("leggere as written") << "lEggere" << QStringList{"l E1 dZ dZ e r e"} << true;
    QTest::newRow("leggere on the wrong syllable") << "lEggere" << QStringList{"l e dZ dZ E1 r e"} << false;
    QTest::newRow("wrong vowel, right place") << "lIbro" << QStringList{"l a1 b r o"} << false;
    QTest::newRow("article unchecked") << "il cAmice" << QStringList{"i1 l", "k a1 m i tS e"} << true;
    QTest::newRow("glide i not a syllable") << "l'armAdio" << QStringList{"l a r m a1 d j o"} << true;
    QTest::newRow("soft i not a syllable") << "la camIcia" << QStringList{"l a1", "k a m i1 tS a"} << true;
    QTest::newRow("stressed i before a vowel") << "la farmacIa" << QStringList{"l a1", "f a r m a tS i1 a"} << true;
    QTest::newRow("falling diphthong") << "l'idrAulico" << QStringList{"l i d r a1 u l i k o"} << true;
    QTest::newRow("last capital vowel marks")
        << "gli Stati UnIti" << QStringList{"L i1", "s t a1 t i", "u n i1 t i"} << true;
    QTest::newRow("hyphen parts") << "il lEcca-lEcca" << QStringList{"i1 l", "l e1 k k a", "l e1 k k a"} << true;
    QTest::newRow("a word missing") << "le scarpe da ginnAstica" << QStringList{"l e1", "s k a1 r p e", "d a1"}
                                    << false;
}

void TestPronunciation::stressComparison()
{
    QFETCH(QString, spoken);
    QFETCH(QStringList, phones);
    QFETCH(bool, agree);
    QCOMPARE(stressMismatch(spoken, said(phones)).isEmpty(), agree);
}

// The table's rows matched with the built-in words. A row without a spelling of its own is
// the word with its stressed vowels in capitals, so it is matched without regard to case.
void TestPronunciation::tableAndWordsAgree()
{
    QList<StressEntry> rows;
    QString error;
    QVERIFY2(parseStressTable(QStringLiteral(RZ_STRESS_TABLE), readText(QStringLiteral(RZ_STRESS_TABLE)), rows, error),
             qPrintable(error));
    QList<TopicWords> topics;
    QVERIFY2(readWordFile(QStringLiteral(RZ_WORD_FILE), topics, error), qPrintable(error));
    QHash<QString, QString> words;  // lower case -> as written
    for (const TopicWords& topic : topics)
        for (const QString& word : topic.words)
            words.insert(word.toLower(), word);
    QStringList problems;
    QSet<QString> seen;
    for (const StressEntry& row : std::as_const(rows)) {
        const QString key = row.item.toLower();
        if (seen.contains(key))
            problems << QStringLiteral("\"%1\" twice in the table").arg(row.item);
        seen.insert(key);
        if (!words.contains(key))
            problems << QStringLiteral("\"%1\" is no built-in word").arg(row.item);
        else
            m_checked.append({words.value(key), row.spoken});
    }
    for (auto it = words.cbegin(); it != words.cend(); ++it)
        if (!seen.contains(it.key()))
            problems << QStringLiteral("\"%1\" has no stress in the table").arg(it.value());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestPronunciation::voiceStressesEveryWordAsTheTableSays()
{
    QVERIFY(!m_checked.isEmpty());
    Tools tools;
    tools.festival = QStringLiteral(RZ_FESTIVAL);
    tools.lexicon = QStringLiteral(RZ_LEXICON);
    QStringList items;
    for (const StressEntry& e : std::as_const(m_checked))
        items << e.item;
    QList<QList<SpokenWord>> spoken;
    QString error;
    QVERIFY2(listPhones(tools, items, spoken, error), qPrintable(error));
    QStringList problems;
    for (qsizetype i = 0; i < m_checked.size(); ++i) {
        const QString problem = stressMismatch(m_checked[i].spoken, spoken[i]);
        if (!problem.isEmpty())
            problems << m_checked[i].item + QStringLiteral(": ") + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestPronunciation)
#include "test_pronunciation.moc"
