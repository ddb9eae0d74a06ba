#pragma once

// The pictures that belong to the program rather than to a topic: board textures, the
// player colours, the question mark, the menu picture, its cover and the icon.

#include "picture.h"

#include <QList>
#include <QString>

namespace rz::assets {

// Cover quarters as placed on the menu: (x, y, width, height) in the 929 x 687 picture.
const QList<QRect>& coverQuarters();

bool makeArtwork(const PictureRenderer& renderer, const QList<TopicRecipes>& topics, const QString& folder,
                 QString& error);

// A review page: the nine pictures of a topic with their numbers and words.
QImage contactSheet(const QString& title, const QString& folder, const QStringList& words,
                    const QString& picturesFolder);

}  // namespace rz::assets
