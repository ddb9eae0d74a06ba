/*
 * Derives facts about picture recipes and drawings so that checks can compare them. It builds a
 * byte string that is equal for recipes drawing the same thing, finds the gender of a lone person
 * pictured, finds the gender an Italian word's article implies, and builds a pixel outline of a
 * rendered subject. Emoji are identified by the SHA-256 of their file, found through the library.
 * Person drawings are read from the root element of their XML file. An outline is built once from
 * an image into two bitsets. likeness then compares two outlines of equal size by laying one's
 * lines over the other's widened band.
 */
#include "picture_identity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace rz::assets {

namespace {

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty digest, so every unreadable emoji adds the same empty
    // field.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// The data-person attribute of a drawing's root element.
Gender drawnPerson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Gender::Unknown;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only the first start element, the root, is inspected. A file with no elements gives
        // Unknown.
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const auto person = xml.attributes().value(QStringLiteral("data-person"));
            return person == u"man" ? Gender::Man : person == u"woman" ? Gender::Woman : Gender::Unknown;
        }
    }
    return Gender::Unknown;
}

Gender namedPerson(const QString& fluentName)
{
    // Both patterns are anchored at the start and need a space or the end after the word. So "man
    // cook" and "old man" match the man pattern, while "mango" and "woman" do not.
    static const QRegularExpression man(QStringLiteral("^(old )?(man|boy)( |$)"));
    static const QRegularExpression woman(QStringLiteral("^(old )?(woman|girl)( |$)"));
    if (man.match(fluentName).hasMatch())
        return Gender::Man;
    if (woman.match(fluentName).hasMatch())
        return Gender::Woman;
    return Gender::Unknown;
}

}  // namespace

QByteArray pictureIdentity(const PictureRecipe& r, const EmojiLibrary& library)
{
    QByteArray id = verbName(r.verb).toUtf8();
    // Every field goes in after a '|' even when empty, so fields keep their places. An absent
    // colour gives two bars in a row rather than shifting the amount into its slot.
    const auto add = [&id](const QByteArray& field) { id += '|' + field; };
    add(r.keyword.toUtf8());
    add(r.part.toUtf8());
    add(r.colour.isValid() ? r.colour.name().toUtf8() : QByteArray());
    add(QByteArray::number(r.amount));
    add(r.digits.toUtf8());
    add(r.time.isValid() ? r.time.toString(QStringLiteral("HH:mm")).toUtf8() : QByteArray());
    for (const EmojiRef& ref : r.emoji) {
        const QString path = library.pathOf(ref);
        // A missing emoji keeps its name: the recipe check reports it, and it still differs.
        add(path.isEmpty() ? ref.name.toUtf8() : fileDigest(path));
    }
    return id;
}

Gender personShown(const PictureRecipe& r, const EmojiLibrary& library)
{
    // Only a single emoji that is not OpenMoji can show a person. Compositions, other verbs and
    // OpenMoji glyphs are Unknown.
    if (r.verb != Verb::Emoji || r.emoji.size() != 1 || r.emoji[0].openMoji)
        return Gender::Unknown;
    const EmojiRef& ref = r.emoji[0];
    if (ref.name.startsWith(QStringLiteral("art:")))
        return drawnPerson(library.pathOf(ref));
    return namedPerson(ref.name);
}

Gender genderOfWord(const QString& word)
{
    for (const char* article : {"il ", "lo ", "i ", "gli "})
        if (word.startsWith(QLatin1String(article)))
            return Gender::Man;
    for (const char* article : {"la ", "le "})
        if (word.startsWith(QLatin1String(article)))
            return Gender::Woman;
    if (!word.startsWith(QStringLiteral("l'")))
        return Gender::Unknown;
    // The noun is the first word after l'. "l'infermiera brava" gives "infermiera", which ends in
    // -iera and is a Woman. "l'attore" ends in -ore and is a Man.
    const QString noun = word.mid(2).section(u' ', 0, 0);
    for (const char* ending : {"iera", "essa", "trice"})
        if (noun.endsWith(QLatin1String(ending)))
            return Gender::Woman;
    if (noun.endsWith(u'o') || noun.endsWith(QStringLiteral("ore")))
        return Gender::Man;
    return Gender::Unknown;  // l'insegnante, l'astronauta: either
}

