#include "artwork.h"

#include <QDir>
#include <QFont>
#include <QImageWriter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSvgGenerator>

#include <cmath>

namespace rz::assets {

namespace {

constexpr QSize menuSize(929, 687);

bool save(const QImage& image, const QString& path, const char* format, QString& error, int quality = 92)
{
    QImageWriter writer(path, format);
    if (quality > 0 && QByteArray(format) == "jpg")
        writer.setQuality(quality);
    if (!writer.write(image)) {
        error = QStringLiteral("%1: %2").arg(path, writer.errorString());
        return false;
    }
    return true;
}

// Smooth value noise, the same on every run.
class Noise {
public:
    explicit Noise(quint32 seed, int cells) : m_cells(cells)
    {
        QRandomGenerator random(seed);
        m_values.resize((cells + 1) * (cells + 1));
        for (double& v : m_values)
            v = random.generateDouble();
    }
    double at(double x, double y) const  // x, y in 0..1
    {
        const double fx = x * m_cells, fy = y * m_cells;
        const int ix = std::clamp(int(fx), 0, m_cells - 1), iy = std::clamp(int(fy), 0, m_cells - 1);
        const double tx = smooth(fx - ix), ty = smooth(fy - iy);
        auto v = [&](int a, int b) { return m_values[b * (m_cells + 1) + a]; };
        const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
        const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
        return top + (bottom - top) * ty;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    int m_cells;
    QList<double> m_values;
};

// One random value per pixel of the design size, read between its points at a larger scale:
// the grain of a texture keeps its size in the design, so a sharp copy has the same grain
// as its 1x picture rather than one twice as fine.
class Grain {
public:
    Grain(quint32 seed, QSize size) : m_size(size)
    {
        QRandomGenerator random(seed);
        m_values.resize(qsizetype(size.width()) * size.height());
        for (double& v : m_values)  // row by row, as the 1x picture has always drawn them
            v = random.generateDouble();
    }
    double at(double x, double y) const  // x, y in design pixels; whole numbers hit a value exactly
    {
        x = std::clamp(x, 0.0, m_size.width() - 1.0);
        y = std::clamp(y, 0.0, m_size.height() - 1.0);
        const int ix = int(x), iy = int(y);
        const int ix1 = std::min(ix + 1, m_size.width() - 1), iy1 = std::min(iy + 1, m_size.height() - 1);
        const double tx = x - ix, ty = y - iy;
        auto v = [&](int a, int b) { return m_values[qsizetype(b) * m_size.width() + a]; };
        const double top = v(ix, iy) + (v(ix1, iy) - v(ix, iy)) * tx;
        const double bottom = v(ix, iy1) + (v(ix1, iy1) - v(ix, iy1)) * tx;
        return top + (bottom - top) * ty;
    }

private:
    QSize m_size;
    QList<double> m_values;
};

// A texture of the design size `size`, drawn at `scale` pixels per design pixel.
QImage texture(QSize size, int scale, const QColor& base, double strength, quint32 seed)
{
    QImage image(size * scale, QImage::Format_RGB32);
    const Noise coarse(seed, 6), middle(seed + 1, 18), fine(seed + 2, 60);
    const Grain grain(seed + 3, size);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each pixel's centre in design pixels, so that the pixels of a larger scale lie
        // evenly around the 1x pixel they stand for.
        const double dy = (y + 0.5) / scale - 0.5;
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5) / scale - 0.5;
            const double u = dx / size.width(), v = dy / size.height();
            const double n = 0.5 * coarse.at(u, v) + 0.3 * middle.at(u, v) + 0.2 * fine.at(u, v) - 0.5;
            const double d = strength * (n * 2.0 + (grain.at(dx, dy) - 0.5) * 0.5);
            auto channel = [&](int c) { return std::clamp(int(std::lround(c + d * 255)), 0, 255); };
            row[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    }
    return image;
}

QImage playerColour(const QColor& colour, quint32 seed, int scale)
{
    // Texture that darkens and lightens without leaving the colour.
    QImage image = texture(boardPictureSize, scale, colour, 0.08, seed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QRadialGradient shine(QPointF(60, 40), 150);
    shine.setColorAt(0, QColor(255, 255, 255, 28));
    shine.setColorAt(1, QColor(0, 0, 0, 24));
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(boardPictureSize)), shine);
    return image;
}

void card(QPainter& p, const QImage& picture, const QPointF& centre, qreal width, qreal angle)
{
    const qreal height = width * picture.height() / picture.width();
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF frame(-width / 2 - 6, -height / 2 - 6, width + 12, height + 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(frame.translated(4, 5), 10, 10);
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 10, 10);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(-width / 2, -height / 2, width, height), 7, 7);
    p.setClipPath(clip);
    p.drawImage(QRectF(-width / 2, -height / 2, width, height), picture);
    p.restore();
}

