// Every word of the built-in topics has a picture of its own, and a person standing for a
// word is the man or the woman its article names.

#include "picture_identity.h"
#include "recipe.h"
#include "test_case.h"
#include "wordfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace rz::assets;

namespace {

struct Word {
    QString name;  // "cuccioli1 il vitello", for messages
    QString text;
    PictureRecipe recipe;
};

PictureRecipe recipeOf(const QString& line)
{
    PictureRecipe recipe;
    const QString error = RecipeParser::parseLine(line, recipe);
    if (!error.isEmpty())
        qFatal("bad recipe in the test: %s", qPrintable(error));
    return recipe;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Remembers who first had each key, and says so for every later word that has it too.
class Repeats {
public:
    void add(const QByteArray& key, const QString& name, const QString& sentence)
    {
        if (const auto it = m_first.constFind(key); it != m_first.constEnd())
            m_problems << sentence.arg(name, *it);
        else
            m_first.insert(key, name);
    }
    QString report() const { return m_problems.join(u'\n'); }
    bool none() const { return m_problems.isEmpty(); }

private:
    QHash<QByteArray, QString> m_first;
    QStringList m_problems;
};

const QByteArray man =
    R"(<svg xmlns="http://www.w3.org/2000/svg" data-person="man" viewBox="0 0 4 4"><circle cx="2" cy="2" r="1"/></svg>)";
const QByteArray woman =
    R"(<svg xmlns="http://www.w3.org/2000/svg" data-person="woman" viewBox="0 0 4 4"><circle cx="2" cy="2" r="1"/></svg>)";
const QByteArray thing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="2" height="2"/></svg>)";

}  // namespace

class TestTopicPictures : public TestCase {
    Q_OBJECT

    QTemporaryDir m_fixture;
    QList<Word> m_words;

private slots:
    void initTestCase();
    void identityOfTwoRecipes_data();
    void identityOfTwoRecipes();
    void genderOfAPictureAndOfAWord_data();
    void genderOfAPictureAndOfAWord();
    void noTwoWordsShareARecipe();
    void noTwoWordsShareThePictureBits();
    void personsMatchTheirArticles();
};

void TestTopicPictures::initTestCase()
{
    QVERIFY(m_fixture.isValid());
    QVERIFY(writeFile(m_fixture.filePath(QStringLiteral("singer-man.svg")), man));
    QVERIFY(writeFile(m_fixture.filePath(QStringLiteral("singer-woman.svg")), woman));
    QVERIFY(writeFile(m_fixture.filePath(QStringLiteral("box.svg")), thing));
    QVERIFY(writeFile(m_fixture.filePath(QStringLiteral("box-again.svg")), thing));

    QList<TopicWords> topics;
    QString error;
    QVERIFY2(readWordFile(QStringLiteral(RZ_WORD_FILE), topics, error), qPrintable(error));
    for (const TopicWords& topic : std::as_const(topics)) {
        QFile file(QStringLiteral(RZ_TOPICS_DIR "/%1.txt").arg(topic.folder));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const ParseResult parsed = RecipeParser::parse(file.fileName(), QString::fromUtf8(file.readAll()));
        QVERIFY2(parsed.ok(), qPrintable(parsed.errors.join(u'\n')));
        for (int n = 0; n < RecipeParser::wordsPerTopic; ++n)
            m_words << Word{QStringLiteral("%1%2 %3").arg(topic.folder).arg(n).arg(topic.words[n]), topic.words[n],
                            parsed.topic.pictures[n]};
    }
    QCOMPARE(m_words.size(), 79 * 9);
}

void TestTopicPictures::identityOfTwoRecipes_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("background only") << "0 emoji \"hot beverage\" bg #FFF3E0"
                                     << "5 emoji \"hot beverage\" bg #E0F7FA" << true;
    QTest::newRow("one drawing under two names") << "0 emoji \"art:box\""
                                                 << "1 emoji \"art:box-again\"" << true;
    QTest::newRow("two drawings") << "0 emoji \"art:box\""
                                  << "1 emoji \"art:singer-man\"" << false;
    QTest::newRow("other side marked") << "0 pair \"fire\" \"ice\" left"
                                       << "1 pair \"fire\" \"ice\" right" << false;
    QTest::newRow("the emoji alone or with a badge") << "0 emoji \"person running\""
                                                     << "1 badge \"person running\" \"chequered flag\"" << false;
    QTest::newRow("on or above") << "0 place on \"cat\""
                                 << "1 place above \"cat\"" << false;
    QTest::newRow("other colour") << "0 swatch #FFFFFF"
                                  << "1 swatch #212121" << false;
    QTest::newRow("other hour") << "0 clock 01:00"
                                << "1 clock 13:00" << false;
}