QString genderName(Gender gender)
{
    switch (gender) {
        case Gender::Man:
            return QStringLiteral("a man");
        case Gender::Woman:
            return QStringLiteral("a woman");
        case Gender::Unknown:
            break;
    }
    // Unknown, and any value outside the three, falls out of the switch to this.
    return QStringLiteral("nobody in particular");
}

// ---------------------------------------------------------------------------------------------
// Outlines

namespace {

// How far, in pixels, an outline may lie from the other's and still count as on it: a part
// moved or redrawn a little stays the same part.
constexpr int outlineTolerance = 3;

bool opaque(QRgb pixel)
{
    // Half opacity or more counts as drawn.
    return qAlpha(pixel) >= 128;
}

// Two neighbouring pixels lie on an outline when one is drawn and the other is not, or when
// both are drawn in clearly different colours. The faint ground shadow is not drawn.
bool edgeBetween(QRgb a, QRgb b)
{
    if (opaque(a) != opaque(b))
        return true;
    if (!opaque(a))
        return false;
    // The sum of channel differences decides. Red 200 against 120, with equal green and blue,
    // differs by 80 and is no edge. 200 against 100 differs by 100 and is an edge.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 90;
}

void setBit(QList<quint64>& bits, qsizetype index)
{
    // The pixel index y*width+x picks word index/64 and bit index%64. On a 10-wide image, pixel
    // (5, 7) is index 75, word 1, bit 11.
    bits[index / 64] |= quint64(1) << (index % 64);
}

}  // namespace

DrawingOutline::DrawingOutline(const QImage& subject)
{
    // Compared as drawn (premultiplied), so the soft rim of a shape counts as part of its outline.
    const QImage image = subject.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_width = image.width();
    m_height = image.height();
    // Rounded up to whole words: 10 by 10 pixels is 100 bits, so two words.
    const qsizetype words = (qsizetype(m_width) * m_height + 63) / 64;
    m_lines.fill(0, words);
    m_near.fill(0, words);
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* below = y + 1 < m_height ? reinterpret_cast<const QRgb*>(image.constScanLine(y + 1)) : nullptr;
        for (int x = 0; x < m_width; ++x) {
            // Each pixel is compared only with its right and lower neighbours, so every
            // neighbouring pair is tested once. The edge is marked on the left or upper pixel of
            // the pair.
            const bool edge =
                (x + 1 < m_width && edgeBetween(row[x], row[x + 1])) || (below && edgeBetween(row[x], below[x]));
            if (!edge)
                continue;
            ++m_count;
            setBit(m_lines, qsizetype(y) * m_width + x);
            // Marks the 7 by 7 square around the edge pixel in m_near, clipped at the image
            // border.
            for (int ny = std::max(0, y - outlineTolerance); ny <= std::min(m_height - 1, y + outlineTolerance); ++ny)
                for (int nx = std::max(0, x - outlineTolerance); nx <= std::min(m_width - 1, x + outlineTolerance);
                     ++nx)
                    setBit(m_near, qsizetype(ny) * m_width + nx);
        }
    }
}

qsizetype DrawingOutline::sharedBits(const QList<quint64>& lines, const QList<quint64>& area)
{
    qsizetype shared = 0;
    // Both lists must have the same length; likeness ensures this by requiring equal sizes first.
    for (qsizetype i = 0; i < lines.size(); ++i)
        shared += std::popcount(lines[i] & area[i]);
    return shared;
}

double DrawingOutline::likeness(const DrawingOutline& other) const
{
    if (m_count == 0 || other.m_count == 0 || m_width != other.m_width || m_height != other.m_height)
        return 0;
    const double mine = double(sharedBits(m_lines, other.m_near)) / double(m_count);
    const double theirs = double(sharedBits(other.m_lines, m_near)) / double(other.m_count);
    // The smaller share is kept, so a drawing that merely contains the other scores low. If 90 of
    // my 100 edge pixels lie near theirs, mine is 0.9. If 95 of their 200 lie near mine, theirs is
    // 0.475, and 0.475 is returned.
    return std::min(mine, theirs);
}

}  // namespace rz::assets
