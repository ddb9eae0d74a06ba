/*
 * Draws the composed subjects of recipe lines from emoji the library supplies plus a few drawn
 * props, fitted into a stage rectangle the caller passes. Each method sizes its parts as fractions
 * of the stage height H, and sometimes its width W, so the same code serves the topic picture and
 * the narrower board square. Painter changes that would leak, such as the calendar's design
 * transform, the mirror flip and the pair's opacity, are wrapped in save and restore; pens and
 * brushes are left as set. The box and mirror helpers in the anonymous namespace serve only the
 * place pictures.
 */
#include "picture.h"
#include "picture_drawing.h"

#include <QDate>
#include <QFont>

#include <functional>

namespace rz::assets {

using namespace drawing;

// ---------------------------------------------------------------------------------------------
// Emoji compositions

void PictureRenderer::emojiAt(QPainter& p, const EmojiRef& ref, const QRectF& box, bool dim) const
{
    // Every emoji in this file is drawn through here; dim is passed on unchanged, and only
    // paintFamily sets it.
    m_library.draw(p, ref, box, dim);
}

void PictureRenderer::paintCount(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    // Tries one to five rows and keeps the one with the largest square cell; a later row count
    // must beat the best by more than half a pixel, so near ties keep fewer rows. Example: 7 items
    // on a 200x140 stage give cells 28.6, 50, 46.7, 35 and 28 for one to five rows, so two rows of
    // 50 win, 4 on top and 3 below.
    const int k = r.amount;
    int bestRows = 1;
    qreal bestCell = 0;
    for (int rows = 1; rows <= 5; ++rows) {
        const int cols = (k + rows - 1) / rows;
        const qreal cell = std::min(stage.width() / cols, stage.height() / rows);
        if (cell > bestCell + 0.5) {
            bestCell = cell;
            bestRows = rows;
        }
    }
    const int cols = (k + bestRows - 1) / bestRows;
    // The block of rows is centred vertically on the stage.
    const qreal top = stage.center().y() - bestCell * bestRows / 2;
    int drawn = 0;
    for (int row = 0; row < bestRows; ++row) {
        const int inRow = std::min(cols, k - drawn);
        // The left edge is worked out again for each row from inRow, so a shorter last row is
        // centred on its own.
        const qreal left = stage.center().x() - bestCell * inRow / 2;
        for (int col = 0; col < inRow; ++col) {
            const QRectF cell(left + col * bestCell, top + row * bestCell, bestCell, bestCell);
            // Each emoji fills 86% of its cell, leaving a margin between neighbours.
            emojiAt(p, r.emoji[0], squareIn(cell, 0.86));
        }
        drawn += inRow;
    }
}

void PictureRenderer::paintCalendar(QPainter& p, int month, const QRectF& stage) const
{
    // Header colour for each season, indexed by the season computed below.
    static const QColor seasons[4] = {QColor(0x42, 0xA5, 0xF5), QColor(0x66, 0xBB, 0x6A), QColor(0xFF, 0xA7, 0x26),
                                      QColor(0xA1, 0x88, 0x7F)};
    // One emoji per month, indexed by month - 1, so month must lie in 1..12.
    static const char* seasonal[12] = {
        "snowman",    "snowflake",   "tulip",          "cherry blossom", "sunflower",     "sun", "beach with umbrella",
        "watermelon", "fallen leaf", "jack-o-lantern", "maple leaf",     "christmas tree"};
    // Example: 12 % 12 = 0 and 0 / 3 = 0 give winter; 5 gives 1, spring; 11 gives 3.
    const int season = (month % 12) / 3;  // Dec-Feb winter, Mar-May spring, ...
    p.save();
    QRectF design(0, 0, 100, 72);
    // From here on, coordinates are in a 100 x 72 design space, scaled evenly and centred on the
    // stage; the save above lets restore undo it.
    fitDesign(p, design, stage);
    const QRectF page(22, 6, 56, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // Soft drop shadow: the page's shape, offset down and right, painted before the page covers
    // most of it.
    p.drawRoundedRect(page.translated(1.5, 1.5), 3, 3);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 3, 3);
    QPainterPath header;
    header.setFillRule(Qt::WindingFill);  // the two shapes overlap: fill the overlap, do not cut it out
    // A rounded strip 16 high plus a plain rect over its lower half, so the top corners stay
    // rounded like the page while the header's bottom edge is square.
    header.addRoundedRect(QRectF(page.left(), page.top(), page.width(), 16), 3, 3);
    header.addRect(QRectF(page.left(), page.top() + 8, page.width(), 8));
    p.setPen(Qt::NoPen);
    p.setBrush(seasons[season]);
    p.drawPath(header.simplified());
    // The month's number stands where a name would be.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(page.left(), page.top() + 4, page.width(), 12), Qt::AlignCenter, QString::number(month));
    // Two short binder pins sticking up over the page's top edge, from y 3 to 9.
    for (qreal x : {28.0, 72.0}) {
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 3), QPointF(x, 9));
    }
    // Day grid of a real year, weeks starting on Monday as in Italy.
    const QDate first(2025, month, 1);
    // dayOfWeek is 1 for Monday, so offset is the number of blank cells before day 1 in the first
    // week row.
    const int offset = first.dayOfWeek() - 1;
    font.setBold(false);
    font.setPixelSize(5);
    p.setFont(font);
    // Seven columns across the page less a 2-unit margin on each side; at most six week rows of
    // 7.2 starting 18 below the page top end near 61.2, inside the 62-high page.
    const qreal cellW = (page.width() - 4) / 7, cellH = 7.2;
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const int index = offset + d - 1;
        const QRectF cell(page.left() + 2 + (index % 7) * cellW, page.top() + 18 + (index / 7) * cellH, cellW, cellH);
        // Column 6 is Sunday, printed red; the other days use the shared ink colour.
        p.setPen(index % 7 == 6 ? QColor(0xE5, 0x39, 0x35) : ink);
        p.drawText(cell, Qt::AlignCenter, QString::number(d));
    }
    // Restored before the badge, whose rectangle is in stage coordinates, not the design space.
    p.restore();
    // The season's emoji sits at the page's lower corner, large enough to read.
    QRectF badge(stage.left() + stage.width() * 0.66, stage.top() + stage.height() * 0.48, stage.height() * 0.5,
                 stage.height() * 0.5);
    emojiAt(p, EmojiRef{QString::fromLatin1(seasonal[month - 1]), false}, badge);
}