// The recipes of a handful of topic pictures spread over the collection, or of simple emoji
// when no topics are given.
QList<PictureRecipe> sampleRecipes(const QList<TopicRecipes>& topics, int wanted)
{
    QList<PictureRecipe> recipes;
    if (topics.isEmpty()) {
        static const char* fallback[] = {"red apple",   "dog face", "automobile", "house", "sun",   "cat face",
                                         "soccer ball", "pizza",    "bicycle",    "tulip", "books", "guitar"};
        for (int i = 0; i < wanted; ++i) {
            PictureRecipe r;
            r.number = i % 9;
            r.emoji << EmojiRef{QString::fromLatin1(fallback[i % 12]), false};
            recipes << r;
        }
        return recipes;
    }
    // Single emoji make the most inviting title picture; drawn compositions, flags and
    // faces are passed over. Topics are sampled evenly across the whole collection.
    const qsizetype step = std::max<qsizetype>(1, topics.size() / wanted);
    for (qsizetype i = 0; i < topics.size() && recipes.size() < wanted; ++i) {
        // Every step-th topic first, then the ones in between.
        const qsizetype index = (i * step + (i * step) / topics.size()) % topics.size();
        const TopicRecipes& topic = topics[index];
        for (int k = 0; k < 9; ++k) {
            const PictureRecipe& candidate = topic.pictures[(index + k * 4) % 9];
            if (candidate.verb == Verb::Emoji && !candidate.emoji.first().openMoji &&
                !candidate.emoji.first().name.contains(QStringLiteral("face"))) {
                recipes << candidate;
                break;
            }
        }
    }
    for (qsizetype i = 0; !recipes.isEmpty() && recipes.size() < wanted; ++i)
        recipes << recipes[i];
    return recipes;
}

// The menu and the cover are drawn in the 929 x 687 design, scaled to the picture.
const QRectF menuDesign(QPointF(0, 0), QSizeF(menuSize));

