#include "article.h"

#include <QFile>
#include <QHash>

namespace {

const QString elided = QStringLiteral("l'");

// The letter without its accent, lower case ("È" is "e").
QChar plainLetter(QChar letter)
{
    const QString decomposed = QString(letter).normalized(QString::NormalizationForm_D);
    return decomposed.isEmpty() ? QChar() : decomposed[0].toLower();
}

bool isVowel(QChar letter)
{
    return QStringLiteral("aeiou").contains(plainLetter(letter));
}

QChar letterAt(const QString& noun, int index)
{
    return index < noun.size() ? plainLetter(noun[index]) : QChar();
}

// Starts with a vowel sound that elides the article: a vowel, or a silent h before one
// ("l'hotel"). An i before another vowel is a consonant sound ("lo iato", "la iena").
bool startsWithVowelSound(const QString& noun)
{
    const QChar first = letterAt(noun, 0);
    if (first == u'h')
        return isVowel(letterAt(noun, 1)) && !(letterAt(noun, 1) == u'i' && isVowel(letterAt(noun, 2)));
    if (first == u'i')
        return !isVowel(letterAt(noun, 1));
    return isVowel(first);
}

// The beginnings after which the masculine article is lo / gli: s and a consonant, z, gn, ps,
// pn, x, y, and i before a vowel.
bool takesLo(const QString& noun)
{
    const QChar first = letterAt(noun, 0);
    const QChar second = letterAt(noun, 1);
    if (first == u's')
        return !second.isNull() && second.isLetter() && !isVowel(second);
    if (first == u'z' || first == u'x' || first == u'y')
        return true;
    if (first == u'g')
        return second == u'n';
    if (first == u'p')
        return second == u's' || second == u'n';
    if (first == u'i')
        return isVowel(second);
    return false;
}

// The lexicon, read once from the maker's resources: lines "form<TAB>genders<TAB>numbers".
const QHash<QString, KnownNoun>& lexicon()
{
    static const QHash<QString, KnownNoun> nouns = [] {
        QHash<QString, KnownNoun> read;
        QFile file(QStringLiteral(":/maker/nouns.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return read;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        read.reserve(lines.size());
        for (const QString& line : lines) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() != 3 || line.startsWith(u'#'))
                continue;
            // The first letter of each field is the usual one.
            read.insert(fields[0],
                        KnownNoun{.masculine = fields[1].contains(u'm'),
                                  .feminine = fields[1].contains(u'f'),
                                  .singular = fields[2].contains(u's'),
                                  .plural = fields[2].contains(u'p'),
                                  .usualGender = fields[1].startsWith(u'f') ? Gender::Feminine : Gender::Masculine,
                                  .usualNumber = fields[2].startsWith(u'p') ? Number::Plural : Number::Singular});
        }
        return read;
    }();
    return nouns;
}

bool allows(const KnownNoun& known, Gender gender)
{
    return gender == Gender::Masculine ? known.masculine : known.feminine;
}

bool allows(const KnownNoun& known, Number number)
{
    return number == Number::Singular ? known.singular : known.plural;
}

// The gender of an ending: -a feminine, else masculine.
Gender genderByEnding(const QString& noun)
{
    return !noun.isEmpty() && plainLetter(noun.back()) == u'a' ? Gender::Feminine : Gender::Masculine;
}

}  // namespace

std::optional<KnownNoun> lookUpNoun(const QString& noun)
{
    const QString first = noun.trimmed().section(u' ', 0, 0);
    if (first.isEmpty())
        return std::nullopt;
    const auto& nouns = lexicon();
    auto found = nouns.constFind(first);
    if (found == nouns.cend())
        found = nouns.constFind(first.toLower());
    if (found == nouns.cend())
        return std::nullopt;
    return *found;
}

const QStringList& articles()
{
    static const QStringList all = {QStringLiteral("il"), QStringLiteral("lo"), elided,
                                    QStringLiteral("la"), QStringLiteral("i"),  QStringLiteral("gli"),
                                    QStringLiteral("le")};
    return all;
}

QString proposeArticle(const QString& noun, Gender gender, Number number)
{
    const bool vowel = startsWithVowelSound(noun);
    if (gender == Gender::Feminine)
        return number == Number::Plural ? QStringLiteral("le") : vowel ? elided : QStringLiteral("la");
    if (number == Number::Plural)
        return vowel || takesLo(noun) ? QStringLiteral("gli") : QStringLiteral("i");
    return vowel ? elided : takesLo(noun) ? QStringLiteral("lo") : QStringLiteral("il");
}

QString proposeArticle(const QString& noun)
{
    if (const std::optional<KnownNoun> known = lookUpNoun(noun))
        return proposeArticle(noun, known->usualGender, known->usualNumber);
    // A stressed final vowel is singular: la città, la virtù; il caffè, il tè, il lunedì.
    if (!noun.isEmpty() && noun.back().toLower() != plainLetter(noun.back()) && isVowel(noun.back())) {
        const QChar last = plainLetter(noun.back());
        return proposeArticle(noun, last == u'a' || last == u'u' ? Gender::Feminine : Gender::Masculine,
                              Number::Singular);
    }
    const QChar last = noun.isEmpty() ? QChar() : plainLetter(noun.back());
    if (last == u'a')
        return proposeArticle(noun, Gender::Feminine, Number::Singular);
    if (last == u'i')
        return proposeArticle(noun, Gender::Masculine, Number::Plural);
    // Most nouns in -e are singular, masculine but for these endings: la stazione, la pittrice.
    const QString lower = noun.toLower();
    if (lower.endsWith(QStringLiteral("ione")) || lower.endsWith(QStringLiteral("trice")))
        return proposeArticle(noun, Gender::Feminine, Number::Singular);
    return proposeArticle(noun, Gender::Masculine, Number::Singular);
}

ArticleAndNoun splitArticle(const QString& word)
{
    QString text = word.trimmed();
    text.replace(QChar(0x2019), u'\'');
    const qsizetype apostrophe = text.indexOf(u'\'');
    if (apostrophe == 1 && text.front().toLower() == u'l')
        return {elided, text.mid(2).trimmed()};
    const qsizetype blank = text.indexOf(u' ');
    if (blank > 0) {
        const QString first = text.left(blank).toLower();
        if (first != elided && articles().contains(first))
            return {first, text.mid(blank + 1).trimmed()};
    }
    return {QString(), text};
}

QString joinArticle(const QString& article, const QString& noun)
{
    if (article.isEmpty())
        return noun;
    return article == elided ? article + noun : article + u' ' + noun;
}

QString likelyArticle(const QString& article, const QString& noun)
{
    if (article.isEmpty() || noun.isEmpty())
        return {};
    // "l'" says singular but no gender.
    std::optional<Gender> gender;
    if (article != elided)
        gender =
            article == QStringLiteral("la") || article == QStringLiteral("le") ? Gender::Feminine : Gender::Masculine;
    Number number =
        article == QStringLiteral("i") || article == QStringLiteral("gli") || article == QStringLiteral("le")
            ? Number::Plural
            : Number::Singular;
    if (const std::optional<KnownNoun> known = lookUpNoun(noun)) {
        if (!gender || !allows(*known, *gender))
            gender = known->usualGender;
        if (!allows(*known, number))
            number = known->usualNumber;
    }
    const QString proposed = proposeArticle(noun, gender.value_or(genderByEnding(noun)), number);
    // "l'" is right before a vowel sound whatever the gender.
    if (article == elided && proposed == elided)
        return {};
    return proposed == article ? QString() : proposed;
}