void TestTopicPictures::identityOfTwoRecipes()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    const EmojiLibrary library(m_fixture.filePath(QStringLiteral("none")), m_fixture.filePath(QStringLiteral("none")),
                               m_fixture.path());
    QCOMPARE(pictureIdentity(recipeOf(first), library) == pictureIdentity(recipeOf(second), library), same);
}

void TestTopicPictures::genderOfAPictureAndOfAWord_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("named");

    QTest::newRow("drawing of a man, il")
        << "0 emoji \"art:singer-man\"" << int(Gender::Man) << "il cantante" << int(Gender::Man);
    QTest::newRow("drawing of a woman, la")
        << "0 emoji \"art:singer-woman\"" << int(Gender::Woman) << "la cantante" << int(Gender::Woman);
    QTest::newRow("drawing that says nothing")
        << "0 emoji \"art:box\"" << int(Gender::Unknown) << "la scatola" << int(Gender::Woman);
    QTest::newRow("Fluent woman, lo") << "0 emoji \"woman mage\"" << int(Gender::Woman) << "lo stregone"
                                      << int(Gender::Man);
    QTest::newRow("Fluent man, gli") << "0 emoji \"man dancing\"" << int(Gender::Man) << "gli sposi"
                                     << int(Gender::Man);
    QTest::newRow("old woman, le") << "0 emoji \"old woman\"" << int(Gender::Woman) << "le nonne" << int(Gender::Woman);
    QTest::newRow("a man's shoe is no man")
        << "0 emoji \"man's shoe\"" << int(Gender::Unknown) << "le scarpe" << int(Gender::Woman);
    QTest::newRow("person") << "0 emoji \"person running\"" << int(Gender::Unknown) << "la corsa" << int(Gender::Woman);
    QTest::newRow("composition") << "0 pair \"old man\" \"boy\" left" << int(Gender::Unknown) << "vecchio"
                                 << int(Gender::Unknown);
    QTest::newRow("l' feminine ending") << "0 emoji \"art:singer-woman\"" << int(Gender::Woman) << "l'infermiera"
                                        << int(Gender::Woman);
    QTest::newRow("l' masculine ending") << "0 emoji \"art:singer-man\"" << int(Gender::Man) << "l'attore"
                                         << int(Gender::Man);
    QTest::newRow("l' either") << "0 emoji \"art:singer-woman\"" << int(Gender::Woman) << "l'insegnante"
                               << int(Gender::Unknown);
}

void TestTopicPictures::genderOfAPictureAndOfAWord()
{
    QFETCH(QString, recipe);
    QFETCH(int, shown);
    QFETCH(QString, word);
    QFETCH(int, named);
    const EmojiLibrary library(m_fixture.filePath(QStringLiteral("none")), m_fixture.filePath(QStringLiteral("none")),
                               m_fixture.path());
    QCOMPARE(int(personShown(recipeOf(recipe), library)), shown);
    QCOMPARE(int(genderOfWord(word)), named);
}

void TestTopicPictures::noTwoWordsShareARecipe()
{
    const EmojiLibrary library(QStringLiteral(RZ_FLUENT_DIR), QStringLiteral(RZ_OPENMOJI_DIR),
                               QStringLiteral(RZ_ART_DIR));
    Repeats repeats;
    for (const Word& word : std::as_const(m_words))
        repeats.add(pictureIdentity(word.recipe, library), word.name, QStringLiteral("%1 draws the same as %2"));
    QVERIFY2(repeats.none(), qPrintable(repeats.report()));
}

void TestTopicPictures::noTwoWordsShareThePictureBits()
{
    Repeats repeats;
    for (const Word& word : std::as_const(m_words)) {
        const QString stem = word.name.section(u' ', 0, 0);
        const QString folder = stem.left(stem.size() - 1);
        const QString path = QStringLiteral(RZ_APP_FOLDER "/Pictures/%1/%2.jpg").arg(folder, stem);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        const QByteArray bits = QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                                         QCryptographicHash::Sha256);
        repeats.add(bits, word.name, QStringLiteral("%1 has the picture of %2"));
    }
    QVERIFY2(repeats.none(), qPrintable(repeats.report()));
}

void TestTopicPictures::personsMatchTheirArticles()
{
    const EmojiLibrary library(QStringLiteral(RZ_FLUENT_DIR), QStringLiteral(RZ_OPENMOJI_DIR),
                               QStringLiteral(RZ_ART_DIR));
    QStringList problems;
    for (const Word& word : std::as_const(m_words)) {
        const Gender shown = personShown(word.recipe, library);
        const Gender named = genderOfWord(word.text);
        if (shown != Gender::Unknown && named != Gender::Unknown && shown != named)
            problems << QStringLiteral("%1 shows %2").arg(word.name, genderName(shown));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestTopicPictures)
#include "test_topic_pictures.moc"