QImage menuPicture(const QList<QImage>& pictures, int scale)
{
    QImage image(menuSize * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    QLinearGradient sky(0, 0, 0, menuSize.height());
    sky.setColorAt(0, QColor(0xE8, 0xF4, 0xFD));
    sky.setColorAt(1, QColor(0xFF, 0xF6, 0xE5));
    p.fillRect(menuDesign, sky);
    // A gentle tricolour band along the foot.
    const qreal footTop = 648;
    const QColor green(0x4C, 0xAF, 0x50), white(0xFA, 0xFA, 0xFA), red(0xE5, 0x39, 0x35);
    for (int i = 0; i < 3; ++i) {
        p.fillRect(QRectF(i * menuSize.width() / 3.0, footTop, menuSize.width() / 3.0 + 1, 39),
                   i == 0 ? green : (i == 1 ? white : red));
    }
    // Calm panels where the buttons sit, so their captions stay readable.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(28, 12, 242, 372), 22, 22);
    p.drawRoundedRect(QRectF(700, 12, 194, 372), 22, 22);
    p.drawRoundedRect(QRectF(28, 572, 394, 66), 18, 18);
    // The collage in the open middle and lower right.
    const struct {
        qreal x, y, w, angle;
    } spots[] = {{400, 105, 170, -6}, {580, 120, 150, 5}, {485, 265, 190, 2},  {360, 300, 135, -8},
                 {610, 300, 140, 7},  {330, 470, 150, 5}, {520, 455, 165, -4}, {720, 470, 150, 6},
                 {850, 560, 120, -6}, {640, 590, 130, 3}, {480, 600, 110, -3}};
    int i = 0;
    for (const auto& spot : spots) {
        if (pictures.isEmpty())
            break;
        card(p, pictures[i % pictures.size()], QPointF(spot.x, spot.y), spot.w, spot.angle);
        ++i;
    }
    return image;
}

QImage coverPicture(const QList<QImage>& pictures, int scale)
{
    QImage image(menuSize * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    p.scale(scale, scale);
    const QColor green(0x2E, 0x9E, 0x4F), white(0xFB, 0xFB, 0xF7), red(0xD8, 0x34, 0x30);
    const qreal third = menuSize.width() / 3.0;
    p.fillRect(QRectF(0, 0, third + 1, menuSize.height()), green);
    p.fillRect(QRectF(third, 0, third + 1, menuSize.height()), white);
    p.fillRect(QRectF(2 * third, 0, third + 1, menuSize.height()), red);
    // Soft diagonal stripes give the flag some life.
    p.setPen(QPen(QColor(255, 255, 255, 28), 18));
    for (int x = -menuSize.height(); x < menuSize.width(); x += 48)
        p.drawLine(QPointF(x, menuSize.height()), QPointF(x + menuSize.height(), 0));
    const struct {
        qreal x, y, w, angle;
    } spots[] = {{120, 95, 190, -8},  {330, 80, 170, 6},  {600, 85, 180, -4},  {815, 110, 170, 8}, {110, 330, 160, 5},
                 {820, 340, 170, -6}, {130, 575, 190, 7}, {360, 600, 170, -5}, {590, 605, 180, 4}, {815, 575, 180, -7}};
    int i = 0;
    for (const auto& spot : spots) {
        if (pictures.isEmpty())
            break;
        card(p, pictures[i % pictures.size()], QPointF(spot.x, spot.y), spot.w, spot.angle);
        ++i;
    }
    // The title on a white ribbon across the middle.
    const QRectF ribbon(170, 270, 589, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(ribbon.translated(6, 8), 40, 40);
    p.setBrush(Qt::white);
    p.drawRoundedRect(ribbon, 40, 40);
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(true);
    font.setPixelSize(92);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("Rerozivevo"));
    const QRectF bounds = text.boundingRect();
    const qreal fit = std::min((ribbon.width() - 60) / bounds.width(), (ribbon.height() - 30) / bounds.height());
    p.translate(ribbon.center());
    p.scale(fit, fit);
    p.translate(-bounds.center());
    QLinearGradient fill(bounds.topLeft(), bounds.topRight());
    fill.setColorAt(0, green.darker(110));
    fill.setColorAt(0.5, QColor(0x1E, 0x88, 0xE5));
    fill.setColorAt(1, red);
    p.setPen(QPen(QColor(0x26, 0x32, 0x38), 3));
    p.setBrush(fill);
    p.drawPath(text);
    return image;
}

}  // namespace

const QList<QRect>& coverQuarters()
{
    static const QList<QRect> quarters = {QRect(0, 0, 464, 343), QRect(464, 0, 464, 343), QRect(0, 343, 465, 343),
                                          QRect(463, 342, 464, 343)};
    return quarters;
}

bool makeArtwork(const PictureRenderer& renderer, const QList<TopicRecipes>& topics, const QString& folder,
                 QString& error)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    PictureRecipe question;
    question.number = 4;
    question.emoji << EmojiRef{QStringLiteral("red question mark"), false};
    const QList<PictureRecipe> samples = sampleRecipes(topics, 12);
    for (const int scale : {1, sharpScale}) {
        auto path = [&](const QString& name) { return scaledFileName(dir.filePath(name), scale); };
        // Warm stucco: a sandy plaster with soft trowel marks.
        QImage stucco = texture(boardPictureSize, scale, QColor(0xE2, 0xB9, 0x8B), 0.07, 7);
        if (!save(stucco.convertToFormat(QImage::Format_RGB888), path("santa fe stucco.bmp"), "bmp", error, 0))
            return false;
        // The players' squares: a clear blue and red, but soft, to sit beside the pastel pictures.
        if (!save(playerColour(QColor(0x64, 0xA8, 0xEE), 11, scale), path("blue.jpg"), "jpg", error) ||
            !save(playerColour(QColor(0xEC, 0x70, 0x70), 13, scale), path("red.jpg"), "jpg", error))
            return false;
        if (!save(renderer.render(question, topicPictureSize * scale), path("question_mark.jpg"), "jpg", error))
            return false;
        // The cards' pictures at the scale too: the larger menu shows them at the larger size.
        QList<QImage> pictures;
        for (const PictureRecipe& sample : samples)
            pictures << renderer.render(sample, topicPictureSize * scale);
        if (!save(menuPicture(pictures, scale), path("menu.jpg"), "jpg", error))
            return false;
        QList<QImage> coverSet = pictures.mid(2);
        coverSet << pictures.mid(0, 2);
        const QImage cover = coverPicture(coverSet, scale);
        for (int i = 0; i < 4; ++i) {
            const QRect quarter = coverQuarters()[i];
            if (!save(cover.copy(QRect(quarter.topLeft() * scale, quarter.size() * scale)),
                      path(QStringLiteral("cover%1.jpg").arg(i)), "jpg", error))
                return false;
        }
    }
    // The icon has its own sizes (makeIcons).
    QImage icon(iconDesignSize, iconDesignSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        paintIcon(p);
    }
    return save(icon, dir.filePath("icon.png"), "png", error, 0);
}

