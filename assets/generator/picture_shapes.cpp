/*
 * Paints the simple subjects of pictures into a stage rectangle with a QPainter: a paint splash,
 * flat and solid geometric shapes, a number, a clock, direction arrows and a compass rose. Most
 * painters wrap their work in save and restore, so the caller's pen, brush and transform come back
 * as they were. They lay their drawing out in a fixed design box through fitDesign. Shared helpers
 * from the drawing namespace supply the paths, outline colours and ground shadows. Paint order is
 * stacking order throughout, so later strokes cover earlier ones.
 */
#include "picture.h"
#include "picture_drawing.h"

#include <QFont>
#include <QtMath>

#include <cmath>

namespace rz::assets {

using namespace drawing;

// ---------------------------------------------------------------------------------------------
// Simple drawn subjects

void paintSwatch(QPainter& p, const QColor& colour, const QRectF& stage, int seed)
{
    const QRectF box = squareIn(stage, 0.92);
    const QPointF c = box.center();
    const qreal r = box.width() * 0.36;
    QList<QPointF> pts;
    const int n = 16;
    // Sixteen points are placed round an ellipse 1.25 times wider than tall. The sine and cosine
    // terms, shifted by the seed, make the rim wobble differently for each seed. Points 1, 5, 9
    // and 13 bulge out a further 14 percent.
    for (int i = 0; i < n; ++i) {
        const qreal a = 2 * M_PI * i / n;
        const qreal wobble =
            1.0 + 0.10 * std::sin(3 * a + seed) + 0.07 * std::cos(5 * a + seed * 0.7) + ((i % 4 == 1) ? 0.14 : 0.0);
        pts << QPointF(c.x() + r * 1.25 * wobble * std::cos(a), c.y() + r * wobble * std::sin(a));
    }
    // The shadow is painted before the blob so the blob covers it.
    groundShadow(p, QPointF(c.x(), box.bottom() - box.height() * 0.08), box.width() * 1.0, box.height() * 0.12);
    const QPainterPath blob = smoothClosed(pts);
    p.setPen(QPen(outlineOf(colour), box.width() * 0.018));
    p.setBrush(colour);
    p.drawPath(blob);
    // Drops thrown off by the splash.
    const qreal drops[4][3] = {{0.62, -0.30, 0.07}, {-0.66, 0.28, 0.055}, {0.58, 0.36, 0.045}, {-0.52, -0.40, 0.04}};
    for (const auto& d : drops) {
        const QPointF dc(c.x() + box.width() * d[0], c.y() + box.height() * d[1]);
        p.drawEllipse(dc, box.width() * d[2], box.width() * d[2]);
    }
    // A glossy highlight.
    p.setPen(Qt::NoPen);
    // Very light colours get a stronger white gloss, alpha 140 against 70, so the highlight still
    // shows on them.
    p.setBrush(QColor(255, 255, 255, colour.lightness() > 200 ? 140 : 70));
    p.drawEllipse(QPointF(c.x() - r * 0.45, c.y() - r * 0.42), r * 0.30, r * 0.16);
}

void paintShape(QPainter& p, const QString& shape, const QColor& colour, const QRectF& stage)
{
    p.save();
    // The coordinates below lie in a 100 by 72 design box with its centre at (50, 36).
    fitDesign(p, QRectF(0, 0, 100, 72), stage);
    const QPointF c(50, 36);
    const QColor line = outlineOf(colour);
    p.setPen(QPen(line, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    groundShadow(p, QPointF(50, 68), 60, 6);
    QPainterPath path;
    // Flat shapes fill path. Solids leave it empty and are drawn further down. A name matching
    // neither draws only the shadow.
    if (shape == u"circle") {
        path = ellipsePath(c, 30, 30);
    } else if (shape == u"square") {
        path.addRect(centredBox(c, 56, 56));
    } else if (shape == u"rectangle") {
        path.addRect(centredBox(c, 84, 46));
    } else if (shape == u"oval") {
        path = ellipsePath(c, 42, 27);
    } else if (shape == u"triangle") {
        path = polygonPath({{50, 4}, {86, 66}, {14, 66}});
    } else if (shape == u"star") {
        path = starPath(QPointF(50, 38), 34, 14, 5);
    } else if (shape == u"heart") {
        path = heartPath(QRectF(18, 6, 64, 60));
    } else if (shape == u"diamond") {
        path = polygonPath({{50, 2}, {80, 36}, {50, 70}, {20, 36}});
    } else if (shape == u"hexagon") {
        path = regularPolygon(c, 33, 6, 0);
    } else if (shape == u"pentagon") {
        path = regularPolygon(QPointF(50, 38), 33, 5, -90);
    } else if (shape == u"cross") {
        path.addRect(QRectF(40, 4, 20, 64));
        path.addRect(QRectF(18, 26, 64, 20));
        // Unites the two bars into one outline. Left overlapping, the default odd-even fill would
        // leave the middle square empty.
        path = path.simplified();
    } else if (shape == u"crescent") {
        QPainterPath full = ellipsePath(c, 31, 31);
        QPainterPath bite = ellipsePath(QPointF(64, 30), 26, 26);
        // A second disc, offset up and to the right, is cut away, leaving a crescent opening to
        // the right.
        path = full.subtracted(bite);
    } else if (shape == u"arrow") {
        path = polygonPath({{10, 26}, {56, 26}, {56, 10}, {90, 36}, {56, 62}, {56, 46}, {10, 46}});
    }
    if (!path.isEmpty()) {
        p.drawPath(path);
        p.restore();
        return;
    }
    // Solids: faces shaded from the same light on the upper left.
    const QColor light = colour.lighter(125), dark = colour.darker(135);
    if (shape == u"cube") {
        // The front face comes first. The top and right faces are the front's edges pushed back by
        // off, lighter on top and darker on the side.
        const QPointF a(28, 24), b(62, 24), d(28, 66), e(62, 66), off(16, -14);
        p.setBrush(colour);
        p.drawPath(polygonPath({a, b, e, d}));
        p.setBrush(light);
        p.drawPath(polygonPath({a, a + off, b + off, b}));
        p.setBrush(dark);
        p.drawPath(polygonPath({b, b + off, e + off, e}));
    } else if (shape == u"sphere") {
        // The gradient centre sits up and left of the middle, so the sphere is lit from there.
        QRadialGradient g(QPointF(40, 24), 40);
        g.setColorAt(0, colour.lighter(160));
        g.setColorAt(0.5, colour);
        g.setColorAt(1, colour.darker(160));
        p.setBrush(g);
        p.drawEllipse(c, 31, 31);
    } else if (shape == u"cone") {
        QLinearGradient g(24, 0, 76, 0);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        p.setBrush(g);
        QPainterPath cone;
        cone.moveTo(50, 3);
        cone.lineTo(78, 60);
        // Sweeping -180 degrees from the right end runs along the lower half of the base ellipse
        // back to the left, giving the cone a rounded bottom.
        cone.arcTo(QRectF(22, 52, 56, 16), 0, -180);
        cone.closeSubpath();
        p.drawPath(cone);
    } else if (shape == u"cylinder") {
        QLinearGradient g(24, 0, 76, 0);
        g.setColorAt(0, light);
        g.setColorAt(0.5, colour);
        g.setColorAt(1, dark);
        p.setBrush(g);
        QPainterPath body;
        body.moveTo(26, 14);
        body.lineTo(26, 58);
        // From the left end, the positive sweep runs along the bottom of the ellipse to the right.
        // The top ellipse is painted afterwards so it lies over the body as a lid.
        body.arcTo(QRectF(26, 50, 48, 16), 180, 180);
        body.lineTo(74, 14);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(light);
        p.drawEllipse(QRectF(26, 6, 48, 16));
    } else if (shape == u"pyramid") {
        // Only two faces show: the lighter left face and the darker right face, meeting along the
        // edge from top to m.
        const QPointF top(46, 4), l(14, 58), m(50, 68), r(86, 56);
        p.setBrush(light);
        p.drawPath(polygonPath({top, l, m}));
        p.setBrush(dark);
        p.drawPath(polygonPath({top, m, r}));
    }
    p.restore();
}

void paintNumeral(QPainter& p, const QString& digits, const QRectF& stage)
{
    // The digits become a path at 100 px. The path is then scaled uniformly to fit the stage, less
    // a 4 percent margin on each side, and centred, so any number of digits fills the picture.
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, digits);
    const QRectF bounds = path.boundingRect();
    const QRectF target =
        stage.adjusted(stage.width() * 0.04, stage.height() * 0.04, -stage.width() * 0.04, -stage.height() * 0.04);
    const qreal scale = std::min(target.width() / bounds.width(), target.height() / bounds.height());
    p.save();
    p.translate(target.center());
    p.scale(scale, scale);
    p.translate(-bounds.center());
    // One lively colour per leading digit keeps the numbers apart at a glance.
    static const QColor colours[10] = {QColor(0x1E, 0x88, 0xE5), QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47),
                                       QColor(0xFB, 0x8C, 0x00), QColor(0x8E, 0x24, 0xAA), QColor(0x00, 0x89, 0x7B),
                                       QColor(0xD8, 0x1B, 0x60), QColor(0x39, 0x49, 0xAB), QColor(0x6D, 0x4C, 0x41),
                                       QColor(0xC0, 0xCA, 0x33)};
    // digitValue gives -1 for a non-digit, and an empty string takes 0; the clamp keeps the index
    // inside the table. "7" picks the eighth colour; "x5" picks the first.
    const int lead = digits.isEmpty() ? 0 : digits[0].digitValue();
    const QColor colour = colours[std::clamp(lead, 0, 9)];
    // A wide white stroke is drawn first and the filled digits over it, leaving a white halo round
    // each digit.
    p.setPen(QPen(Qt::white, 10.0 / std::max(scale, 0.01) * scale * 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QLinearGradient g(bounds.topLeft(), bounds.bottomLeft());
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(160), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void paintClock(QPainter& p, QTime time, const QRectF& stage)
{
    p.save();
    fitDesign(p, QRectF(0, 0, 100, 100), squareIn(stage, 1.0));
    const QPointF c(50, 50);
    groundShadow(p, QPointF(50, 96), 70, 6);
    p.setPen(QPen(QColor(0x1E, 0x6F, 0xC8), 5));
    QRadialGradient face(QPointF(44, 40), 50);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(0xEE, 0xF3, 0xF8));
    p.setBrush(face);
    p.drawEllipse(c, 44, 44);
    // Sixty ticks, one per 6 degrees, are measured clockwise from twelve: x uses the sine and y
    // the negative cosine. Every fifth tick, an hour mark, starts further in and is thicker.
    for (int i = 0; i < 60; ++i) {
        const qreal a = qDegreesToRadians(i * 6.0);
        const qreal inner = (i % 5 == 0) ? 36 : 38.5;
        p.setPen(QPen(ink, (i % 5 == 0) ? 1.8 : 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() + inner * std::sin(a), c.y() - inner * std::cos(a)),
                   QPointF(c.x() + 40 * std::sin(a), c.y() - 40 * std::cos(a)));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(ink);
    // Hour numerals sit at radius 29, inside the ticks, each centred in a 14 by 12 box.
    for (int h = 1; h <= 12; ++h) {
        const qreal a = qDegreesToRadians(h * 30.0);
        const QPointF at(c.x() + 29 * std::sin(a), c.y() - 29 * std::cos(a));
        p.drawText(centredBox(at, 14, 12), Qt::AlignCenter, QString::number(h));
    }
    const qreal minuteAngle = time.minute() * 6.0;
    // The hour hand also moves half a degree per minute. At 3:30 the hour hand is at 105 degrees
    // and the minute hand at 180. Hours 15 and 3 share an angle through % 12.
    const qreal hourAngle = (time.hour() % 12) * 30.0 + time.minute() * 0.5;
    auto hand = [&](qreal degrees, qreal length, qreal width, const QColor& colour) {
        const qreal a = qDegreesToRadians(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, QPointF(c.x() + length * std::sin(a), c.y() - length * std::cos(a)));
    };
    // The hour hand is painted first, so the red minute hand crosses over it, and the hub covers
    // both where they meet.
    hand(hourAngle, 21, 5.0, ink);
    hand(minuteAngle, 33, 3.2, QColor(0xE5, 0x39, 0x35));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c, 3.5, 3.5);
    p.restore();
}

void paintArrow(QPainter& p, const QString& direction, const QRectF& stage)
{
    p.save();
    fitDesign(p, QRectF(0, 0, 100, 100), squareIn(stage, 1.0));
    const QColor fill(0x1E, 0x88, 0xE5);
    QPainterPath shaft;
    qreal headAngle = 0;  // degrees the head points to, 0 = up
    QPointF tip;
    // Straight, back and the two turns have their own drawn shafts; any other name is read as a
    // compass direction.
    if (direction == u"straight") {
        // A road running away with the arrow along it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8A, 0x8F, 0x98));
        p.drawPath(polygonPath({{38, 4}, {62, 4}, {92, 98}, {8, 98}}));
        p.setPen(QPen(Qt::white, 2.5, Qt::DashLine));
        p.drawLine(QPointF(50, 8), QPointF(50, 96));
        shaft = linePath({{50, 88}, {50, 30}});
        tip = QPointF(50, 18);
        headAngle = 0;
    } else if (direction == u"back") {
        shaft.moveTo(66, 86);
        shaft.lineTo(66, 40);
        shaft.arcTo(QRectF(34, 22, 32, 36), 0, 180);
        shaft.lineTo(34, 66);
        tip = QPointF(34, 80);
        headAngle = 180;
    } else if (direction == u"turn-left" || direction == u"turn-right") {
        const bool left = direction == u"turn-left";
        // s mirrors the bend. For left, the shaft rises at x 66 and bends towards a tip at x 18.
        // For right, it rises at x 34 and the tip is at x 82.
        const qreal s = left ? -1 : 1;
        shaft.moveTo(50 - 16 * s, 90);
        shaft.lineTo(50 - 16 * s, 52);
        shaft.quadTo(QPointF(50 - 16 * s, 34), QPointF(50 + 6 * s, 34));
        shaft.lineTo(50 + 18 * s, 34);
        tip = QPointF(50 + 32 * s, 34);
        headAngle = left ? 270 : 90;
    } else {
        static const QHash<QString, qreal> angles = {{"up", 0},           {"up-right", 45}, {"right", 90},
                                                     {"down-right", 135}, {"down", 180},    {"down-left", 225},
                                                     {"left", 270},       {"up-left", 315}};
        // An unknown direction falls back to 0, so it points up. For "right", 90 degrees gives dir
        // (1, 0): the shaft runs from (12, 50) to (68, 50) and the tip is at (90, 50).
        headAngle = angles.value(direction, 0);
        const qreal a = qDegreesToRadians(headAngle);
        const QPointF dir(std::sin(a), -std::cos(a));
        const QPointF c(50, 50);
        shaft = linePath({c - dir * 38, c + dir * 18});
        tip = c + dir * 40;
    }
    // Outline first, then the body, so the arrow reads on any background.
    const qreal a = qDegreesToRadians(headAngle);
    // dir is the unit vector for headAngle, clockwise from up, and side is dir turned a quarter
    // turn. The head is a triangle whose base lies 26 units behind the tip and spreads 20 units to
    // each side.
    const QPointF dir(std::sin(a), -std::cos(a)), side(-dir.y(), dir.x());
    const QPainterPath head = polygonPath({tip, tip - dir * 26 + side * 20, tip - dir * 26 - side * 20});
    // Pass 0 uses white pens 6 units wider, and pass 1 uses blue at normal width. This leaves a
    // 3-unit white rim round the whole arrow.
    for (int pass = 0; pass < 2; ++pass) {
        const QColor colour = pass == 0 ? Qt::white : fill;
        const qreal extra = pass == 0 ? 6 : 0;
        p.setPen(QPen(colour, 16 + extra, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shaft);
        p.setPen(QPen(colour, 1 + extra, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPath(head);
    }
    p.restore();
}

void paintCompass(QPainter& p, const QString& point, const QRectF& stage)
{
    p.save();
    fitDesign(p, QRectF(0, 0, 100, 100), squareIn(stage, 1.0));
    const QPointF c(50, 50);
    p.setPen(QPen(QColor(0x8D, 0x6E, 0x63), 3));
    p.setBrush(QColor(0xFF, 0xF8, 0xE7));
    p.drawEllipse(c, 46, 46);
    p.setPen(QPen(QColor(0xBC, 0xAA, 0xA4), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 38, 38);
    static const QStringList order = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // A point that matches no name in order lights nothing, and all eight rays are then drawn in
    // the first pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 8; ++i) {
            const bool lit = order[i] == point;
            if ((pass == 1) != lit)
                continue;  // the chosen point is drawn last, on top
            const bool major = i % 2 == 0;
            const qreal a = qDegreesToRadians(i * 45.0);
            const QPointF dir(std::sin(a), -std::cos(a)), side(-dir.y(), dir.x());
            // The lit ray reaches 44 units, the major N, E, S and W rays 36 and the minor rays 24.
            // Width is half the base of each ray.
            const qreal length = lit ? 44 : (major ? 36 : 24);
            const qreal width = major ? 9 : 6;
            const QPainterPath ray = polygonPath({c + dir * length, c + side * width, c - side * width});
            p.setPen(QPen(lit ? QColor(0x9E, 0x1B, 0x1B) : QColor(0x60, 0x60, 0x70), 1.0));
            p.setBrush(lit ? QColor(0xE5, 0x39, 0x35) : (major ? QColor(0xB0, 0xB8, 0xC4) : QColor(0xD0, 0xD5, 0xDC)));
            p.drawPath(ray);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c, 3, 3);
    // North is marked as on every map, so the rose can be read.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(ink);
    // The N label sits at y 2, just inside the top of the rim at radius 46.
    p.drawText(centredBox(QPointF(50, 2), 14, 10), Qt::AlignCenter, QStringLiteral("N"));
    p.restore();
}

}  // namespace rz::assets