namespace {

// The front flap of an open box, hanging down over its front wall.
void paintFrontFlap(QPainter& p, const QRectF& front)
{
    // The same card colour as paintBox; the flap is a trapezoid 0.45 flap tall, flaring 0.2 flap
    // past each side.
    const QColor card(0xD9, 0xA0, 0x66);
    const qreal flap = front.height() * 0.34;
    p.setPen(QPen(card.darker(160), front.height() * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(card.lighter(108));
    p.drawPolygon(QPolygonF({front.topLeft(), front.topRight(), front.topRight() + QPointF(flap * 0.2, flap * 0.45),
                             front.topLeft() + QPointF(-flap * 0.2, flap * 0.45)}));
}

void paintBox(QPainter& p, const QRectF& front, bool open)
{
    const QColor card(0xD9, 0xA0, 0x66);
    // Faces going back are offset up and right by off; with depth 0.28 of the front height, off is
    // (0.224h, -0.168h). The between case of paintPlace repeats 0.28 * 0.8 to know how far the
    // side face sticks out.
    const qreal depth = front.height() * 0.28;
    const QPointF off(depth * 0.8, -depth * 0.6);
    p.setPen(QPen(card.darker(160), front.height() * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (open) {
        // Flaps folded back from the rim, so an open box reads as open even with nothing in it.
        const qreal flap = front.height() * 0.34;
        // The back flap rises from the rear top edge and the left flap folds out from the
        // front-left; both are drawn before the faces, so the box covers where they join it.
        p.setBrush(card.lighter(108));
        p.drawPolygon(QPolygonF({front.topLeft() + off, front.topRight() + off,
                                 front.topRight() + off + QPointF(flap * 0.25, -flap),
                                 front.topLeft() + off + QPointF(-flap * 0.25, -flap)}));
        p.drawPolygon(
            QPolygonF({front.topLeft(), front.topLeft() + off, front.topLeft() + off + QPointF(-flap, -flap * 0.2),
                       front.topLeft() + QPointF(-flap, flap * 0.1)}));
    }
    // Top face: dark when open, showing the inside, and light when closed, as a lid.
    p.setBrush(open ? card.darker(135) : card.lighter(115));
    p.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + off, front.topRight() + off, front.topRight()}));
    // Right side face, a shade darker for depth.
    p.setBrush(card.darker(118));
    p.drawPolygon(
        QPolygonF({front.topRight(), front.topRight() + off, front.bottomRight() + off, front.bottomRight()}));
    p.setBrush(card);
    // The front is drawn after the faces behind it, so it hides their overlap; the front flap
    // comes last and hangs over it.
    p.drawRect(front);
    if (open)
        paintFrontFlap(p, front);
}

// The emoji facing the other way, for a thing that moves away from where it was.
void mirrored(QPainter& p, const QRectF& box, const std::function<void(const QRectF&)>& draw)
{
    p.save();
    // Flips x about the box's vertical centre line, sending x to 2 * cx - x, so the box lands on
    // itself and only its content is reversed.
    p.translate(box.center().x(), 0);
    p.scale(-1, 1);
    p.translate(-box.center().x(), 0);
    draw(box);
    p.restore();
}

}  // namespace

void PictureRenderer::paintPlace(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    // Only emoji[0] is used and keyword picks the relation; a keyword matching none of the
    // branches draws just the ground shadow.
    const EmojiRef& thing = r.emoji[0];
    const qreal H = stage.height(), W = stage.width();
    // The floor line sits just above the stage bottom; boxes and emoji stand on it.
    const qreal floor = stage.bottom() - H * 0.04;
    const QPointF c = stage.center();
    const QString& rel = r.keyword;
    groundShadow(p, QPointF(c.x(), floor), W * 0.9, H * 0.08);
    if (rel == u"on") {
        const QRectF box = centredBox(QPointF(c.x() - H * 0.06, floor - H * 0.2), H * 0.6, H * 0.4);
        paintBox(p, box, false);
        // The emoji's square ends exactly at the box's top edge, so it rests on the lid.
        emojiAt(p, thing, QRectF(box.center().x() - H * 0.2, box.top() - H * 0.5, H * 0.5, H * 0.5));
    } else if (rel == u"above") {
        const QRectF box = centredBox(QPointF(c.x() - H * 0.06, floor - H * 0.17), H * 0.56, H * 0.34);
        paintBox(p, box, false);
        // A second shadow on the lid, with the emoji starting at the stage top and about 0.22H of
        // gap above the box, shows it floating over the box.
        groundShadow(p, QPointF(box.center().x() + H * 0.05, box.top() - H * 0.06), H * 0.35, H * 0.06);
        emojiAt(p, thing, QRectF(box.center().x() - H * 0.15, stage.top(), H * 0.4, H * 0.4));
    } else if (rel == u"under") {
        // A box on legs, like a little table, so there is room beneath it.
        const QRectF box = centredBox(QPointF(c.x() - H * 0.04, stage.top() + H * 0.2), H * 0.9, H * 0.22);
        p.setPen(QPen(QColor(0x8D, 0x6E, 0x63).darker(140), H * 0.012));
        p.setBrush(QColor(0xA1, 0x88, 0x7F));
        // Two legs run from the box's bottom to the floor, one near each end.
        for (qreal x : {box.left() + H * 0.04, box.right() - H * 0.1})
            p.drawRect(QRectF(x, box.bottom(), H * 0.06, floor - box.bottom()));
        paintBox(p, box, false);
        emojiAt(p, thing, centredBox(QPointF(box.center().x(), floor - H * 0.22), H * 0.42, H * 0.42));
    } else if (rel == u"in") {
        const QRectF box = centredBox(QPointF(c.x() - H * 0.04, floor - H * 0.2), H * 0.7, H * 0.4);
        paintBox(p, box, true);
        // The emoji's square ends 0.1H below the rim (top - 0.36H + 0.46H), so its lower part lies
        // where the front wall is about to be painted again.
        emojiAt(p, thing, QRectF(box.center().x() - H * 0.22 + H * 0.06, box.top() - H * 0.36, H * 0.46, H * 0.46));
        // The front wall covers the lower part of the object: it is inside.
        const QColor card(0xD9, 0xA0, 0x66);
        // Repaints the front face and flap over the emoji with paintBox's colour and pen width,
        // hiding the emoji's lower part.
        p.setPen(QPen(card.darker(160), box.height() * 0.03));
        p.setBrush(card);
        p.drawRect(box);
        paintFrontFlap(p, box);
    } else if (rel == u"beside" || rel == u"next-to") {
        // The box lies left of centre and ends at c.x - 0.02H; the emoji starts at c.x + 0.12H;
        // both stand on the floor.
        const QRectF box = QRectF(c.x() - H * 0.62, floor - H * 0.46, H * 0.6, H * 0.46);
        paintBox(p, box, false);
        emojiAt(p, thing, QRectF(c.x() + H * 0.12, floor - H * 0.56, H * 0.56, H * 0.56));
    } else if (rel == u"between") {
        // Sized from the stage's width, so both boxes stay whole in the narrower board picture too.
        const qreal side = std::min(W * 0.25, H * 0.4);
        // Equals paintBox's off.x() for a front of height side, so the placement below allows for
        // each box's side face.
        const qreal depthX = side * 0.28 * 0.8;
        const QRectF left(stage.left() + W * 0.02, floor - side, side, side);
        const QRectF right(stage.right() - W * 0.02 - depthX - side, floor - side, side, side);
        paintBox(p, left, false);
        paintBox(p, right, false);
        // Space between the left box's side face and the right box's front; the emoji takes 92% of
        // it, capped at 0.52H. Example: a 186x140 stage gives side 46.5, depthX about 10.4, gap
        // about 64.7 and an emoji about 59.5 across.
        const qreal gap = right.left() - (left.right() + depthX);
        const qreal cat = std::min(gap * 0.92, H * 0.52);
        // Shifted right by half a side face to sit centred between the boxes' visible edges.
        emojiAt(p, thing, QRectF(c.x() - cat / 2 + depthX / 2, floor - cat, cat, cat));
    } else if (rel == u"out") {
        // The open box it was in, and the thing out on the floor, running off with a trail
        // that starts inside the box.
        const QRectF box = QRectF(stage.left() + W * 0.04, floor - H * 0.36, H * 0.56, H * 0.36);
        paintBox(p, box, true);
        const qreal side = H * 0.5;
        const QRectF where(stage.right() - side - W * 0.02, floor - side, side, side);
        // The trail starts just above the box's rim and ends at the emoji's left side, bulging
        // upward between the two.
        const QPointF from(box.center().x() + H * 0.06, box.top() - H * 0.02);
        const QPointF to(where.left() + side * 0.1, where.top() + side * 0.35);
        QPainterPath trail(from);
        trail.cubicTo(from + QPointF(0, -H * 0.5), to + QPointF(-H * 0.2, -H * 0.35), to);
        p.setPen(QPen(QColor(0x5D, 0x40, 0x37), H * 0.022, Qt::DashLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trail);
        // The emoji is drawn mirrored within its own square at the right of the stage.
        mirrored(p, where, [&](const QRectF& r) { emojiAt(p, thing, r); });
    } else if (rel == u"in-front") {
        // The box is drawn first and shifted right; the emoji comes after with its own shadow,
        // lower and to the left, so it overlaps the box's front.
        const QRectF box = centredBox(QPointF(c.x() + H * 0.05, floor - H * 0.34), H * 0.72, H * 0.56);
        paintBox(p, box, false);
        groundShadow(p, QPointF(c.x() - H * 0.05, floor), H * 0.5, H * 0.08);
        emojiAt(p, thing, centredBox(QPointF(c.x() - H * 0.1, floor - H * 0.24), H * 0.48, H * 0.48));
    } else if (rel == u"behind") {
        // Drawn first, then hidden half by the box. It stands on the floor beyond the box and
        // reaches past its far end, so that it cannot be taken for standing on the lid.
        const qreal side = H * 0.62;
        // The emoji's bottom is 0.14H above the floor and its centre 0.34H right of centre, so the
        // box drawn next hides its lower left part.
        emojiAt(p, thing, QRectF(c.x() + H * 0.34 - side / 2, floor - H * 0.14 - side, side, side));
        const QRectF box = centredBox(QPointF(c.x() - H * 0.04, floor - H * 0.24), H * 0.78, H * 0.46);
        paintBox(p, box, false);
    }
}

void PictureRenderer::paintBadge(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    const qreal H = stage.height();
    // The main emoji is almost the stage height, shifted left to leave room for the badge on its
    // right.
    const QRectF main = centredBox(QPointF(stage.center().x() - H * 0.14, stage.center().y()), H * 0.96, H * 0.96);
    groundShadow(p, QPointF(main.center().x(), stage.bottom() - H * 0.02), H * 0.8, H * 0.08);
    emojiAt(p, r.emoji[0], main);
    const qreal side = H * 0.5;
    // The badge circle is half the stage height, overlaps the main emoji's right edge by 55% of
    // its side and rests on the stage bottom.
    const QRectF badge(main.right() - side * 0.55, stage.bottom() - side * 1.0, side, side);
    p.setPen(QPen(QColor(0x1E, 0x88, 0xE5), H * 0.025));
    p.setBrush(Qt::white);
    p.drawEllipse(badge);
    // The second emoji is inset 15% on each side so it stays inside the blue ring.
    emojiAt(p, r.emoji[1], badge.adjusted(side * 0.15, side * 0.15, -side * 0.15, -side * 0.15));
}

void PictureRenderer::paintPair(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    const qreal H = stage.height(), W = stage.width();
    // Whether the two emoji refs are equal chooses between comparing sizes and comparing states.
    const bool same = r.emoji[0] == r.emoji[1];
    // Only "left" marks the left emoji; any other keyword marks the right one.
    const bool leftMarked = r.keyword == u"left";
    // The same emoji twice means big against small; otherwise two states at the same size.
    const qreal sizes[2] = {same ? H * 0.84 : H * 0.72, same ? H * 0.42 : H * 0.72};
    for (int i = 0; i < 2; ++i) {
        const bool marked = (i == 0) == leftMarked;
        // The ring round the marked one stays whole inside the picture.
        const qreal ring = std::max(sizes[i], H * 0.5) * 1.06;
        const qreal x =
            std::clamp(stage.left() + W * (i == 0 ? 0.27 : 0.75), stage.left() + ring / 2, stage.right() - ring / 2);
        // Each emoji stands 0.05H above the stage bottom.
        const QPointF centre(x, stage.bottom() - sizes[i] / 2 - H * 0.05);
        const QRectF box = centredBox(centre, sizes[i], sizes[i]);
        groundShadow(p, QPointF(centre.x(), stage.bottom() - H * 0.04), sizes[i] * 0.8, H * 0.06);
        if (marked) {
            p.setPen(QPen(QColor(0x43, 0xA0, 0x47), H * 0.035));
            p.setBrush(QColor(255, 255, 255, 130));
            p.drawEllipse(centredBox(centre, ring, ring));
        }
        p.save();
        // The unmarked one is faded; save and restore keep the opacity from reaching the tick and
        // the next emoji.
        if (!marked)
            p.setOpacity(0.6);
        emojiAt(p, r.emoji[i], box);
        p.restore();
        if (marked) {
            const qreal tick = H * 0.26;
            // The tick sits at the stage top, near the right edge of the ring.
            emojiAt(p, EmojiRef{QStringLiteral("check mark button"), false},
                    QRectF(centre.x() + std::max(sizes[i], H * 0.5) * 0.5 - tick * 0.6, stage.top(), tick, tick));
        }
    }
}

void PictureRenderer::paintScene(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    const qreal H = stage.height(), W = stage.width();
    // Needs at least two emoji: with two, the first floats at top left; with more, the first two
    // take the top corners, and any between the second and the last are not drawn.
    const qsizetype n = r.emoji.size();
    // The last emoji is the ground the others stand over.
    const QRectF base(stage.center().x() - H * 0.45, stage.bottom() - H * 0.72, H * 0.9, H * 0.72);
    groundShadow(p, QPointF(base.center().x(), stage.bottom() - H * 0.02), H * 0.9, H * 0.08);
    emojiAt(p, r.emoji[n - 1], base);
    if (n == 2) {
        emojiAt(p, r.emoji[0], QRectF(stage.left() + W * 0.06, stage.top(), H * 0.5, H * 0.5));
    } else {
        emojiAt(p, r.emoji[0], QRectF(stage.left() + W * 0.02, stage.top(), H * 0.46, H * 0.46));
        emojiAt(p, r.emoji[1], QRectF(stage.right() - W * 0.02 - H * 0.46, stage.top(), H * 0.46, H * 0.46));
    }
}

void PictureRenderer::paintShop(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    // A shop front drawn flat: wall, striped awning, a door on the right and a wide window
    // that shows the goods big, so each shop is told by what it sells.
    const qreal H = stage.height();
    const QRectF front = centredBox(stage.center(), H * 1.3, H * 0.92);
    groundShadow(p, QPointF(front.center().x(), front.bottom()), front.width() * 0.9, H * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xE9, 0xD8));
    // The wall starts 0.1H below the front's top; the awning, drawn last, covers that band.
    p.drawRoundedRect(front.adjusted(0, H * 0.1, 0, 0), H * 0.03, H * 0.03);
    // Layout unit, a fortieth of the front's width, so door, window and awning scale together.
    const qreal u = front.width() / 40;
    // Door and its handle.
    const QRectF door(front.right() - u * 9.5, front.bottom() - H * 0.62, u * 7, H * 0.62);
    p.setBrush(r.colour.darker(150));
    p.drawRoundedRect(door, u, u);
    p.setBrush(QColor(0xAE, 0xDD, 0xFF));
    // Glass in the door's upper half.
    p.drawRect(door.adjusted(u * 1.3, u * 1.5, -u * 1.3, -door.height() * 0.5));
    p.setBrush(QColor(0xFF, 0xB0, 0x2E));
    p.drawEllipse(QPointF(door.left() + u * 1.6, door.center().y() + u * 1.5), u * 0.7, u * 0.7);
    // The window with its goods.
    const QRectF window(front.left() + u * 2, door.top(), door.left() - front.left() - u * 4, H * 0.5);
    p.setBrush(QColor(0x63, 0x63, 0x63));
    p.drawRoundedRect(window.adjusted(-u * 0.8, -u * 0.8, u * 0.8, u * 0.8), u, u);
    p.setBrush(QColor(0xE3, 0xF4, 0xFF));
    p.drawRect(window);
    p.setBrush(QColor(0xA5, 0x69, 0x53));
    p.drawRect(QRectF(window.left(), window.bottom() - u * 1.2, window.width(), u * 1.2));
    // Two copies of the goods side by side, each at most 46% of the window's width, standing on
    // the 1.2u sill with a gap of 0.04 goods between them.
    const qreal goods = std::min(window.width() * 0.46, window.height() * 0.92);
    emojiAt(p, r.emoji[0], QRectF(window.center().x() - goods * 1.02, window.bottom() - u * 1.2 - goods, goods, goods));
    emojiAt(p, r.emoji[0], QRectF(window.center().x() + goods * 0.02, window.bottom() - u * 1.2 - goods, goods, goods));
    // The awning: stripes of the shop's colour and white, with a scalloped edge.
    const QRectF awning(front.left() - u, front.top(), front.width() + 2 * u, H * 0.17);
    const int stripes = 8;
    const qreal w = awning.width() / stripes;
    for (int i = 0; i < stripes; ++i) {
        p.setBrush(i % 2 ? QColor(0xFB, 0xFB, 0xF7) : r.colour);
        // Each stripe overlaps the next by 0.5 so no seam shows, and the circle of its width
        // hanging below makes the scalloped edge.
        p.drawRect(QRectF(awning.left() + i * w, awning.top(), w + 0.5, awning.height()));
        p.drawEllipse(QRectF(awning.left() + i * w, awning.bottom() - w / 2, w, w));
    }
}

void PictureRenderer::paintFamily(QPainter& p, const QString& part, const QRectF& stage) const
{
    // A small family tree. The star marks the person the words are seen from: a child for
    // most relatives, the father for "son" and "daughter".
    struct Member {
        const char* part;
        const char* emoji;
        qreal x, y, size;
    };
    // x is a fraction of the stage width, y and size fractions of its height; the members fall in
    // three rows at 16%, 50% and 84% of the height.
    static const Member members[] = {
        {"grandfather", "old man", 0.38, 0.16, 0.3}, {"grandmother", "old woman", 0.62, 0.16, 0.3},
        {"father", "man", 0.30, 0.5, 0.3},           {"mother", "woman", 0.50, 0.5, 0.3},
        {"uncle", "man beard", 0.72, 0.5, 0.3},      {"aunt", "woman red hair", 0.9, 0.5, 0.3},
        {"me", "child", 0.14, 0.84, 0.28},           {"brother", "boy", 0.30, 0.84, 0.28},
        {"sister", "girl", 0.46, 0.84, 0.28},        {"baby", "baby", 0.60, 0.84, 0.24},
        {"cousin", "child", 0.82, 0.84, 0.28},
    };
    const qreal H = stage.height(), W = stage.width();
    auto centreOf = [&](const Member& m) { return QPointF(stage.left() + W * m.x, stage.top() + H * m.y); };
    // For "son" and "daughter" the star moves from "me" to "father".
    const bool parentView = part == u"son" || part == u"daughter";
    // A part lights the member of that name or one of the groups below; a part matching nothing
    // lights nobody, so every member is dimmed.
    auto isLit = [&](const Member& m) {
        const QString name = QString::fromLatin1(m.part);
        if (name == part)
            return true;
        if (part == u"son")
            return name == u"brother" || name == u"me";
        if (part == u"daughter")
            return name == u"sister";
        if (part == u"parents")
            return name == u"father" || name == u"mother";
        if (part == u"grandparents")
            return name == u"grandfather" || name == u"grandmother";
        if (part == u"children")
            return name == u"me" || name == u"brother" || name == u"sister" || name == u"baby";
        return false;
    };
    // Grandparents are joined by a bar at a third of the height, with a stem down to a bar over
    // father to uncle; a bar at two thirds runs over "me" to "baby", with short stems at 0.40 and
    // 0.81 of the width.
    p.setPen(QPen(QColor(0x90, 0x90, 0xA0), H * 0.012));
    const qreal lineY1 = stage.top() + H * 0.33, lineY2 = stage.top() + H * 0.67;
    p.drawLine(QPointF(stage.left() + W * 0.38, lineY1), QPointF(stage.left() + W * 0.62, lineY1));
    p.drawLine(QPointF(stage.left() + W * 0.5, lineY1), QPointF(stage.left() + W * 0.5, lineY1 + H * 0.02));
    p.drawLine(QPointF(stage.left() + W * 0.3, lineY1 + H * 0.02), QPointF(stage.left() + W * 0.72, lineY1 + H * 0.02));
    p.drawLine(QPointF(stage.left() + W * 0.14, lineY2), QPointF(stage.left() + W * 0.60, lineY2));
    p.drawLine(QPointF(stage.left() + W * 0.40, lineY2 - H * 0.02), QPointF(stage.left() + W * 0.40, lineY2));
    p.drawLine(QPointF(stage.left() + W * 0.81, lineY2 - H * 0.02), QPointF(stage.left() + W * 0.81, lineY2));
    for (const Member& m : members) {
        const QPointF c = centreOf(m);
        const qreal side = H * m.size;
        const bool lit = isLit(m);
        if (lit) {
            p.setPen(QPen(highlightRing, H * 0.025));
            p.setBrush(QColor(0xFF, 0xF1, 0x76, 200));
            // The yellow disc is a little wider than the emoji, so it shows as a ring round it.
            p.drawEllipse(c, side * 0.62, side * 0.62);
        }
        // Members not lit are drawn dimmed.
        emojiAt(p, EmojiRef{QString::fromLatin1(m.emoji), false}, centredBox(c, side, side), !lit);
        const bool viewpoint = QString::fromLatin1(m.part) == (parentView ? u"father" : u"me");
        if (viewpoint)
            emojiAt(p, EmojiRef{QStringLiteral("glowing star"), false},
                    centredBox(c + QPointF(side * 0.42, -side * 0.42), side * 0.42, side * 0.42));
    }
}

}  // namespace rz::assets
