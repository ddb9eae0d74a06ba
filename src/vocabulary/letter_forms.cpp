/*
 * Converts words to their display and capital forms and classifies letter codes, with every rule
 * defined on Windows-1252 codes. Both forms run through mapCharacters, which applies a
 * per-character rule over whole code points and re-encodes the result as UTF-16.
 */
#include "letter_forms.h"

#include "formats/windows1252.h"

#include <QList>
#include <QStringView>

namespace {

constexpr int rightSingleQuote = 146;
constexpr int apostrophe = 39;

template <class Rule>
QString mapCharacters(const QString& word, Rule rule)
{
    QString result;
    result.reserve(word.size());
    // Decoding to UCS-4 keeps a surrogate pair as one code point, so the rule never sees half a
    // character.
    for (const uint c : QStringView(word).toUcs4()) {
        const char32_t mapped = rule(c);
        // A result above U+FFFF needs two UTF-16 units, because casting it to char16_t would cut
        // it.
        if (QChar::requiresSurrogates(mapped)) {
            result += QChar(QChar::highSurrogate(mapped));
            result += QChar(QChar::lowSurrogate(mapped));
        } else {
            result += QChar(static_cast<char16_t>(mapped));
        }
    }
    return result;
}

}  // namespace

QString displayForm(const QString& word)
{
    return mapCharacters(word,
                         [](char32_t c) { return windows1252Code(c) == rightSingleQuote ? char32_t(apostrophe) : c; });
}

QString capitalForm(const QString& word)
{
    return mapCharacters(word, [](char32_t c) -> char32_t {
        const int code = windows1252Code(c);
        // A negative code means Windows-1252 lacks the character, so Qt's case mapping decides.
        if (code < 0)
            return QChar::isLower(c) ? QChar::toUpper(c) : c;
        // Example: "à" (224) becomes code 192, "À"; codes 223 and 160..191 stay as they are.
        if ((code >= 97 && code <= 122) || code >= 224)
            return windows1252Character(code - 32);
        return c;
    });
}

bool isPlainSmall(int code)
{
    return code >= 'a' && code <= 'z';
}

bool isPlainCapital(int code)
{
    return code >= 'A' && code <= 'Z';
}

bool isAccentedSmall(int code)
{
    return code >= 224 && code <= 255;
}

bool isAccentedCapital(int code)
{
    return code >= 192 && code <= 222;
}

int capitalCode(int code)
{
    return isPlainSmall(code) || isAccentedSmall(code) ? code - 32 : code;
}

int smallCode(int code)
{
    return isPlainCapital(code) ? code + 32 : code;
}

int matchCase(int typed, int model)
{
    // Example: typed 'a' (97) against model 'B' gives 65, 'A'.
    if (isPlainSmall(typed) && isPlainCapital(model))
        return capitalCode(typed);
    if (isPlainCapital(typed) && isPlainSmall(model))
        return smallCode(typed);
    return typed;
}

QString articlePrefix(const QString& word)
{
    static const char* const articles[] = {"lo ",   "il ",    "i ",  "l'",  "gli ", "des ",
                                           "de l'", "de la ", "le ", "la ", "les "};
    // The articles are tried in this order, case-sensitively, and the first prefix that matches is
    // returned.
    for (const char* article : articles) {
        const QString prefix = QString::fromLatin1(article);
        if (word.startsWith(prefix))
            return prefix;
    }
    return {};
}
