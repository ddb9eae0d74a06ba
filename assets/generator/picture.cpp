#include "picture.h"

#include <QDate>
#include <QFont>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <functional>

namespace rz::assets {

namespace {

const QColor highlightFill(0xFF, 0xD4, 0x00);
const QColor highlightRing(0xE5, 0x39, 0x35);
const QColor ink(0x3A, 0x3A, 0x48);

// Maps a design space onto the stage, keeping proportions, centred.
void fitDesign(QPainter& p, const QRectF& design, const QRectF& stage)
{
    const qreal scale = std::min(stage.width() / design.width(), stage.height() / design.height());
    const QPointF offset(stage.center().x() - design.center().x() * scale,
                         stage.center().y() - design.center().y() * scale);
    p.translate(offset);
    p.scale(scale, scale);
}

QRectF centredBox(const QPointF& centre, qreal w, qreal h)
{
    return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

QRectF squareIn(const QRectF& r, qreal fraction = 1.0)
{
    const qreal side = std::min(r.width(), r.height()) * fraction;
    return centredBox(r.center(), side, side);
}

void groundShadow(QPainter& p, const QPointF& centre, qreal width, qreal height)
{
    QRadialGradient g(centre, width / 2);
    g.setColorAt(0, QColor(0, 0, 0, 55));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(centre);
    p.scale(1.0, height / width);
    p.drawEllipse(QPointF(0, 0), width / 2, width / 2);
    p.restore();
}

QColor outlineOf(const QColor& c)
{
    if (c.lightness() < 40)
        return QColor(0x55, 0x55, 0x55);
    return c.darker(150);
}

// Remembers which drawn part to highlight and where it lies.
class Highlighter {
public:
    Highlighter(QPainter& p, QString part) : m_p(p), m_part(std::move(part)) {}

    void fill(const QString& name, const QPainterPath& path, const QColor& normal, const QColor& line = ink,
              qreal lineWidth = 1.2)
    {
        const bool lit = name == m_part;
        m_p.setPen(QPen(lit ? highlightRing : line, lit ? lineWidth + 0.8 : lineWidth, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
        m_p.setBrush(lit ? highlightFill : normal);
        m_p.drawPath(path);
        if (lit)
            mark(name, path.boundingRect());
    }

    void stroke(const QString& name, const QPainterPath& path, const QColor& normal, qreal width)
    {
        const bool lit = name == m_part;
        if (lit) {
            m_p.setPen(QPen(highlightRing, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawPath(path);
            mark(name, path.boundingRect());
        }
        m_p.setPen(QPen(lit ? highlightFill : normal, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPath(path);
    }

    // Touching pieces of a part share one ring; apart pieces (two ears) get one each.
    void mark(const QString& name, const QRectF& area)
    {
        if (name != m_part)
            return;
        for (QRectF& r : m_areas)
            if (r.adjusted(-2, -2, 2, 2).intersects(area)) {
                r = r.united(area);
                return;
            }
        m_areas << area;
    }

    bool lit(const QString& name) const { return name == m_part; }

    // A ring around the highlighted part so that even a small part stands out.
    void ring(qreal margin = 4.0)
    {
        for (const QRectF& area : std::as_const(m_areas))
            ringAround(area, margin);
    }

private:
    void ringAround(const QRectF& area, qreal margin)
    {
        const QRectF r = area.adjusted(-margin, -margin, margin, margin);
        const qreal side = std::max({r.width(), r.height(), 12.0});
        const QRectF circle = centredBox(r.center(), std::max(r.width(), side * 0.6), std::max(r.height(), side * 0.6));
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(QColor(255, 255, 255, 220), 4.0));
        m_p.drawEllipse(circle);
        m_p.setPen(QPen(highlightRing, 2.2, Qt::DashLine, Qt::RoundCap));
        m_p.drawEllipse(circle);
    }

    QPainter& m_p;
    QString m_part;
    QList<QRectF> m_areas;
};

QPainterPath roundedRect(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath ellipsePath(const QPointF& c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath linePath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

QPainterPath regularPolygon(const QPointF& c, qreal radius, int corners, qreal startDegrees)
{
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        poly << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points)
{
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 180.0 * i / points);
        const qreal r = (i % 2) ? inner : outer;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(const QRectF& r)
{
    QPainterPath path;
    const qreal w = r.width(), h = r.height(), x = r.left(), y = r.top();
    path.moveTo(x + w / 2, y + h);
    path.cubicTo(x - w * 0.05, y + h * 0.55, x + w * 0.02, y - h * 0.05, x + w / 2, y + h * 0.25);
    path.cubicTo(x + w * 0.98, y - h * 0.05, x + w * 1.05, y + h * 0.55, x + w / 2, y + h);
    path.closeSubpath();
    return path;
}

// A closed smooth curve through points (Catmull-Rom turned into Bezier pieces).
QPainterPath smoothClosed(const QList<QPointF>& pts)
{
    QPainterPath path;
    const qsizetype n = pts.size();
    path.moveTo(pts[0]);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i - 1 + n) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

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
            return pastels[std::clamp(recipe.number, 0, 8)];
    }
}

void PictureRenderer::paintBackground(QPainter& p, const QRectF& canvas, const QColor& colour)
{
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
// Simple drawn subjects

void paintSwatch(QPainter& p, const QColor& colour, const QRectF& stage, int seed)
{
    const QRectF box = squareIn(stage, 0.92);
    const QPointF c = box.center();
    const qreal r = box.width() * 0.36;
    QList<QPointF> pts;
    const int n = 16;
    for (int i = 0; i < n; ++i) {
        const qreal a = 2 * M_PI * i / n;
        const qreal wobble =
            1.0 + 0.10 * std::sin(3 * a + seed) + 0.07 * std::cos(5 * a + seed * 0.7) + ((i % 4 == 1) ? 0.14 : 0.0);
        pts << QPointF(c.x() + r * 1.25 * wobble * std::cos(a), c.y() + r * wobble * std::sin(a));
    }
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
    p.setBrush(QColor(255, 255, 255, colour.lightness() > 200 ? 140 : 70));
    p.drawEllipse(QPointF(c.x() - r * 0.45, c.y() - r * 0.42), r * 0.30, r * 0.16);
}

void paintShape(QPainter& p, const QString& shape, const QColor& colour, const QRectF& stage)
{
    p.save();
    fitDesign(p, QRectF(0, 0, 100, 72), stage);
    const QPointF c(50, 36);
    const QColor line = outlineOf(colour);
    p.setPen(QPen(line, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    groundShadow(p, QPointF(50, 68), 60, 6);
    QPainterPath path;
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
        path = path.simplified();
    } else if (shape == u"crescent") {
        QPainterPath full = ellipsePath(c, 31, 31);
        QPainterPath bite = ellipsePath(QPointF(64, 30), 26, 26);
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
        const QPointF a(28, 24), b(62, 24), d(28, 66), e(62, 66), off(16, -14);
        p.setBrush(colour);
        p.drawPath(polygonPath({a, b, e, d}));
        p.setBrush(light);
        p.drawPath(polygonPath({a, a + off, b + off, b}));
        p.setBrush(dark);
        p.drawPath(polygonPath({b, b + off, e + off, e}));
    } else if (shape == u"sphere") {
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
        body.arcTo(QRectF(26, 50, 48, 16), 180, 180);
        body.lineTo(74, 14);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(light);
        p.drawEllipse(QRectF(26, 6, 48, 16));
    } else if (shape == u"pyramid") {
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
    const int lead = digits.isEmpty() ? 0 : digits[0].digitValue();
    const QColor colour = colours[std::clamp(lead, 0, 9)];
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
    for (int h = 1; h <= 12; ++h) {
        const qreal a = qDegreesToRadians(h * 30.0);
        const QPointF at(c.x() + 29 * std::sin(a), c.y() - 29 * std::cos(a));
        p.drawText(centredBox(at, 14, 12), Qt::AlignCenter, QString::number(h));
    }
    const qreal minuteAngle = time.minute() * 6.0;
    const qreal hourAngle = (time.hour() % 12) * 30.0 + time.minute() * 0.5;
    auto hand = [&](qreal degrees, qreal length, qreal width, const QColor& colour) {
        const qreal a = qDegreesToRadians(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, QPointF(c.x() + length * std::sin(a), c.y() - length * std::cos(a)));
    };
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
        headAngle = angles.value(direction, 0);
        const qreal a = qDegreesToRadians(headAngle);
        const QPointF dir(std::sin(a), -std::cos(a));
        const QPointF c(50, 50);
        shaft = linePath({c - dir * 38, c + dir * 18});
        tip = c + dir * 40;
    }
    // Outline first, then the body, so the arrow reads on any background.
    const qreal a = qDegreesToRadians(headAngle);
    const QPointF dir(std::sin(a), -std::cos(a)), side(-dir.y(), dir.x());
    const QPainterPath head = polygonPath({tip, tip - dir * 26 + side * 20, tip - dir * 26 - side * 20});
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
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 8; ++i) {
            const bool lit = order[i] == point;
            if ((pass == 1) != lit)
                continue;  // the chosen point is drawn last, on top
            const bool major = i % 2 == 0;
            const qreal a = qDegreesToRadians(i * 45.0);
            const QPointF dir(std::sin(a), -std::cos(a)), side(-dir.y(), dir.x());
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
    p.drawText(centredBox(QPointF(50, 2), 14, 10), Qt::AlignCenter, QStringLiteral("N"));
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Wholes with a highlighted part

void paintCar(QPainter& p, const QString& part, const QRectF& stage)
{
    p.save();
    fitDesign(p, QRectF(0, 0, 100, 72), stage);
    Highlighter h(p, part);
    const QColor paint(0xE5, 0x39, 0x35), glass(0xB3, 0xE5, 0xFC), metal(0xB0, 0xBE, 0xC5);
    groundShadow(p, QPointF(50, 64), 96, 6);
    // Body and cabin.
    QPainterPath body;
    body.moveTo(6, 52);
    body.lineTo(6, 38);
    body.quadTo(6, 33, 12, 32);
    body.lineTo(28, 31);
    body.lineTo(38, 16);
    body.quadTo(40, 14, 44, 14);
    body.lineTo(64, 14);
    body.quadTo(67, 14, 69, 17);
    body.lineTo(78, 31);
    body.lineTo(90, 33);
    body.quadTo(95, 34, 95, 40);
    body.lineTo(95, 52);
    body.closeSubpath();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(paint);
    p.drawPath(body);
    h.fill("roof", linePath({{40, 14.5}, {67, 14.5}, {68, 17}, {39, 17}}), paint.darker(115));
    h.fill("boot", polygonPath({{6.5, 38}, {9, 33}, {28, 31.5}, {27, 38}}), paint.lighter(112));
    h.fill("bonnet", polygonPath({{77, 31.5}, {90, 33.5}, {94.5, 38}, {76, 38}}), paint.lighter(112));
    // Windows: the windscreen slopes at the front; the rear side window sits behind the door.
    h.fill("windscreen", polygonPath({{66, 17}, {76, 31}, {68, 31}, {63, 17}}), glass);
    h.fill("window", polygonPath({{40, 17.5}, {49, 17.5}, {49, 30.5}, {31, 30.5}}), glass);
    // Through the side glass: the seat and the steering wheel.
    p.setPen(QPen(ink, 1.1));
    p.setBrush(glass.lighter(105));
    p.drawPath(polygonPath({{50.5, 17.5}, {62.5, 17.5}, {62.5, 30.5}, {50.5, 30.5}}));
    h.fill("seat", roundedRect(QRectF(51, 20, 5, 11), 1.5), QColor(0x6D, 0x4C, 0x41));
    h.stroke("steering-wheel", ellipsePath(QPointF(60.5, 25), 1.3, 4.2), QColor(0x37, 0x47, 0x4F), 1.4);
    h.fill("door", roundedRect(QRectF(49.5, 31.5, 14, 19), 1.5), paint);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 35), QPointF(55.5, 35));
    h.fill("mirror", polygonPath({{64, 27}, {68, 26}, {68.5, 30}, {64.5, 30.5}}), paint.darker(120));
    if (h.lit("engine")) {
        // The bonnet lifted to show the engine block.
        p.setPen(QPen(ink, 1.1));
        p.setBrush(paint.lighter(112));
        p.drawPath(polygonPath({{76, 31}, {78, 16}, {86, 18}, {90, 33}}));
        h.fill("engine", roundedRect(QRectF(78, 26, 12, 8), 1), QColor(0x78, 0x90, 0x9C));
        for (int i = 0; i < 3; ++i)
            h.fill("engine", roundedRect(QRectF(79 + i * 3.8, 22.5, 3, 4), 0.5), QColor(0x90, 0xA4, 0xAE));
    }
    h.fill("headlight", ellipsePath(QPointF(92.5, 40.5), 2.2, 2.6), QColor(0xFF, 0xF5, 0x9D));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x8A, 0x65));
    p.drawRect(QRectF(6, 39, 2, 4));
    h.fill("bumper", roundedRect(QRectF(88, 47, 8, 5), 2), metal);
    h.fill("bumper", roundedRect(QRectF(4, 47, 8, 5), 2), metal);
    for (qreal x : {23.0, 76.0}) {
        h.fill("wheel", ellipsePath(QPointF(x, 52), 10, 10), QColor(0x26, 0x32, 0x38));
        p.setPen(QPen(ink, 0.8));
        p.setBrush(h.lit("wheel") ? highlightFill.lighter(110) : metal);
        p.drawEllipse(QPointF(x, 52), 4.5, 4.5);
    }
    h.ring(3);
    p.restore();
}

void paintBody(QPainter& p, const QString& part, const QRectF& stage)
{
    p.save();
    Highlighter h(p, part);
    const QColor skin(0xFF, 0xD1, 0xA8), shirt(0x42, 0xA5, 0xF5), trousers(0x3F, 0x51, 0xB5), shoes(0x5D, 0x40, 0x37),
        hair(0x6D, 0x4C, 0x41);
    if (part == u"finger") {
        // A finger is too small on a whole body: a big hand instead.
        fitDesign(p, QRectF(0, 0, 100, 100), squareIn(stage, 1.0));
        const QPainterPath palm = roundedRect(QRectF(30, 48, 40, 40), 12);
        const qreal others[3][2] = {{33, 20}, {53, 12}, {63, 22}};
        for (const auto& f : others)
            h.fill("other", roundedRect(QRectF(f[0], f[1], 9, 56 - f[1]), 4.5), skin);
        h.fill("other", roundedRect(QRectF(14, 54, 26, 10), 5), skin);
        p.setPen(QPen(ink, 1.2));
        p.setBrush(skin);
        p.drawPath(palm);
        h.fill("finger", roundedRect(QRectF(43, 8, 9, 48), 4.5), skin);
        h.ring(3);
        p.restore();
        return;
    }
    fitDesign(p, QRectF(0, 0, 100, 100), squareIn(stage, 1.0));
    const bool fromBehind = part == u"back";
    groundShadow(p, QPointF(50, 97), 44, 4);
    // Legs, knees and feet.
    for (int s : {-1, 1}) {
        const qreal x = 50 + s * 6.5;
        h.fill("leg", roundedRect(QRectF(x - 4.5, 60, 9, 32), 3), trousers);
        h.fill("knee", ellipsePath(QPointF(x, 76), 4.2, 3.6), h.lit("knee") ? trousers : QColor(0, 0, 0, 0),
               h.lit("knee") ? ink : QColor(0, 0, 0, 0));
        h.fill("foot", ellipsePath(QPointF(x + s * 2.5, 94), 6.5, 3.5), shoes);
    }
    // Arms with elbows and hands.
    for (int s : {-1, 1}) {
        QPainterPath arm;
        arm.moveTo(50 + s * 14, 34);
        arm.lineTo(50 + s * 22, 48);
        arm.lineTo(50 + s * 24, 60);
        h.stroke("arm", arm, shirt.darker(105), 7);
        h.fill("elbow", ellipsePath(QPointF(50 + s * 22, 48), 3.4, 3.4), h.lit("elbow") ? shirt : QColor(0, 0, 0, 0),
               h.lit("elbow") ? ink : QColor(0, 0, 0, 0));
        h.fill("hand", ellipsePath(QPointF(50 + s * 24.5, 64), 4.2, 4.8), skin);
    }
    // Torso: chest above, belly below; from behind the whole of it is the back.
    h.fill("neck", roundedRect(QRectF(46.5, 24, 7, 8), 2), skin);
    const QPainterPath torso = roundedRect(QRectF(36, 30, 28, 32), 6);
    h.fill(fromBehind ? QStringLiteral("back") : QStringLiteral("torso"), torso, shirt);
    if (!fromBehind) {
        h.fill("chest", roundedRect(QRectF(38, 32, 24, 13), 5), h.lit("chest") ? shirt : QColor(0, 0, 0, 0),
               h.lit("chest") ? ink : QColor(0, 0, 0, 0));
        h.fill("belly", ellipsePath(QPointF(50, 53), 10, 7), h.lit("belly") ? shirt : QColor(0, 0, 0, 0),
               h.lit("belly") ? ink : QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(50, 54), 0.9, 0.9);
    }
    for (int s : {-1, 1})
        h.fill("shoulder", ellipsePath(QPointF(50 + s * 13, 33), 5, 4), h.lit("shoulder") ? shirt : QColor(0, 0, 0, 0),
               h.lit("shoulder") ? ink : QColor(0, 0, 0, 0));
    // Head.
    h.fill("head", ellipsePath(QPointF(50, 15), 10, 11), skin);
    p.setPen(QPen(ink, 1.2));
    p.setBrush(hair);
    QPainterPath hairPath;
    if (fromBehind) {
        hairPath.addEllipse(QPointF(50, 14), 10.2, 10.5);
    } else {
        hairPath.moveTo(40, 14);
        hairPath.quadTo(40, 3, 50, 3.5);
        hairPath.quadTo(60, 3, 60, 14);
        hairPath.quadTo(55, 8, 45, 9);
        hairPath.closeSubpath();
    }
    p.drawPath(hairPath);
    if (!fromBehind) {
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(46, 15), 1.2, 1.4);
        p.drawEllipse(QPointF(54, 15), 1.2, 1.4);
        p.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(45.5, 16, 9, 6), 200 * 16, 140 * 16);
    }
    h.ring(3);
    p.restore();
}

void paintHead(QPainter& p, const QString& part, const QRectF& stage)
{
    p.save();
    fitDesign(p, QRectF(0, 0, 100, 100), squareIn(stage, 1.0));
    Highlighter h(p, part);
    const QColor skin(0xFF, 0xD1, 0xA8), hair(0x8D, 0x5A, 0x3B), lips(0xE5, 0x73, 0x73);
    h.fill("neck", roundedRect(QRectF(40, 78, 20, 22), 4), skin);
    for (int s : {-1, 1})
        h.fill("ear", ellipsePath(QPointF(50 + s * 29, 50), 6, 9), skin.darker(104));
    h.fill("face", ellipsePath(QPointF(50, 50), 28, 34), skin);
    h.fill("forehead", roundedRect(QRectF(33, 24, 34, 13), 6), h.lit("forehead") ? skin : QColor(0, 0, 0, 0),
           h.lit("forehead") ? ink : QColor(0, 0, 0, 0));
    h.fill("chin", ellipsePath(QPointF(50, 80), 9, 4.5), h.lit("chin") ? skin : QColor(0, 0, 0, 0),
           h.lit("chin") ? ink : QColor(0, 0, 0, 0));
    for (int s : {-1, 1})
        h.fill("cheek", ellipsePath(QPointF(50 + s * 16, 60), 6, 4.5), QColor(0xFF, 0x9E, 0x9E, 150),
               QColor(0, 0, 0, 0), 0.1);
    QPainterPath hairPath;
    hairPath.moveTo(21, 52);
    hairPath.quadTo(16, 12, 50, 10);
    hairPath.quadTo(84, 12, 79, 52);
    hairPath.quadTo(76, 30, 62, 24);
    hairPath.quadTo(45, 30, 30, 24);
    hairPath.quadTo(24, 32, 21, 52);
    hairPath.closeSubpath();
    h.fill("hair", hairPath, hair);
    for (int s : {-1, 1}) {
        h.stroke("eyebrow", linePath({{50.0 + s * 7, 38}, {50.0 + s * 13, 36.5}, {50.0 + s * 19, 38}}),
                 hair.darker(130), 2.2);
        h.fill("eye", ellipsePath(QPointF(50 + s * 13, 46), 5.5, 4), Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x42, 0x2B, 0x1F));
        p.drawEllipse(QPointF(50 + s * 13, 46), 2.4, 2.6);
    }
    h.fill("nose", linePath({{50, 48}, {46, 60}, {50, 62}, {54, 60}, {50, 48}}), skin.darker(112));
    QPainterPath mouth;
    mouth.moveTo(39, 67);
    mouth.quadTo(50, 79, 61, 67);
    mouth.closeSubpath();
    h.fill("mouth", mouth, lips.darker(120));
    h.fill("teeth", polygonPath({{41, 67.5}, {59, 67.5}, {57, 71}, {43, 71}}), Qt::white, QColor(0xBB, 0xBB, 0xBB),
           0.6);
    h.ring(3);
    p.restore();
}

void paintHouse(QPainter& p, const QString& part, const QRectF& stage)
{
    p.save();
    fitDesign(p, QRectF(0, 0, 100, 72), stage);
    Highlighter h(p, part);
    const QColor wall(0xFF, 0xE0, 0xB2), roof(0xD8, 0x4A, 0x3A), wood(0x8D, 0x5A, 0x3B), glass(0xB3, 0xE5, 0xFC),
        grass(0x7C, 0xCB, 0x5E);
    h.fill("garden", roundedRect(QRectF(0, 60, 100, 12), 2), grass, grass.darker(130), 0.6);
    // Flowers and a bush belong to the garden.
    for (qreal x : {80.0, 86.0, 92.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0x62, 0x92));
        p.drawEllipse(QPointF(x, 63), 1.8, 1.8);
    }
    h.fill("chimney", QPainterPath(roundedRect(QRectF(62, 6, 8, 16), 0.5)), QColor(0xA1, 0x88, 0x7F));
    h.fill("garage", roundedRect(QRectF(6, 34, 22, 27), 0.5), wall.darker(106));
    h.fill("garage", roundedRect(QRectF(9, 41, 16, 20), 0.5), QColor(0xCF, 0xD8, 0xDC));
    for (int i = 1; i < 5; ++i) {
        p.setPen(QPen(QColor(0x90, 0xA4, 0xAE), 0.5));
        p.drawLine(QPointF(9, 41 + i * 4), QPointF(25, 41 + i * 4));
    }
    h.fill("roof", polygonPath({{26, 28}, {52, 8}, {78, 28}}), roof);
    h.fill("wall", QPainterPath(roundedRect(QRectF(30, 28, 44, 33), 0.5)), wall);
    h.fill("door", roundedRect(QRectF(47, 44, 10, 17), 1), wood);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(55, 53), 0.9, 0.9);
    for (qreal x : {34.0, 62.0}) {
        h.fill("window", roundedRect(QRectF(x, 46, 8, 8), 0.5), glass);
        p.setPen(QPen(Qt::white, 0.8));
        p.drawLine(QPointF(x + 4, 46.5), QPointF(x + 4, 53.5));
    }
    // First floor: a balcony before the middle window.
    h.fill("window", roundedRect(QRectF(47, 31, 10, 8), 0.5), glass);
    h.fill("window", roundedRect(QRectF(34, 32, 8, 7), 0.5), glass);
    h.fill("window", roundedRect(QRectF(62, 32, 8, 7), 0.5), glass);
    QPainterPath rail;
    rail.addRect(QRectF(44, 37, 16, 5));
    h.fill("balcony", rail, QColor(0x78, 0x90, 0x9C, 90), QColor(0x37, 0x47, 0x4F), 0.9);
    for (int i = 1; i < 6; ++i) {
        p.setPen(QPen(QColor(0x37, 0x47, 0x4F), 0.6));
        p.drawLine(QPointF(44 + i * 2.67, 37), QPointF(44 + i * 2.67, 42));
    }
    h.fill("stairs", polygonPath({{45, 61}, {59, 61}, {60, 63}, {44, 63}}), QColor(0xBD, 0xBD, 0xBD));
    h.fill("stairs", polygonPath({{43.5, 63}, {60.5, 63}, {61.5, 65}, {42.5, 65}}), QColor(0xA6, 0xA6, 0xA6));
    // A low fence with a gate at the front of the garden.
    for (qreal x = 66; x <= 98; x += 4)
        h.fill("fence", roundedRect(QRectF(x, 62, 2.2, 8), 0.6), Qt::white, QColor(0x9E, 0x9E, 0x9E), 0.5);
    h.fill("fence", QPainterPath(roundedRect(QRectF(66, 65, 34, 1.6), 0.3)), Qt::white, QColor(0x9E, 0x9E, 0x9E), 0.5);
    h.fill("gate", roundedRect(QRectF(30, 62, 10, 8), 0.6), QColor(0xEC, 0xEF, 0xF1), QColor(0x78, 0x78, 0x78), 0.6);
    h.ring(3);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Emoji compositions

void PictureRenderer::emojiAt(QPainter& p, const EmojiRef& ref, const QRectF& box, bool dim) const
{
    m_library.draw(p, ref, box, dim);
}

void PictureRenderer::paintCount(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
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
    const qreal top = stage.center().y() - bestCell * bestRows / 2;
    int drawn = 0;
    for (int row = 0; row < bestRows; ++row) {
        const int inRow = std::min(cols, k - drawn);
        const qreal left = stage.center().x() - bestCell * inRow / 2;
        for (int col = 0; col < inRow; ++col) {
            const QRectF cell(left + col * bestCell, top + row * bestCell, bestCell, bestCell);
            emojiAt(p, r.emoji[0], squareIn(cell, 0.86));
        }
        drawn += inRow;
    }
}

void PictureRenderer::paintCalendar(QPainter& p, int month, const QRectF& stage) const
{
    static const QColor seasons[4] = {QColor(0x42, 0xA5, 0xF5), QColor(0x66, 0xBB, 0x6A), QColor(0xFF, 0xA7, 0x26),
                                      QColor(0xA1, 0x88, 0x7F)};
    static const char* seasonal[12] = {
        "snowman",    "snowflake",   "tulip",          "cherry blossom", "sunflower",     "sun", "beach with umbrella",
        "watermelon", "fallen leaf", "jack-o-lantern", "maple leaf",     "christmas tree"};
    const int season = (month % 12) / 3;  // Dec-Feb winter, Mar-May spring, ...
    p.save();
    QRectF design(0, 0, 100, 72);
    fitDesign(p, design, stage);
    const QRectF page(22, 6, 56, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(page.translated(1.5, 1.5), 3, 3);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 3, 3);
    QPainterPath header;
    header.setFillRule(Qt::WindingFill);  // the two shapes overlap: fill the overlap, do not cut it out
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
    for (qreal x : {28.0, 72.0}) {
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 3), QPointF(x, 9));
    }
    // Day grid of a real year, weeks starting on Monday as in Italy.
    const QDate first(2025, month, 1);
    const int offset = first.dayOfWeek() - 1;
    font.setBold(false);
    font.setPixelSize(5);
    p.setFont(font);
    const qreal cellW = (page.width() - 4) / 7, cellH = 7.2;
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const int index = offset + d - 1;
        const QRectF cell(page.left() + 2 + (index % 7) * cellW, page.top() + 18 + (index / 7) * cellH, cellW, cellH);
        p.setPen(index % 7 == 6 ? QColor(0xE5, 0x39, 0x35) : ink);
        p.drawText(cell, Qt::AlignCenter, QString::number(d));
    }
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
    const qreal depth = front.height() * 0.28;
    const QPointF off(depth * 0.8, -depth * 0.6);
    p.setPen(QPen(card.darker(160), front.height() * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (open) {
        // Flaps folded back from the rim, so an open box reads as open even with nothing in it.
        const qreal flap = front.height() * 0.34;
        p.setBrush(card.lighter(108));
        p.drawPolygon(QPolygonF({front.topLeft() + off, front.topRight() + off,
                                 front.topRight() + off + QPointF(flap * 0.25, -flap),
                                 front.topLeft() + off + QPointF(-flap * 0.25, -flap)}));
        p.drawPolygon(
            QPolygonF({front.topLeft(), front.topLeft() + off, front.topLeft() + off + QPointF(-flap, -flap * 0.2),
                       front.topLeft() + QPointF(-flap, flap * 0.1)}));
    }
    p.setBrush(open ? card.darker(135) : card.lighter(115));
    p.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + off, front.topRight() + off, front.topRight()}));
    p.setBrush(card.darker(118));
    p.drawPolygon(
        QPolygonF({front.topRight(), front.topRight() + off, front.bottomRight() + off, front.bottomRight()}));
    p.setBrush(card);
    p.drawRect(front);
    if (open)
        paintFrontFlap(p, front);
}

