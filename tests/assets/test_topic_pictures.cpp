// Every word of the built-in topics has a picture of its own, and a person standing for a
// word is the man or the woman its article names.

#include "picture.h"
#include "picture_identity.h"
#include "recipe.h"
#include "test_case.h"
#include "wordfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace rz::assets;

namespace {

// One built-in word: `name` labels it in messages and gives the picture file's stem in
// noTwoWordsShareThePictureBits, `text` is the bare word that the gender and verb checks read, and
// `recipe` is the picture line the topic file gives for it.
struct Word {
    QString name;  // "cuccioli1 il vitello", for messages
    QString text;
    PictureRecipe recipe;
};

// Parses a single recipe line written into the test itself. parseLine reports a failure as a
// non-empty error string, and qFatal then stops the whole run, because a broken test row would
// make every later comparison meaningless.
PictureRecipe recipeOf(const QString& line)
{
    PictureRecipe recipe;
    const QString error = RecipeParser::parseLine(line, recipe);
    if (!error.isEmpty())
        qFatal("bad recipe in the test: %s", qPrintable(error));
    return recipe;
}

// A failed open or a short write both give false, so each QVERIFY in initTestCase fails on the
// file it names.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Remembers who first had each key, and says so for every later word that has it too.
class Repeats {
public:
    // The first word seen with a key is remembered. Each later word with the same key adds one
    // problem, built with `%1` as the later word and `%2` as the first. For example, keys added
    // for "a", then "b", then "c" that are all equal give two problems, "b … a" and "c … a".
    void add(const QByteArray& key, const QString& name, const QString& sentence)
    {
        if (const auto it = m_first.constFind(key); it != m_first.constEnd())
            m_problems << sentence.arg(name, *it);
        else
            m_first.insert(key, name);
    }
    // One problem per line, so every clash appears in a single QVERIFY2 message.
    QString report() const { return m_problems.join(u'\n'); }
    bool none() const { return m_problems.isEmpty(); }

private:
    // Maps each key to the name of the first word that had it.
    QHash<QByteArray, QString> m_first;
    QStringList m_problems;
};

// The man and woman drawings differ only in their `data-person` attribute. The gender rows expect
// Man from one and Woman from the other.
const QByteArray man =
    R"(<svg xmlns="http://www.w3.org/2000/svg" data-person="man" viewBox="0 0 4 4"><circle cx="2" cy="2" r="1"/></svg>)";
const QByteArray woman =
    R"(<svg xmlns="http://www.w3.org/2000/svg" data-person="woman" viewBox="0 0 4 4"><circle cx="2" cy="2" r="1"/></svg>)";
// Written under two file names, `box` and `box-again`, so identity can be checked for one drawing
// reached by two names.
const QByteArray thing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="2" height="2"/></svg>)";

// A small figure at an easel, for the likeness of two drawings; %1 and %2 colour the coat and
// the canvas, %3 moves the figure, %4 adds to it.
const char* const figureAtEasel =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><g transform="translate(%3 0)">)svg"
    R"svg(<circle cx="10" cy="7" r="4" fill="#ffc83d"/><rect x="6" y="12" width="8" height="10" fill="%1"/>)svg"
    R"svg(<rect x="6.5" y="22" width="3" height="8" fill="#3f4a56"/><rect x="10.5" y="22" width="3" height="8" fill="#3f4a56"/>)svg"
    R"svg(<rect x="3" y="12" width="2.5" height="9" fill="%1"/><path d="M14 13l6 3-1 2-6-3z" fill="%1"/>)svg"
    R"svg(<path d="M24 6l-5 24M24 6l5 24" stroke="#a56953" stroke-width="1"/>)svg"
    R"svg(<rect x="18" y="8" width="12" height="11" fill="#fff" stroke="#d3d3d3" stroke-width=".4"/>)svg"
    R"svg(<circle cx="24" cy="13" r="3" fill="%2"/>%4</g></svg>)svg";
// The same figure without its easel.
const QByteArray figureAlone =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">)svg"
    R"svg(<circle cx="10" cy="7" r="4" fill="#ffc83d"/><rect x="6" y="12" width="8" height="10" fill="#ffffff"/>)svg"
    R"svg(<rect x="6.5" y="22" width="3" height="8" fill="#3f4a56"/><rect x="10.5" y="22" width="3" height="8" fill="#3f4a56"/>)svg"
    R"svg(<rect x="3" y="12" width="2.5" height="9" fill="#ffffff"/><path d="M14 13l6 3-1 2-6-3z" fill="#ffffff"/></svg>)svg";
