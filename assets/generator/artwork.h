#pragma once

// The pictures that belong to the program rather than to a topic: board textures, the
// player colours, the question mark, the menu picture, its cover and the icon.

#include "picture.h"

#include <QList>
#include <QPainter>
#include <QString>

namespace rz::assets {

// Cover quarters as placed on the menu: (x, y, width, height) in the 929 x 687 picture; the
// quarters of its sharp copy are these times the scale.
const QList<QRect>& coverQuarters();

// Every picture but the icon also at sharpScale, under scaledFileName's names.
bool makeArtwork(const PictureRenderer& renderer, const QList<TopicRecipes>& topics, const QString& folder,
                 QString& error);

// The icon, drawn in a square of iconDesignSize: the tricolour tile with a speech balloon.
constexpr int iconDesignSize = 256;
void paintIcon(QPainter& p);
// The icon for the desktop's hicolor theme under `folder`: SIZExSIZE/apps/NAME.png for the
// usual sizes from 16 to 512, and scalable/apps/NAME.svg.
bool makeIcons(const QString& name, const QString& folder, QString& error);

// A review page: the nine pictures of a topic with their numbers and words.
QImage contactSheet(const QString& title, const QString& folder, const QStringList& words,
                    const QString& picturesFolder);

}  // namespace rz::assets
