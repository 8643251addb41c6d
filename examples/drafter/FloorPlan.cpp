#include "FloorPlan.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {
constexpr double kMargin = 100;
/// What a door keeps clear of either end of its wall, where the wall meets another.
constexpr double kDoorClearance = 10;
}  // namespace

FloorPlan FloorPlan::sample()
{
    FloorPlan plan;
    const QPointF corners[] = {{0, 0}, {900, 0}, {900, 600}, {0, 600}};
    for (int i = 0; i < 4; ++i)
        plan.walls.emplace_back(corners[i], corners[(i + 1) % 4]);
    plan.walls.emplace_back(QPointF(500, 0), QPointF(500, 600));
    plan.walls.emplace_back(QPointF(500, 350), QPointF(900, 350));
    plan.doors.push_back({QPointF(500, 180), 90, true});
    plan.doors.push_back({QPointF(640, 350), 80, false});
    plan.furniture.push_back({QRectF(150, 200, 200, 120), QStringLiteral("桌子")});
    return plan;
}

void FloorPlan::addWall(const QLineF& wall)
{
    walls.push_back(wall);
    emit changed();
}

void FloorPlan::addDoor(const Door& door)
{
    doors.push_back(door);
    emit changed();
}

bool FloorPlan::addDoorInAWall(double width)
{
    std::vector<const QLineF*> fitting;
    for (const QLineF& wall : walls) {
        const bool straight = wall.dx() == 0 || wall.dy() == 0;
        if (straight && wall.length() >= width + 2 * kDoorClearance)
            fitting.push_back(&wall);
    }
    if (fitting.empty())
        return false;
    QRandomGenerator& random = *QRandomGenerator::global();
    const QLineF& wall = *fitting[random.bounded(static_cast<int>(fitting.size()))];
    Door door;
    door.width = width;
    door.inVerticalWall = wall.dx() == 0;
    const double start = door.inVerticalWall ? std::min(wall.y1(), wall.y2()) : std::min(wall.x1(), wall.x2());
    const double along = start + kDoorClearance + random.bounded(wall.length() - width - 2 * kDoorClearance);
    door.at = door.inVerticalWall ? QPointF(wall.x1(), along) : QPointF(along, wall.y1());
    addDoor(door);
    return true;
}

void FloorPlan::addFurniture(const Piece& piece)
{
    furniture.push_back(piece);
    emit changed();
}

void FloorPlan::clear()
{
    walls.clear();
    doors.clear();
    furniture.clear();
    emit changed();
}

void FloorPlan::setWallColour(const QColor& colour)
{
    if (colour == wallColour)
        return;
    wallColour = colour;
    emit changed();
}

void FloorPlan::setLook(const Look& newLook)
{
    look = newLook;
    emit changed();
}

QRectF FloorPlan::bounds() const
{
    QRectF extent;
    for (const QLineF& wall : walls)
        extent |= QRectF(wall.p1(), wall.p2()).normalized();
    for (const Piece& piece : furniture)
        extent |= piece.place;
    // A door's opening and its swing both lie in the square of its width from where it starts.
    for (const Door& door : doors)
        extent |= QRectF(door.at, QSizeF(door.width, door.width));
    if (extent.isNull())
        extent = QRectF(0, 0, 900, 600);
    return extent.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}