void paintIcon(QPainter& p)
{
    p.setRenderHints(QPainter::Antialiasing);
    // The tile: the tricolour in a rounded square. Each band is the tile cut from its left
    // edge on, laid over the band before, rather than a clipped fill: the SVG copy then holds
    // plain shapes, and at small sizes no seam lets the background through between bands.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    const QColor bands[] = {QColor(0x2E, 0x9E, 0x4F), QColor(0xFB, 0xFB, 0xF7), QColor(0xD8, 0x34, 0x30)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QPainterPath rest;
        rest.addRect(QRectF(8 + 80 * i, 0, 256, 256));
        p.setBrush(bands[i]);
        p.drawPath(tile.intersected(rest));
    }
    p.setPen(QPen(QColor(0x26, 0x32, 0x38, 90), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);
    // One solid speech balloon. The icon is shown at 16 and 32 pixels too, so it is a filled
    // shape with a bold rim: thin lines would blur away there.
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(40, 52, 176, 124), 54, 54);
    QPainterPath tail;
    tail.moveTo(78, 160);
    tail.lineTo(62, 214);
    tail.lineTo(124, 168);
    tail.closeSubpath();
    balloon = balloon.united(tail);
    p.setPen(QPen(QColor(0x26, 0x32, 0x38), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFB, 0xFB, 0xF7));
    p.drawPath(balloon);
    // Three dots of speech, big enough to stay dots at 32 pixels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x32, 0x38));
    for (const qreal x : {88.0, 128.0, 168.0})
        p.drawEllipse(QPointF(x, 114), 14, 14);
}

bool makeIcons(const QString& name, const QString& folder, QString& error)
{
    // Each size drawn afresh from the shapes, sharper than a scaled-down picture.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        QDir().mkpath(sizeFolder);
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.scale(qreal(size) / iconDesignSize, qreal(size) / iconDesignSize);
        paintIcon(p);
        p.end();
        if (!save(icon, QStringLiteral("%1/%2.png").arg(sizeFolder, name), "png", error, 0))
            return false;
    }
    const QString scalable = folder + QStringLiteral("/scalable/apps");
    QDir().mkpath(scalable);
    QSvgGenerator svg;
    svg.setFileName(QStringLiteral("%1/%2.svg").arg(scalable, name));
    svg.setSize(QSize(iconDesignSize, iconDesignSize));
    svg.setViewBox(QRect(0, 0, iconDesignSize, iconDesignSize));
    svg.setTitle(QStringLiteral("Rerozivevo"));
    QPainter p;
    if (!p.begin(&svg)) {
        error = QStringLiteral("%1: cannot write").arg(svg.fileName());
        return false;
    }
    paintIcon(p);
    if (!p.end()) {
        error = QStringLiteral("%1: cannot write").arg(svg.fileName());
        return false;
    }
    return true;
}

QImage contactSheet(const QString& title, const QString& folder, const QStringList& words,
                    const QString& picturesFolder)
{
    const int cellW = 270, cellH = 226, header = 56;
    QImage sheet(cellW * 3 + 20, header + cellH * 3 + 10, QImage::Format_RGB32);
    sheet.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(10, 8, sheet.width() - 20, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1  [%2]").arg(title, folder));
    font.setPixelSize(15);
    for (int n = 0; n < 9; ++n) {
        const int x = 10 + (n % 3) * cellW, y = header + (n / 3) * cellH;
        const QString base = QStringLiteral("%1/%2%3").arg(picturesFolder, folder).arg(n);
        QImage picture(base + QStringLiteral(".jpg"));
        QImage board(base + QStringLiteral("a.jpg"));
        if (picture.isNull()) {
            p.fillRect(QRect(x, y, 250, 180), QColor(0xFF, 0xCD, 0xD2));
            p.drawText(QRect(x, y, 250, 180), Qt::AlignCenter, QStringLiteral("missing"));
        } else {
            p.drawImage(QPoint(x, y), picture);
        }
        if (!board.isNull())
            p.drawImage(QRectF(x + 250 - 62, y + 180 - 47, 62, 47), board);
        p.setFont(font);
        p.setPen(Qt::black);
        const QString word = n < words.size() ? words[n] : QStringLiteral("(no word)");
        p.drawText(QRect(x, y + 182, 250, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1  %2").arg(n).arg(word));
    }
    return sheet;
}

}  // namespace rz::assets
