#include "jigsaw_pieces.h"

namespace jigsaw {

QRect outlinePlace(int piece)
{
    QRect place = coverPlaces[piece];
    if (piece == 2)
        place.moveLeft(1845);
    if (piece == 10)
        place.setWidth(1305);
    return place;
}

namespace {

// The cuts, in pixels. The columns' edges run straight down; each column has its own two
// cuts across, so that every piece fits the place its cover has.
constexpr int columnEdges[5] = {0, 65, 123, 177, 250};
constexpr int firstCut[4] = {57, 57, 60, 57};
constexpr int secondCut[4] = {122, 120, 122, 118};
constexpr int bottom = 180;

int rowTop(int row, int column)
{
    return row == 0 ? 0 : row == 1 ? firstCut[column] : secondCut[column];
}

int rowBottom(int row, int column)
{
    return row == 0 ? firstCut[column] : row == 1 ? secondCut[column] : bottom;
}

QRectF baseCell(int piece)
{
    const int row = piece / 4;
    const int column = piece % 4;
    return QRectF(QPointF(columnEdges[column], rowTop(row, column)),
                  QPointF(columnEdges[column + 1], rowBottom(row, column)));
}

// A tab of a piece that reaches into its neighbour: a neck and a round head, standing on the
// edge at `foot` and pointing along `out` (a unit step right, left, up or down).
QPainterPath tab(QPointF foot, QPointF out)
{
    const QPointF across(out.y(), out.x());
    QPainterPath neck;
    neck.moveTo(foot - 2.5 * across);
    neck.lineTo(foot + 2.5 * across);
    neck.lineTo(foot + 2.5 * across + 3.5 * out);
    neck.lineTo(foot - 2.5 * across + 3.5 * out);
    neck.closeSubpath();
    // The head reaches 9 px beyond the edge, 9 px wide along it.
    const QPointF centre = foot + 5.5 * out;
    const double alongEdge = 4.5;
    const double outwards = 3.5;
    const bool upright = out.x() == 0;
    QPainterPath head;
    head.addEllipse(centre, upright ? alongEdge : outwards, upright ? outwards : alongEdge);
    return neck.united(head);
}

struct Tab {
    int from;
    int into;
};
// Each shared edge has one tab, standing on the middle of the edge's common stretch.
constexpr Tab tabs[] = {
    {1, 0}, {5, 4}, {8, 9}, {1, 2}, {6, 5}, {10, 9}, {3, 2},  {6, 7},  {10, 11},  // across the columns' edges
    {4, 0}, {5, 1}, {2, 6}, {7, 3}, {4, 8}, {9, 5},  {6, 10}, {11, 7},            // across the rows' cuts
};

QPainterPath tabBetween(const Tab& t)
{
    const QRectF from = baseCell(t.from);
    const QRectF into = baseCell(t.into);
    if (t.into % 4 != t.from % 4) {
        // Side by side: the edge is upright.
        const double top = std::max(from.top(), into.top());
        const double bottom = std::min(from.bottom(), into.bottom());
        const bool rightwards = into.left() >= from.right();
        const double x = rightwards ? from.right() : from.left();
        return tab({x, (top + bottom) / 2}, {rightwards ? 1.0 : -1.0, 0});
    }
    const bool downwards = into.top() >= from.bottom();
    const double y = downwards ? from.bottom() : from.top();
    return tab({from.center().x(), y}, {0, downwards ? 1.0 : -1.0});
}

std::array<QPainterPath, pieceCount> makeShapes()
{
    std::array<QPainterPath, pieceCount> shapes;
    for (int piece = 0; piece < pieceCount; ++piece)
        shapes[piece].addRect(baseCell(piece));
    for (const Tab& t : tabs) {
        const QPainterPath knob = tabBetween(t);
        shapes[t.from] = shapes[t.from].united(knob);
        shapes[t.into] = shapes[t.into].subtracted(knob);
    }
    for (QPainterPath& shape : shapes)
        shape = shape.simplified();
    return shapes;
}

}  // namespace

const QPainterPath& pieceShape(int piece)
{
    static const std::array<QPainterPath, pieceCount> shapes = makeShapes();
    return shapes[piece];
}

}  // namespace jigsaw
