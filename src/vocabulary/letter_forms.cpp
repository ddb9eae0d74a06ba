#include "letter_forms.h"

#include "windows1252.h"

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
    for (const uint c : QStringView(word).toUcs4()) {
        const char32_t mapped = rule(c);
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
        if (code < 0)
            return QChar::isLower(c) ? QChar::toUpper(c) : c;
        if ((code >= 97 && code <= 122) || code >= 224)
            return windows1252Character(code - 32);
        return c;
    });
}
