#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The Italian definite article a word takes. The teacher says whether a word is masculine or
// feminine, singular or plural by the article chosen; the maker proposes the gender and number
// the lexicon gives the noun (its ending's when the lexicon does not know it), the form of the
// article its first letters call for (il/lo/l', i/gli, la/l', le), and marks a choice that
// differs, without refusing it: a lexicon misses words, and a teacher may mean another sense.

enum class Gender { Masculine, Feminine };
enum class Number { Singular, Plural };

// The seven articles, as they are written before the word ("l'" joins it without a blank).
const QStringList& articles();

// The article of the given gender and number that the word's first letters call for.
QString proposeArticle(const QString& noun, Gender gender, Number number);

// What the lexicon says of a noun: the genders and numbers of its forms ("cantante" is both
// genders, "città" both numbers), and of those the ones usually meant ("la moto"). A noun of
// several words is known by its first ("noce di cocco" by "noce").
struct KnownNoun {
    bool masculine = false;
    bool feminine = false;
    bool singular = false;
    bool plural = false;
    Gender usualGender = Gender::Masculine;
    Number usualNumber = Number::Singular;
};
std::optional<KnownNoun> lookUpNoun(const QString& noun);

// The article proposed for a noun with no article yet: the lexicon's usual gender and number,
// or for an unknown noun the ending's: -o, -e
// and consonants masculine singular (but -ione and -trice feminine), -a feminine singular, -i
// masculine plural; a stressed final vowel singular, -à and -ù feminine.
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

// The article the chosen one should likely be: of the lexicon's gender and number where the
// chosen article's are not among them, else of the chosen gender and number, in the form the
// noun's first letters call for; empty when the choice looks right (or there is no article or
// noun to judge).
QString likelyArticle(const QString& article, const QString& noun);