// Another figure, arms raised, without the easel.
const QByteArray figureCheering =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><circle cx="16" cy="7" r="4" fill="#ffc83d"/>)svg"
    R"svg(<rect x="12" y="12" width="8" height="10" fill="#00a6ed"/><rect x="12.5" y="22" width="3" height="8" fill="#3f4a56"/>)svg"
    R"svg(<rect x="16.5" y="22" width="3" height="8" fill="#3f4a56"/><path d="M12 13l-5-9 2-1 5 9zM20 13l5-9-2-1-5 9z" fill="#00a6ed"/></svg>)svg";
// Shares no shape with the easel figure, for the "another drawing" row.
const QByteArray cat =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><ellipse cx="18" cy="22" rx="10" ry="6" fill="#ffb02e"/>)svg"
    R"svg(<circle cx="8" cy="14" r="5" fill="#ffb02e"/><path d="M4 11l1-6 3 4zM12 11l-1-6-3 4z" fill="#ffb02e"/>)svg"
    R"svg(<path d="M27 20c3-2 4-6 2-9" stroke="#ffb02e" stroke-width="1.5" fill="none"/></svg>)svg";
// An empty drawing. The "nothing drawn twice" row expects it not to be a twin even of itself.
const QByteArray nothing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"></svg>)svg";

// Fills `figureAtEasel` with QString::arg in one call, so `%1`…`%4` take coat, canvas, shift and
// extra in that order. The defaults "0" and "" leave the figure unmoved and unchanged. For
// example, `easel("#ffffff", "#ff6dc6", ".3")` moves the whole group by 0.3 of the 32-unit
// viewBox.
QByteArray easel(const char* coat, const char* canvas, const char* shift = "0", const char* extra = "")
{
    return QString::fromLatin1(figureAtEasel)
        .arg(QLatin1String(coat), QLatin1String(canvas), QLatin1String(shift), QLatin1String(extra))
        .toLatin1();
}

// A word is a verb when it is an Italian infinitive with no article before it ("dipingere",
// "fare il bagno", "lavarsi i denti"); the rest are nouns and other words.
bool isVerb(const QString& word)
{
    // The first word must be lowercase letters ending in one of the infinitive endings and then a
    // space or the end of the text. "lavarsi i denti" matches through "arsi ", and "fare il bagno"
    // through "are ".
    static const QRegularExpression infinitive(QStringLiteral("^[a-z]+(are|ere|ire|arsi|ersi|irsi)( |$)"));
    static const QRegularExpression article(QStringLiteral("^(il|lo|la|i|gli|le|un|uno|una) "));
    return infinitive.match(word).hasMatch() && !article.match(word).hasMatch();
}

// Only recipes built from emoji, badge or scene enter the verb-and-noun comparison. Every other
// kind is left out of it.
bool drawnFreely(const PictureRecipe& recipe)
{
    // The other verbs draw one whole, clock or shape for several words with a different part
    // marked, on purpose; those pictures are told apart by the mark.
    return recipe.verb == Verb::Emoji || recipe.verb == Verb::Badge || recipe.verb == Verb::Scene;
}

}  // namespace

// `m_fixture` holds small SVG drawings and acts as the art folder for the rows that test single
// functions. `m_words` holds every built-in word, filled once by initTestCase and read by the
// tests that cover whole topics.
class TestTopicPictures : public TestCase {
    Q_OBJECT

    QTemporaryDir m_fixture;
    // Topic by topic in word-file order, and within a topic by word index, so picture n of a topic
    // is word n.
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
    void likenessOfTwoDrawings_data();
    void likenessOfTwoDrawings();
    void verbsAndNounsAreNotDrawnAlike();
};

