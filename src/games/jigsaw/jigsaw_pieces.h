#pragma once

#include <QPainterPath>
#include <QRect>

#include <array>

// The twelve pieces of the jigsaw over a word's picture: four columns and three rows of
// interlocking pieces that together cover the picture exactly once.
namespace jigsaw {

constexpr int pieceCount = 12;

// The covers' places in twips inside the picture box; each piece lies within its own.
constexpr std::array<QRect, pieceCount> coverPlaces{{{0, 0, 1020, 885},
                                                     {720, 0, 1410, 885},
                                                     {1848, 0, 960, 1140},
                                                     {2490, 0, 1260, 900},
                                                     {0, 675, 1020, 1305},
                                                     {645, 645, 1200, 1155},
                                                     {1545, 900, 1260, 1125},
                                                     {2595, 675, 1155, 1125},
                                                     {0, 1800, 1170, 900},
                                                     {930, 1590, 930, 1110},
                                                     {1620, 1680, 1290, 1020},
                                                     {2505, 1515, 1245, 1185}}};

// The outlines' places: the covers' but for two.
QRect outlinePlace(int piece);

// The two pieces in the middle of the middle row, never open at the start.
constexpr int middlePieces[2] = {5, 6};

// The picture the pieces cover, in pixels: 250 x 180 from the picture box's corner.
constexpr QRect coveredPicturePx{0, 0, 250, 180};

// The shape of a piece, in pixels of the picture box.
const QPainterPath& pieceShape(int piece);

}  // namespace jigsaw
