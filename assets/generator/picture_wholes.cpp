/*
 * Paints whole subjects, a car, a human body, a head and a house, with one named part to be picked
 * out. Each painter saves the painter, lays its design out through fitDesign and builds a
 * Highlighter from the requested part name. Every named region goes through that Highlighter's
 * fill or stroke under its part name; unnamed details are drawn on the painter directly. ring(3)
 * is called after all parts, just before restore. Paint order is stacking order, so each part
 * covers those handed over before it.
 */
#include "picture.h"
#include "picture_drawing.h"

namespace rz::assets {

using namespace drawing;

// ---------------------------------------------------------------------------------------------
// Wholes with a highlighted part

void paintCar(QPainter& p, const QString& part, const QRectF& stage)
{
    p.save();
    // Car coordinates lie in a 100 by 72 design box, wider than tall.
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
    // The engine appears only when it is the lit part, under a bonnet drawn lifted; otherwise
    // nothing of it is painted.
    if (h.lit("engine")) {
        // The bonnet lifted to show the engine block.
        p.setPen(QPen(ink, 1.1));
        p.setBrush(paint.lighter(112));
        p.drawPath(polygonPath({{76, 31}, {78, 16}, {86, 18}, {90, 33}}));
        h.fill("engine", roundedRect(QRectF(78, 26, 12, 8), 1), QColor(0x78, 0x90, 0x9C));
        // Three small blocks along the top of the engine, 3.8 units apart, are handed over under
        // the same engine name.
        for (int i = 0; i < 3; ++i)
            h.fill("engine", roundedRect(QRectF(79 + i * 3.8, 22.5, 3, 4), 0.5), QColor(0x90, 0xA4, 0xAE));
    }
    h.fill("headlight", ellipsePath(QPointF(92.5, 40.5), 2.2, 2.6), QColor(0xFF, 0xF5, 0x9D));
    // A small rear lamp at the back corner, drawn directly, so it is not a named part.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x8A, 0x65));
    p.drawRect(QRectF(6, 39, 2, 4));
    // Front and rear bumpers share one name, so both belong to the same part.
    h.fill("bumper", roundedRect(QRectF(88, 47, 8, 5), 2), metal);
    h.fill("bumper", roundedRect(QRectF(4, 47, 8, 5), 2), metal);
    for (qreal x : {23.0, 76.0}) {
        h.fill("wheel", ellipsePath(QPointF(x, 52), 10, 10), QColor(0x26, 0x32, 0x38));
        p.setPen(QPen(ink, 0.8));
        // The hub takes a lighter highlight colour while the wheel is the lit part, and plain
        // metal otherwise.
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
    // The finger case draws its own hand and returns early, so it must restore the painter before
    // returning.
    if (part == u"finger") {
        // A finger is too small on a whole body: a big hand instead.
        fitDesign(p, QRectF(0, 0, 100, 100), squareIn(stage, 1.0));
        const QPainterPath palm = roundedRect(QRectF(30, 48, 40, 40), 12);
        // Three finger positions plus a thumb are all handed over as "other". The palm is drawn
        // over their bases, and the chosen finger comes last over the palm.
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
    // Seen from behind, the torso is handed over as "back". Chest, belly, navel and face are
    // skipped, and the hair covers the whole head.
    const bool fromBehind = part == u"back";
    groundShadow(p, QPointF(50, 97), 44, 4);
    // Legs, knees and feet.
    for (int s : {-1, 1}) {
        const qreal x = 50 + s * 6.5;
        h.fill("leg", roundedRect(QRectF(x - 4.5, 60, 9, 32), 3), trousers);
        // A knee is an outline over the leg. It has a transparent fill and pen unless the knee is
        // the lit part, so it shows only when asked for. Elbows, chest, belly and shoulders below
        // work the same way.
        h.fill("knee", ellipsePath(QPointF(x, 76), 4.2, 3.6), h.lit("knee") ? trousers : QColor(0, 0, 0, 0),
               h.lit("knee") ? ink : QColor(0, 0, 0, 0));
        h.fill("foot", ellipsePath(QPointF(x + s * 2.5, 94), 6.5, 3.5), shoes);
    }
    // Arms with elbows and hands.
    for (int s : {-1, 1}) {
        // Each arm is one stroke from shoulder to elbow to hand, so the elbow and hand markers sit
        // on its bends.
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
        // drawArc takes sixteenths of a degree: it starts at 200 degrees and spans 140, the lower
        // part of the ellipse, a smile.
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
    // The neck and ears are handed over before the face, so the face covers their inner edges.
    h.fill("neck", roundedRect(QRectF(40, 78, 20, 22), 4), skin);
    for (int s : {-1, 1})
        h.fill("ear", ellipsePath(QPointF(50 + s * 29, 50), 6, 9), skin.darker(104));
    h.fill("face", ellipsePath(QPointF(50, 50), 28, 34), skin);
    // Forehead and chin are transparent in fill and pen unless lit, like the body's knees.
    h.fill("forehead", roundedRect(QRectF(33, 24, 34, 13), 6), h.lit("forehead") ? skin : QColor(0, 0, 0, 0),
           h.lit("forehead") ? ink : QColor(0, 0, 0, 0));
    h.fill("chin", ellipsePath(QPointF(50, 80), 9, 4.5), h.lit("chin") ? skin : QColor(0, 0, 0, 0),
           h.lit("chin") ? ink : QColor(0, 0, 0, 0));
    // The cheeks are translucent pink with a transparent pen, so they blush without an outline.
    for (int s : {-1, 1})
        h.fill("cheek", ellipsePath(QPointF(50 + s * 16, 60), 6, 4.5), QColor(0xFF, 0x9E, 0x9E, 150),
               QColor(0, 0, 0, 0), 0.1);
    // The hair comes after the face so it covers its top. Its lower edge dips at the middle and at
    // each temple to frame the forehead.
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
        // The white of each eye is a named part; the iris on it is drawn directly.
        h.fill("eye", ellipsePath(QPointF(50 + s * 13, 46), 5.5, 4), Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x42, 0x2B, 0x1F));
        p.drawEllipse(QPointF(50 + s * 13, 46), 2.4, 2.6);
    }
    h.fill("nose", linePath({{50, 48}, {46, 60}, {50, 62}, {54, 60}, {50, 48}}), skin.darker(112));
    QPainterPath mouth;
    // A curve closed by a straight line makes a half-moon mouth; the teeth are then laid along its
    // top edge.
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
    // House coordinates lie in a 100 by 72 design box. The garden strip along the bottom is laid
    // first as the ground.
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
    // The garage's wall and its door share the garage name; the four lines on the door are drawn
    // directly.
    h.fill("garage", roundedRect(QRectF(6, 34, 22, 27), 0.5), wall.darker(106));
    h.fill("garage", roundedRect(QRectF(9, 41, 16, 20), 0.5), QColor(0xCF, 0xD8, 0xDC));
    for (int i = 1; i < 5; ++i) {
        p.setPen(QPen(QColor(0x90, 0xA4, 0xAE), 0.5));
        p.drawLine(QPointF(9, 41 + i * 4), QPointF(25, 41 + i * 4));
    }
    // The roof comes before the wall, so the wall's top edge covers the roof's base.
    h.fill("roof", polygonPath({{26, 28}, {52, 8}, {78, 28}}), roof);
    h.fill("wall", QPainterPath(roundedRect(QRectF(30, 28, 44, 33), 0.5)), wall);
    h.fill("door", roundedRect(QRectF(47, 44, 10, 17), 1), wood);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(55, 53), 0.9, 0.9);
    // Two ground-floor windows, each split by a white vertical line drawn directly.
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
    // The balcony fill is translucent so the middle window shows through. Its five bars divide the
    // 16-unit rail into six equal gaps of about 2.67.
    h.fill("balcony", rail, QColor(0x78, 0x90, 0x9C, 90), QColor(0x37, 0x47, 0x4F), 0.9);
    for (int i = 1; i < 6; ++i) {
        p.setPen(QPen(QColor(0x37, 0x47, 0x4F), 0.6));
        p.drawLine(QPointF(44 + i * 2.67, 37), QPointF(44 + i * 2.67, 42));
    }
    // Two steps, the lower one wider and darker, sit below the door.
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

}  // namespace rz::assets
