/*
 * Finds an emoji's SVG in one of three folders and draws it, keeping one parsed renderer per
 * reference. pathOf picks the folder from the reference: OpenMoji names are used as they stand,
 * "art:" names are looked up in the drawing folder, and any other name is turned into a Fluent
 * stem and also tried with "-default". renderer() remembers the result of pathOf plus parsing, and
 * stores null for a missing or unreadable file, so later lookups of that reference skip the disk.
 * aspect() and draw() both go through renderer(); the mutable cache lets these const methods fill
 * it.
 */
#include "emojilib.h"

#include <QFileInfo>
#include <QImage>
#include <QSvgRenderer>

namespace rz::assets {

// Folders are stored as given; an empty drawing folder turns off "art:" names (see pathOf).
EmojiLibrary::EmojiLibrary(QString fluentDir, QString openMojiDir, QString drawingDir)
    : m_fluentDir(std::move(fluentDir)), m_openMojiDir(std::move(openMojiDir)), m_drawingDir(std::move(drawingDir))
{
}

EmojiLibrary::~EmojiLibrary() = default;

// Lowercases the name, keeps only a–z and 0–9, and turns each run of spaces, hyphens and
// underscores into a single hyphen. A separator at the start adds nothing because the stem is
// still empty. Example: "  Red__apple - " gives "red-apple": the leading spaces are dropped, "__"
// becomes one "-", and the trailing " - " leaves one "-" for the loop below to chop. Letters
// outside a–z are dropped as well.
QString EmojiLibrary::fluentStem(const QString& name)
{
    QString stem;
    for (const QChar c : name.toLower()) {
        if (c == u' ' || c == u'-' || c == u'_') {
            if (!stem.isEmpty() && !stem.endsWith(u'-'))
                stem.append(u'-');
        } else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            stem.append(c);
        }
        // Apostrophes, dots, colons and the like vanish from the file names.
    }
    while (stem.endsWith(u'-'))
        stem.chop(1);
    return stem;
}

QString EmojiLibrary::pathOf(const EmojiRef& ref) const
{
    // OpenMoji names go straight into the file name, with no stem conversion.
    if (ref.openMoji) {
        const QString path = m_openMojiDir + u'/' + ref.name + QStringLiteral(".svg");
        return QFileInfo::exists(path) ? path : QString();
    }
    if (ref.name.startsWith(QStringLiteral("art:"))) {
        const QString path = m_drawingDir + u'/' + ref.name.mid(4) + QStringLiteral(".svg");
        // With an empty drawing folder the path would start at the file-system root, so that case
        // counts as missing.
        return !m_drawingDir.isEmpty() && QFileInfo::exists(path) ? path : QString();
    }
    const QString stem = fluentStem(ref.name);
    // People come in skin tones; the plain name means the default (yellow) one.
    for (const QString& candidate : {stem, stem + QStringLiteral("-default")}) {
        const QString path = m_fluentDir + u'/' + candidate + QStringLiteral(".svg");
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QSvgRenderer* EmojiLibrary::renderer(const EmojiRef& ref) const
{
    // The "om:" prefix keeps an OpenMoji name apart from a Fluent name spelled the same; "art:"
    // names already carry their own prefix.
    const QString key = (ref.openMoji ? QStringLiteral("om:") : QString()) + ref.name;
    auto it = m_cache.find(key);
    if (it == m_cache.end()) {
        const QString path = pathOf(ref);
        std::shared_ptr<QSvgRenderer> svg;
        if (!path.isEmpty()) {
            svg = std::make_shared<QSvgRenderer>(path);
            // An SVG that fails to parse is cached as null, just like a missing file, so callers
            // treat it as no emoji.
            if (!svg->isValid())
                svg.reset();
        }
        it = m_cache.insert(key, svg);
    }
    // The cache's shared_ptr owns the renderer; the pointer is null for a missing or invalid file.
    return it->get();
}

namespace {

QRectF viewOf(QSvgRenderer& svg)
{
    const QRectF view = svg.viewBoxF();
    // A drawing without a viewBox is measured by its default size instead.
    return view.isEmpty() ? QRectF(QPointF(0, 0), svg.defaultSize()) : view;
}

}  // namespace

qreal EmojiLibrary::aspect(const EmojiRef& ref) const
{
    QSvgRenderer* svg = renderer(ref);
    const QRectF view = svg ? viewOf(*svg) : QRectF();
    // A missing emoji, or one with an empty view, counts as square.
    return view.isEmpty() ? 1.0 : view.width() / view.height();
}

bool EmojiLibrary::draw(QPainter& painter, const EmojiRef& ref, const QRectF& box, bool grey) const
{
    QSvgRenderer* svg = renderer(ref);
    if (!svg)
        return false;
    const QRectF view = viewOf(*svg);
    // The smaller ratio makes both sides fit. Example: a 200×100 view in a 100×100 box gives scale
    // 0.5, so the drawing is 100×50 with 25 px free above and below.
    const qreal scale = std::min(box.width() / view.width(), box.height() / view.height());
    const QSizeF size(view.width() * scale, view.height() * scale);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    if (!grey) {
        svg->render(&painter, target);
        return true;
    }
    // Dimmed: rendered apart, turned grey and laid on with less opacity.
    const QRect pixelRect = painter.transform().mapRect(target).toAlignedRect();
    QImage image(pixelRect.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter sub(&image);
        sub.setRenderHint(QPainter::Antialiasing);
        svg->render(&sub, QRectF(QPointF(0, 0), image.size()));
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(row[x]);
            const int g = qGray(row[x]);
            // In premultiplied colour, white at alpha a is (a,a,a). Moving the grey a third of the
            // way to a lightens it and keeps it at most a. Example: a=255, g=60 gives 60+65=125.
            const int light = g + (a - g) / 3;  // lighten towards white (premultiplied)
            row[x] = qRgba(light, light, light, a);
        }
    }
    // save/restore keeps the lowered opacity from leaking into later drawing.
    painter.save();
    // This multiplies the painter's current opacity, so a painter that is already faded stays
    // faded.
    painter.setOpacity(painter.opacity() * 0.75);
    painter.drawImage(target, image);
    painter.restore();
    return true;
}

}  // namespace rz::assets
