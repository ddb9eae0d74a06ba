#pragma once

// What a recipe shows, for the checks that keep every word's picture its own: two words
// must never be told apart by their background colour alone, and a person standing for a
// word is a man or a woman as the word's article says.

#include "emojilib.h"
#include "recipe.h"

#include <QByteArray>
#include <QImage>
#include <QList>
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

// The outline of a drawing: every pixel where its colour changes, or where it meets the
// transparent background, of the subject alone (PictureRenderer::renderSubject). Colours
// themselves do not count, so the same figure dressed in other colours keeps its outline.
class DrawingOutline {
public:
    explicit DrawingOutline(const QImage& subject);

    // How much of the two outlines lie on each other, within a few pixels: the share of
    // this outline near the other's and the share of the other near this one, whichever is
    // smaller. 1 for the same drawing, low for two unrelated ones, 0 when either is empty.
    double likeness(const DrawingOutline& other) const;

    qsizetype size() const { return m_count; }

private:
    static qsizetype sharedBits(const QList<quint64>& lines, const QList<quint64>& area);

    int m_width = 0;
    int m_height = 0;
    QList<quint64> m_lines;  // one bit per pixel, row after row
    QList<quint64> m_near;   // the lines widened by the tolerance
    qsizetype m_count = 0;
};

// Two drawings at least this alike show the same figure in the same pose (measured on
// pictures drawn at topicPictureSize).
constexpr double nearTwinLikeness = 0.82;

}  // namespace rz::assets