// QtTest runs this before any other slot. If one of its checks fails, none of the tests below run.
void TestTopicPictures::initTestCase()
{
    QVERIFY(m_fixture.isValid());
    QVERIFY(writeFile(m_fixture.filePath(QStringLiteral("singer-man.svg")), man));
    QVERIFY(writeFile(m_fixture.filePath(QStringLiteral("singer-woman.svg")), woman));
    QVERIFY(writeFile(m_fixture.filePath(QStringLiteral("box.svg")), thing));
    QVERIFY(writeFile(m_fixture.filePath(QStringLiteral("box-again.svg")), thing));
    // The painter variants each change one thing against "painter": colours, a shift of a fraction
    // of a unit, or one small added rect. The other drawings take the easel away or draw something
    // else.
    const QList<std::pair<const char*, QByteArray>> drawings = {
        {"painter", easel("#ffffff", "#ff6dc6")},
        {"painter-recoloured", easel("#00a6ed", "#00d26a")},
        {"painter-moved", easel("#ffffff", "#ff6dc6", ".3")},
        {"painter-with-brush", easel("#ffffff", "#ff6dc6", "0", R"(<rect x="20" y="15" width="3" height=".6"/>)")},
        {"alone", figureAlone},
        {"cheering", figureCheering},
        {"cat", cat},
        {"nothing", nothing},
    };
    for (const auto& [name, svg] : drawings)
        QVERIFY(writeFile(m_fixture.filePath(QStringLiteral("%1.svg").arg(QLatin1String(name))), svg));

    QList<TopicWords> topics;
    QString error;
    // RZ_WORD_FILE and the other RZ_ paths come from the build, so this test reads the same assets
    // the program ships.
    QVERIFY2(readWordFile(QStringLiteral(RZ_WORD_FILE), topics, error), qPrintable(error));
    for (const TopicWords& topic : std::as_const(topics)) {
        // Each topic's recipes come from a text file named after the topic's folder.
        QFile file(QStringLiteral(RZ_TOPICS_DIR "/%1.txt").arg(topic.folder));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const ParseResult parsed = RecipeParser::parse(file.fileName(), QString::fromUtf8(file.readAll()));
        // Any parse error fails initTestCase and lists every error the parser collected.
        QVERIFY2(parsed.ok(), qPrintable(parsed.errors.join(u'\n')));
        // Names are folder, index and word, such as "cuccioli1 il vitello". Only the first
        // `wordsPerTopic` pictures and words of each topic are taken.
        for (int n = 0; n < RecipeParser::wordsPerTopic; ++n)
            m_words << Word{QStringLiteral("%1%2 %3").arg(topic.folder).arg(n).arg(topic.words[n]), topic.words[n],
                            parsed.topic.pictures[n]};
    }
    // Fails when the word file or the topic files give a different number of words than this fixed
    // total, so an added or lost topic is noticed.
    QCOMPARE(m_words.size(), 79 * 9);
}

void TestTopicPictures::identityOfTwoRecipes_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // The background colour and the leading number do not enter the identity, while the drawing's
    // content, the marked side, the badge, the placement word, the colour and the hour all do.
    QTest::newRow("background only") << "0 emoji \"hot beverage\" bg #FFF3E0"
                                     << "5 emoji \"hot beverage\" bg #E0F7FA" << true;
    // Identity follows what the drawing holds, not its name: `box` and `box-again` were written
    // from the same bytes and must compare equal.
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
    // The first two folders are given a path inside the fixture that initTestCase never writes,
    // and the art folder is the fixture itself, so "art:" names resolve to the drawings written
    // above.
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

    // `shown` is what personShown reads from the picture and `named` is what genderOfWord reads
    // from the article or ending. The two are checked separately, so a row may pair a woman's
    // picture with a man's word.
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
    // A composition of two emoji shows no single person, and a word without an article names no
    // gender.
    QTest::newRow("composition") << "0 pair \"old man\" \"boy\" left" << int(Gender::Unknown) << "vecchio"
                                 << int(Gender::Unknown);
    QTest::newRow("l' feminine ending") << "0 emoji \"art:singer-woman\"" << int(Gender::Woman) << "l'infermiera"
                                        << int(Gender::Woman);
    QTest::newRow("l' masculine ending") << "0 emoji \"art:singer-man\"" << int(Gender::Man) << "l'attore"
                                         << int(Gender::Man);
    // With "l'", the ending decides: -a gives Woman, -e gives Unknown, and -ore gives Man.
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

// Uses the real emoji and art folders, so two recipes that resolve to the same drawing are caught
// even when their text differs.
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
        // Taking "cuccioli1" from "cuccioli1 il vitello" and dropping its last character leaves
        // the folder "cuccioli". This holds only while a word's index is one digit.
        const QString stem = word.name.section(u' ', 0, 0);
        const QString folder = stem.left(stem.size() - 1);
        const QString path = QStringLiteral(RZ_APP_FOLDER "/Pictures/%1/%2.jpg").arg(folder, stem);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // Hashes the decoded pixels, not the JPG file. Two files whose bytes differ but which
        // decode to the same image still count as the same picture.
        const QByteArray bits = QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                                         QCryptographicHash::Sha256);
        repeats.add(bits, word.name, QStringLiteral("%1 has the picture of %2"));
    }
    QVERIFY2(repeats.none(), qPrintable(repeats.report()));
}

