/*
 * Paints one picture recipe onto an image: a tinted background with a soft frame, then the subject
 * inside a stage inset from the edges, drawn by the routine the recipe's verb selects. render
 * gives an opaque picture with its background, and renderSubject gives the subject alone on
 * transparency; both use the same stage, so the subject lands in the same place. missingEmoji
 * checks every emoji reference against the library so that errors surface before drawing, and
 * scaledFileName names the higher-resolution copies.
 */
#include "picture.h"
#include "picture_drawing.h"

#include <algorithm>

namespace rz::assets {

using namespace drawing;

QString scaledFileName(const QString& path, int scale)
{
    if (scale == 1)
        return path;
    const qsizetype slash = path.lastIndexOf(u'/');
    qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= slash)
        dot = path.size();
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

// ---------------------------------------------------------------------------------------------
// Background

QColor PictureRenderer::defaultBackground(const PictureRecipe& recipe)
{
    // Soft pastels, one per word number, so the nine squares of a board differ a little.
    static const QColor pastels[9] = {QColor(0xFF, 0xF3, 0xD6), QColor(0xE3, 0xF4, 0xFF), QColor(0xE6, 0xF7, 0xE4),
                                      QColor(0xFD, 0xE7, 0xEF), QColor(0xEE, 0xE8, 0xFB), QColor(0xFF, 0xEE, 0xDE),
                                      QColor(0xE0, 0xF5, 0xF2), QColor(0xF6, 0xF3, 0xE1), QColor(0xEA, 0xEF, 0xF7)};
    switch (recipe.verb) {
        case Verb::Swatch:
        case Verb::Shape:
            // A colour is judged against something neutral.
            return QColor(0xF5, 0xF3, 0xEE);
        default:
            // Numbers outside 0..8 take the nearest end's pastel: -1 gets the first and 12 the
            // last.
            return pastels[std::clamp(recipe.number, 0, 8)];
    }
}

void PictureRenderer::paintBackground(QPainter& p, const QRectF& canvas, const QColor& colour)
{
    // The centre is lifted by 12% of the height and the radius is 0.75 of the width; the colour is
    // lighter at the centre and darker past 70% of the radius.
    QRadialGradient g(canvas.center() - QPointF(0, canvas.height() * 0.12), canvas.width() * 0.75);
    g.setColorAt(0, colour.lighter(108));
    g.setColorAt(0.7, colour);
    g.setColorAt(1, colour.darker(108));
    p.fillRect(canvas, g);
    // A faint frame gives every picture the same soft edge.
    p.setPen(QPen(QColor(255, 255, 255, 120), std::max(2.0, canvas.height() / 45)));
    p.setBrush(Qt::NoBrush);
    const qreal inset = canvas.height() / 40;
    p.drawRoundedRect(canvas.adjusted(inset, inset, -inset, -inset), canvas.height() / 12, canvas.height() / 12);
}

// ---------------------------------------------------------------------------------------------
// The subject by its verb, and the whole picture

void PictureRenderer::paintSubject(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    switch (r.verb) {
        case Verb::Emoji: {
            const qreal H = stage.height();
            groundShadow(p, QPointF(stage.center().x(), stage.bottom() - H * 0.02), H * 0.8, H * 0.09);
            // A drawing wider than tall (a scene) takes the width it needs, as far as the stage goes.
            const qreal room = std::max(1.0, stage.width() * 0.96 / (H * 0.98));
            const qreal widen = std::clamp(m_library.aspect(r.emoji[0]), 1.0, room);
            emojiAt(p, r.emoji[0], centredBox(stage.center() - QPointF(0, H * 0.02), H * 0.98 * widen, H * 0.98));
            break;
        }
        case Verb::Swatch:
            paintSwatch(p, r.colour, stage, r.number + r.colour.red());
            break;
        case Verb::Shape:
            paintShape(p, r.keyword, r.colour, stage);
            break;
        case Verb::Count:
            paintCount(p, r, stage);
            break;
        case Verb::Numeral:
            paintNumeral(p, r.digits, stage);
            break;
        case Verb::Clock:
            paintClock(p, r.time, stage);
            // The optional emoji of a clock sits at the lower right, in a square of 46% of the
            // stage height.
            if (!r.emoji.isEmpty())
                emojiAt(p, r.emoji[0],
                        QRectF(stage.left() + stage.width() * 0.7, stage.top() + stage.height() * 0.52,
                               stage.height() * 0.46, stage.height() * 0.46));
            break;
        case Verb::Calendar:
            paintCalendar(p, r.amount, stage);
            break;
        case Verb::Arrow:
            paintArrow(p, r.keyword, stage);
            break;
        case Verb::Compass:
            paintCompass(p, r.keyword, stage);
            break;
        case Verb::Place:
            paintPlace(p, r, stage);
            break;
        case Verb::Badge:
            paintBadge(p, r, stage);
            break;
        case Verb::Pair:
            paintPair(p, r, stage);
            break;
        case Verb::Scene:
            paintScene(p, r, stage);
            break;
        case Verb::Shop:
            paintShop(p, r, stage);
            break;
        case Verb::Highlight:
            // A Highlight keyword other than these five leaves the stage empty.
            if (r.keyword == u"car")
                paintCar(p, r.part, stage);
            else if (r.keyword == u"body")
                paintBody(p, r.part, stage);
            else if (r.keyword == u"head")
                paintHead(p, r.part, stage);
            else if (r.keyword == u"house")
                paintHouse(p, r.part, stage);
            else if (r.keyword == u"family")
                paintFamily(p, r.part, stage);
            break;
    }
}

namespace {

QRectF stageOf(QSize size)
{
    // The margin is 7% of the height, and 1.3 times that on the left and right. A 600×400 image
    // gives 28 px at the top and bottom and 36.4 px at the sides, a 527.2×344 stage.
    const qreal margin = size.height() * 0.07;
    return QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin * 1.3, margin, -margin * 1.3, -margin);
}

constexpr QPainter::RenderHints pictureHints =
    QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;

}  // namespace

QImage PictureRenderer::render(const PictureRecipe& recipe, QSize size) const
{
    // The image is not cleared first; paintBackground fills the whole canvas before anything else
    // is drawn.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(pictureHints);
    // A background set in the recipe wins. defaultBackground is still computed, because value_or
    // takes its argument by value.
    paintBackground(p, QRectF(QPointF(0, 0), QSizeF(size)), recipe.background.value_or(defaultBackground(recipe)));
    paintSubject(p, recipe, stageOf(size));
    return image;
}

QImage PictureRenderer::renderSubject(const PictureRecipe& recipe, QSize size) const
{
    // Starts fully transparent and is never given a background, so the subject can be laid over
    // other artwork.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(pictureHints);
    paintSubject(p, recipe, stageOf(size));
    return image;
}

// Lists each reference that has no file as "file:line: no emoji named …", with the om: prefix it
// was written with. A reference repeated in the topic is reported each time it appears.
QStringList PictureRenderer::missingEmoji(const TopicRecipes& topic) const
{
    QStringList errors;
    for (const PictureRecipe& r : topic.pictures)
        for (const EmojiRef& ref : r.emoji)
            if (m_library.pathOf(ref).isEmpty())
                errors << QStringLiteral("%1:%2: no emoji named \"%3%4\"")
                              .arg(topic.fileName)
                              .arg(r.line)
                              .arg(ref.openMoji ? QStringLiteral("om:") : QString(), ref.name);
    return errors;
}

}  // namespace rz::assets
