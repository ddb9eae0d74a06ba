#include "picture_identity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace rz::assets {

namespace {

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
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
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const auto person = xml.attributes().value(QStringLiteral("data-person"));
            return person == u"man" ? Gender::Man : person == u"woman" ? Gender::Woman : Gender::Unknown;
        }
    }
    return Gender::Unknown;
}

Gender namedPerson(const QString& fluentName)
{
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
    return QStringLiteral("nobody in particular");
}

}  // namespace rz::assets