// A word is flagged only when both the picture and the word name a gender and the two differ.
// Unknown on either side passes.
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

void TestTopicPictures::likenessOfTwoDrawings_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("twins");

    // `twins` is true where the likeness must reach nearTwinLikeness. Colour, a small shift and a
    // small addition keep two drawings twins, while taking away the easel, another pose or another
    // subject do not.
    QTest::newRow("the same drawing") << "painter"
                                      << "painter" << true;
    QTest::newRow("other colours") << "painter"
                                   << "painter-recoloured" << true;
    QTest::newRow("moved a pixel or two") << "painter"
                                          << "painter-moved" << true;
    QTest::newRow("a small thing added") << "painter"
                                         << "painter-with-brush" << true;
    QTest::newRow("the figure without its easel") << "painter"
                                                  << "alone" << false;
    QTest::newRow("another pose, no easel") << "painter"
                                            << "cheering" << false;
    QTest::newRow("another drawing") << "painter"
                                     << "cat" << false;
    QTest::newRow("nothing drawn") << "painter"
                                   << "nothing" << false;
    QTest::newRow("nothing drawn twice") << "nothing"
                                         << "nothing" << false;
}

// Both drawings are rendered through the same recipe, with the same background and size, so only
// the drawing itself can make their outlines differ.
void TestTopicPictures::likenessOfTwoDrawings()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, twins);
    const EmojiLibrary library(m_fixture.filePath(QStringLiteral("none")), m_fixture.filePath(QStringLiteral("none")),
                               m_fixture.path());
    const PictureRenderer renderer(library);
    const auto outline = [&](const QString& name) {
        return DrawingOutline(renderer.renderSubject(
            recipeOf(QStringLiteral("0 emoji \"art:%1\" bg #FFF3E0").arg(name)), topicPictureSize));
    };
    const DrawingOutline a = outline(first);
    const DrawingOutline b = outline(second);
    const double likeness = a.likeness(b);
    // Likeness must not depend on which outline asks.
    QCOMPARE(b.likeness(a), likeness);
    // The failure message shows the measured likeness, so it can be compared with the threshold.
    QVERIFY2((likeness >= nearTwinLikeness) == twins, qPrintable(QString::number(likeness)));
}

// Compares every free-drawn verb picture with every free-drawn noun picture, so the work grows
// with their product. All outlines are rendered first, once each.
void TestTopicPictures::verbsAndNounsAreNotDrawnAlike()
{
    // A learner who meets the same figure in the same pose for a verb and for a noun cannot
    // tell which word it stands for.
    const EmojiLibrary library(QStringLiteral(RZ_FLUENT_DIR), QStringLiteral(RZ_OPENMOJI_DIR),
                               QStringLiteral(RZ_ART_DIR));
    const PictureRenderer renderer(library);
    // The pointers into `m_words` stay valid because the list is not changed while this test runs.
    QList<std::pair<const Word*, DrawingOutline>> verbs;
    QList<std::pair<const Word*, DrawingOutline>> nouns;
    for (const Word& word : std::as_const(m_words)) {
        if (!drawnFreely(word.recipe))
            continue;
        (isVerb(word.text) ? verbs : nouns)
            .append({&word, DrawingOutline(renderer.renderSubject(word.recipe, topicPictureSize))});
    }
    // Fails if the verb test or the drawnFreely filter lets almost nothing through, which would
    // let the test pass without checking anything.
    QVERIFY(verbs.size() > 40 && nouns.size() > 400);
    QStringList twins;
    for (const auto& [verb, verbOutline] : std::as_const(verbs))
        for (const auto& [noun, nounOutline] : std::as_const(nouns))
            if (const double likeness = verbOutline.likeness(nounOutline); likeness >= nearTwinLikeness)
                twins << QStringLiteral("%1 is drawn like %2 (likeness %3)")
                             .arg(verb->name, noun->name)
                             .arg(likeness, 0, 'f', 3);
    QVERIFY2(twins.isEmpty(), qPrintable(twins.join(u'\n')));
}

// QTEST_GUILESS_MAIN makes a QCoreApplication and no widgets. Images are rendered and decoded
// without a display.
QTEST_GUILESS_MAIN(TestTopicPictures)
#include "test_topic_pictures.moc"
