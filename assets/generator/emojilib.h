#pragma once

// Finds and draws the emoji artwork: Fluent flat SVGs first, OpenMoji for codes, and the
// project's own drawings for "art:" names.

#include "recipe.h"

#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace rz::assets {

class EmojiLibrary {
public:
    EmojiLibrary(QString fluentDir, QString openMojiDir, QString drawingDir = {});
    ~EmojiLibrary();

    // The SVG file of an emoji, or an empty string when it does not exist.
    QString pathOf(const EmojiRef& ref) const;

    // Draws the emoji fitted into box, keeping its proportions, centred.
    // opacity and grey let a composition fade or dim the parts that are not meant.
    bool draw(QPainter& painter, const EmojiRef& ref, const QRectF& box, bool grey = false) const;

    // Width over height of the emoji's drawing; 1 for one the library lacks.
    qreal aspect(const EmojiRef& ref) const;

    // Fluent file stem of a name: "red apple" -> "red-apple", "one o'clock" -> "one-oclock".
    static QString fluentStem(const QString& name);

private:
    QSvgRenderer* renderer(const EmojiRef& ref) const;

    QString m_fluentDir;
    QString m_openMojiDir;
    QString m_drawingDir;
    mutable QHash<QString, std::shared_ptr<QSvgRenderer>> m_cache;
};

}  // namespace rz::assets
