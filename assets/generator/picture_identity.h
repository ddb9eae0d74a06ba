#pragma once

// What a recipe shows, for the checks that keep every word's picture its own: two words
// must never be told apart by their background colour alone, and a person standing for a
// word is a man or a woman as the word's article says.

#include "emojilib.h"
#include "recipe.h"

#include <QByteArray>
#include <QString>

namespace rz::assets {

// Equal for two recipes that draw the same thing: the background is left out and every
// emoji counts by the bytes of its file, so two names for one drawing are one drawing.
QByteArray pictureIdentity(const PictureRecipe& recipe, const EmojiLibrary& library);

enum class Gender { Unknown, Man, Woman };

// The person a single picture shows: a Fluent "man ..." or "woman ..." (also boy, girl,
// old man, old woman), or a drawing that says so with data-person="man|woman" on its root.
// Compositions and everything else are Unknown.
Gender personShown(const PictureRecipe& recipe, const EmojiLibrary& library);

// The gender an Italian word's article gives it: il, lo, i, gli a man; la, le a woman;
// l' by the ending where the ending settles it (-o, -ore; -iera, -essa, -trice).
Gender genderOfWord(const QString& word);

QString genderName(Gender gender);

}  // namespace rz::assets
