#pragma once

#include <QString>
#include <QStringList>

// The Italian definite article a word takes, by its first letters. The teacher says whether a
// word is masculine or feminine, singular or plural by the article chosen; the maker proposes
// the form of that article the word's first letters call for (il/lo/l', i/gli, la/l', le) and
// marks a choice that differs, without refusing it: Italian has exceptions a rule of letters
// does not know.

enum class Gender { Masculine, Feminine };
enum class Number { Singular, Plural };

// The seven articles, as they are written before the word ("l'" joins it without a blank).
const QStringList& articles();

// The article of the given gender and number that the word's first letters call for.
QString proposeArticle(const QString& noun, Gender gender, Number number);

// The article proposed for a noun with no article yet: gender and number guessed from its
// ending (-o and consonants masculine singular, -a feminine singular, -i masculine plural,
// -e feminine plural; a stressed final vowel singular, -à and -ù feminine).
QString proposeArticle(const QString& noun);

// A word split into its article and the rest. An apostrophe may be the typographic one; the
// article is empty when the word does not start with one.
struct ArticleAndNoun {
    QString article;
    QString noun;
};
ArticleAndNoun splitArticle(const QString& word);

// The word as the games show it: "il gatto", "l'albero", or just the noun without an article.
QString joinArticle(const QString& article, const QString& noun);

// The article the chosen one should likely be, by the noun's first letters, keeping the chosen
// article's gender and number; empty when the choice looks right (or there is no article or
// noun to judge).
QString likelyArticle(const QString& article, const QString& noun);