// The emoji facing the other way, for a thing that moves away from where it was.
void mirrored(QPainter& p, const QRectF& box, const std::function<void(const QRectF&)>& draw)
{
    p.save();
    p.translate(box.center().x(), 0);
    p.scale(-1, 1);
    p.translate(-box.center().x(), 0);
    draw(box);
    p.restore();
}

}  // namespace

void PictureRenderer::paintPlace(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    const EmojiRef& thing = r.emoji[0];
    const qreal H = stage.height(), W = stage.width();
    const qreal floor = stage.bottom() - H * 0.04;
    const QPointF c = stage.center();
    const QString& rel = r.keyword;
    groundShadow(p, QPointF(c.x(), floor), W * 0.9, H * 0.08);
    if (rel == u"on") {
        const QRectF box = centredBox(QPointF(c.x() - H * 0.06, floor - H * 0.2), H * 0.6, H * 0.4);
        paintBox(p, box, false);
        emojiAt(p, thing, QRectF(box.center().x() - H * 0.2, box.top() - H * 0.5, H * 0.5, H * 0.5));
    } else if (rel == u"above") {
        const QRectF box = centredBox(QPointF(c.x() - H * 0.06, floor - H * 0.17), H * 0.56, H * 0.34);
        paintBox(p, box, false);
        groundShadow(p, QPointF(box.center().x() + H * 0.05, box.top() - H * 0.06), H * 0.35, H * 0.06);
        emojiAt(p, thing, QRectF(box.center().x() - H * 0.15, stage.top(), H * 0.4, H * 0.4));
    } else if (rel == u"under") {
        // A box on legs, like a little table, so there is room beneath it.
        const QRectF box = centredBox(QPointF(c.x() - H * 0.04, stage.top() + H * 0.2), H * 0.9, H * 0.22);
        p.setPen(QPen(QColor(0x8D, 0x6E, 0x63).darker(140), H * 0.012));
        p.setBrush(QColor(0xA1, 0x88, 0x7F));
        for (qreal x : {box.left() + H * 0.04, box.right() - H * 0.1})
            p.drawRect(QRectF(x, box.bottom(), H * 0.06, floor - box.bottom()));
        paintBox(p, box, false);
        emojiAt(p, thing, centredBox(QPointF(box.center().x(), floor - H * 0.22), H * 0.42, H * 0.42));
    } else if (rel == u"in") {
        const QRectF box = centredBox(QPointF(c.x() - H * 0.04, floor - H * 0.2), H * 0.7, H * 0.4);
        paintBox(p, box, true);
        emojiAt(p, thing, QRectF(box.center().x() - H * 0.22 + H * 0.06, box.top() - H * 0.36, H * 0.46, H * 0.46));
        // The front wall covers the lower part of the object: it is inside.
        const QColor card(0xD9, 0xA0, 0x66);
        p.setPen(QPen(card.darker(160), box.height() * 0.03));
        p.setBrush(card);
        p.drawRect(box);
        paintFrontFlap(p, box);
    } else if (rel == u"beside" || rel == u"next-to") {
        const QRectF box = QRectF(c.x() - H * 0.62, floor - H * 0.46, H * 0.6, H * 0.46);
        paintBox(p, box, false);
        emojiAt(p, thing, QRectF(c.x() + H * 0.12, floor - H * 0.56, H * 0.56, H * 0.56));
    } else if (rel == u"between") {
        // Sized from the stage's width, so both boxes stay whole in the narrower board picture too.
        const qreal side = std::min(W * 0.25, H * 0.4);
        const qreal depthX = side * 0.28 * 0.8;
        const QRectF left(stage.left() + W * 0.02, floor - side, side, side);
        const QRectF right(stage.right() - W * 0.02 - depthX - side, floor - side, side, side);
        paintBox(p, left, false);
        paintBox(p, right, false);
        const qreal gap = right.left() - (left.right() + depthX);
        const qreal cat = std::min(gap * 0.92, H * 0.52);
        emojiAt(p, thing, QRectF(c.x() - cat / 2 + depthX / 2, floor - cat, cat, cat));
    } else if (rel == u"out") {
        // The open box it was in, and the thing out on the floor, running off with a trail
        // that starts inside the box.
        const QRectF box = QRectF(stage.left() + W * 0.04, floor - H * 0.36, H * 0.56, H * 0.36);
        paintBox(p, box, true);
        const qreal side = H * 0.5;
        const QRectF where(stage.right() - side - W * 0.02, floor - side, side, side);
        const QPointF from(box.center().x() + H * 0.06, box.top() - H * 0.02);
        const QPointF to(where.left() + side * 0.1, where.top() + side * 0.35);
        QPainterPath trail(from);
        trail.cubicTo(from + QPointF(0, -H * 0.5), to + QPointF(-H * 0.2, -H * 0.35), to);
        p.setPen(QPen(QColor(0x5D, 0x40, 0x37), H * 0.022, Qt::DashLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trail);
        mirrored(p, where, [&](const QRectF& r) { emojiAt(p, thing, r); });
    } else if (rel == u"in-front") {
        const QRectF box = centredBox(QPointF(c.x() + H * 0.05, floor - H * 0.34), H * 0.72, H * 0.56);
        paintBox(p, box, false);
        groundShadow(p, QPointF(c.x() - H * 0.05, floor), H * 0.5, H * 0.08);
        emojiAt(p, thing, centredBox(QPointF(c.x() - H * 0.1, floor - H * 0.24), H * 0.48, H * 0.48));
    } else if (rel == u"behind") {
        // Drawn first, then hidden half by the box.
        emojiAt(p, thing, centredBox(QPointF(c.x() + H * 0.14, stage.top() + H * 0.3), H * 0.5, H * 0.5));
        const QRectF box = centredBox(QPointF(c.x() - H * 0.04, floor - H * 0.24), H * 0.78, H * 0.46);
        paintBox(p, box, false);
    }
}

void PictureRenderer::paintBadge(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    const qreal H = stage.height();
    const QRectF main = centredBox(QPointF(stage.center().x() - H * 0.14, stage.center().y()), H * 0.96, H * 0.96);
    groundShadow(p, QPointF(main.center().x(), stage.bottom() - H * 0.02), H * 0.8, H * 0.08);
    emojiAt(p, r.emoji[0], main);
    const qreal side = H * 0.5;
    const QRectF badge(main.right() - side * 0.55, stage.bottom() - side * 1.0, side, side);
    p.setPen(QPen(QColor(0x1E, 0x88, 0xE5), H * 0.025));
    p.setBrush(Qt::white);
    p.drawEllipse(badge);
    emojiAt(p, r.emoji[1], badge.adjusted(side * 0.15, side * 0.15, -side * 0.15, -side * 0.15));
}

void PictureRenderer::paintPair(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    const qreal H = stage.height(), W = stage.width();
    const bool same = r.emoji[0] == r.emoji[1];
    const bool leftMarked = r.keyword == u"left";
    // The same emoji twice means big against small; otherwise two states at the same size.
    const qreal sizes[2] = {same ? H * 0.84 : H * 0.72, same ? H * 0.42 : H * 0.72};
    for (int i = 0; i < 2; ++i) {
        const bool marked = (i == 0) == leftMarked;
        // The ring round the marked one stays whole inside the picture.
        const qreal ring = std::max(sizes[i], H * 0.5) * 1.06;
        const qreal x =
            std::clamp(stage.left() + W * (i == 0 ? 0.27 : 0.75), stage.left() + ring / 2, stage.right() - ring / 2);
        const QPointF centre(x, stage.bottom() - sizes[i] / 2 - H * 0.05);
        const QRectF box = centredBox(centre, sizes[i], sizes[i]);
        groundShadow(p, QPointF(centre.x(), stage.bottom() - H * 0.04), sizes[i] * 0.8, H * 0.06);
        if (marked) {
            p.setPen(QPen(QColor(0x43, 0xA0, 0x47), H * 0.035));
            p.setBrush(QColor(255, 255, 255, 130));
            p.drawEllipse(centredBox(centre, ring, ring));
        }
        p.save();
        if (!marked)
            p.setOpacity(0.6);
        emojiAt(p, r.emoji[i], box);
        p.restore();
        if (marked) {
            const qreal tick = H * 0.26;
            emojiAt(p, EmojiRef{QStringLiteral("check mark button"), false},
                    QRectF(centre.x() + std::max(sizes[i], H * 0.5) * 0.5 - tick * 0.6, stage.top(), tick, tick));
        }
    }
}

void PictureRenderer::paintScene(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    const qreal H = stage.height(), W = stage.width();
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

void PictureRenderer::paintFamily(QPainter& p, const QString& part, const QRectF& stage) const
{
    // A small family tree. The star marks the person the words are seen from: a child for
    // most relatives, the father for "son" and "daughter".
    struct Member {
        const char* part;
        const char* emoji;
        qreal x, y, size;
    };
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
    const bool parentView = part == u"son" || part == u"daughter";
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
            p.drawEllipse(c, side * 0.62, side * 0.62);
        }
        emojiAt(p, EmojiRef{QString::fromLatin1(m.emoji), false}, centredBox(c, side, side), !lit);
        const bool viewpoint = QString::fromLatin1(m.part) == (parentView ? u"father" : u"me");
        if (viewpoint)
            emojiAt(p, EmojiRef{QStringLiteral("glowing star"), false},
                    centredBox(c + QPointF(side * 0.42, -side * 0.42), side * 0.42, side * 0.42));
    }
}

// ---------------------------------------------------------------------------------------------

void PictureRenderer::paintSubject(QPainter& p, const PictureRecipe& r, const QRectF& stage) const
{
    switch (r.verb) {
        case Verb::Emoji: {
            const qreal H = stage.height();
            groundShadow(p, QPointF(stage.center().x(), stage.bottom() - H * 0.02), H * 0.8, H * 0.09);
            emojiAt(p, r.emoji[0], centredBox(stage.center() - QPointF(0, H * 0.02), H * 0.98, H * 0.98));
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
        case Verb::Highlight:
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

QImage PictureRenderer::render(const PictureRecipe& recipe, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const QRectF canvas(QPointF(0, 0), QSizeF(size));
    paintBackground(p, canvas, recipe.background.value_or(defaultBackground(recipe)));
    const qreal margin = size.height() * 0.07;
    paintSubject(p, recipe, canvas.adjusted(margin * 1.3, margin, -margin * 1.3, -margin));
    return image;
}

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
