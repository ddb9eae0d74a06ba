#pragma once

// Draws the picture of one recipe line in the program's picture style: the subject
// centred and large on a soft background.

#include "emojilib.h"
#include "recipe.h"

#include <QImage>
#include <QSize>
#include <QStringList>

namespace rz::assets {

// The sizes the program shows a topic's pictures at: the picture itself and its board square.
constexpr QSize topicPictureSize(250, 180);
constexpr QSize boardPictureSize(186, 140);
// Every built-in picture is drawn a second time at this scale, for scaled windows and screens,
// and saved beside the first under the name scaledFileName gives it.
constexpr int sharpScale = 2;

// The file of a picture drawn at `scale`: the path itself at 1, "@<scale>x" before the
// extension otherwise ("Pictures/cover0.jpg" -> "Pictures/cover0@2x.jpg").
QString scaledFileName(const QString& path, int scale);

class PictureRenderer {
public:
    explicit PictureRenderer(const EmojiLibrary& library) : m_library(library) {}

    QImage render(const PictureRecipe& recipe, QSize size) const;
    // The subject alone, where render would put it, on a transparent picture: what the recipe
    // draws, without the background every picture shares.
    QImage renderSubject(const PictureRecipe& recipe, QSize size) const;
    const EmojiLibrary& library() const { return m_library; }

    // Every emoji of the topic that the library lacks, as "file:line: ..." messages.
    QStringList missingEmoji(const TopicRecipes& topic) const;

    // The soft background used behind every subject.
    static void paintBackground(QPainter& p, const QRectF& canvas, const QColor& colour);
    static QColor defaultBackground(const PictureRecipe& recipe);

private:
    void paintSubject(QPainter& p, const PictureRecipe& r, const QRectF& stage) const;
    void emojiAt(QPainter& p, const EmojiRef& ref, const QRectF& box, bool dim = false) const;
    void paintCount(QPainter& p, const PictureRecipe& r, const QRectF& stage) const;
    void paintCalendar(QPainter& p, int month, const QRectF& stage) const;
    void paintPlace(QPainter& p, const PictureRecipe& r, const QRectF& stage) const;
    void paintBadge(QPainter& p, const PictureRecipe& r, const QRectF& stage) const;
    void paintPair(QPainter& p, const PictureRecipe& r, const QRectF& stage) const;
    void paintScene(QPainter& p, const PictureRecipe& r, const QRectF& stage) const;
    void paintShop(QPainter& p, const PictureRecipe& r, const QRectF& stage) const;
    void paintFamily(QPainter& p, const QString& part, const QRectF& stage) const;

    const EmojiLibrary& m_library;
};

// Drawn wholes and shapes, shared with the artwork of the menu.
void paintSwatch(QPainter& p, const QColor& colour, const QRectF& stage, int seed);
void paintShape(QPainter& p, const QString& shape, const QColor& colour, const QRectF& stage);
void paintNumeral(QPainter& p, const QString& digits, const QRectF& stage);
void paintClock(QPainter& p, QTime time, const QRectF& stage);
void paintArrow(QPainter& p, const QString& direction, const QRectF& stage);
void paintCompass(QPainter& p, const QString& point, const QRectF& stage);
void paintCar(QPainter& p, const QString& part, const QRectF& stage);
void paintBody(QPainter& p, const QString& part, const QRectF& stage);
void paintHead(QPainter& p, const QString& part, const QRectF& stage);
void paintHouse(QPainter& p, const QString& part, const QRectF& stage);

}  // namespace rz::assets
