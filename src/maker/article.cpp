#include "article.h"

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

}  // namespace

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
    if (last == u'e')
        return proposeArticle(noun, Gender::Feminine, Number::Plural);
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
    QString proposed;
    if (article == elided) {
        // Singular of either gender: keep the gender the ending suggests.
        const Gender gender = plainLetter(noun.back()) == u'a' ? Gender::Feminine : Gender::Masculine;
        proposed = proposeArticle(noun, gender, Number::Singular);
        // "l'" is right for a vowel sound of either gender; wrong only before a consonant.
        if (startsWithVowelSound(noun))
            return {};
    } else {
        const bool feminine = article == QStringLiteral("la") || article == QStringLiteral("le");
        const bool plural =
            article == QStringLiteral("i") || article == QStringLiteral("gli") || article == QStringLiteral("le");
        proposed = proposeArticle(noun, feminine ? Gender::Feminine : Gender::Masculine,
                                  plural ? Number::Plural : Number::Singular);
    }
    return proposed == article ? QString() : proposed;
}
