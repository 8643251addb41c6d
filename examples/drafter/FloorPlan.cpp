#include "FloorPlan.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace {
constexpr double kMargin = 100;
/// What the view keeps beyond anything drawn off the sheet.
constexpr double kItemMargin = 20;
/// What a door keeps clear of either end of its wall, where the wall meets another.
constexpr double kDoorClearance = 10;
/// What a piece of furniture keeps clear of walls and other pieces.
constexpr double kFurnitureGap = 5;
/// How many random places a new door tries before the walls count as full.
constexpr int kDoorAttempts = 200;
/// How many random places a new wall tries before the plan counts as full.
constexpr int kWallAttempts = 400;
/// The grid on which a piece's place is looked for.
constexpr double kFurnitureStep = 10;
}  // namespace

FloorPlan FloorPlan::sample()
{
    FloorPlan plan;
    const QRectF outer = sheet();
    const QPointF corners[] = {outer.topLeft(), outer.topRight(), outer.bottomRight(), outer.bottomLeft()};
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

namespace {

/// Where along a straight wall a door may start: from `from` to `to`, both included.
struct DoorSlot {
    const QLineF* wall;
    double from;
    double to;
};

bool isStraight(const QLineF& wall)
{
    return wall.dx() == 0 || wall.dy() == 0;
}

/// The stretches of `wall` that a door, or another wall meeting it, already takes, with the
/// clearance a door keeps on either side, as coordinates along the wall.
std::vector<std::pair<double, double>> takenAlong(
    const QLineF& wall, const std::vector<QLineF>& walls, const std::vector<FloorPlan::Door>& doors)
{
    const bool vertical = wall.dx() == 0;
    const double across = vertical ? wall.x1() : wall.y1();
    const double low = vertical ? std::min(wall.y1(), wall.y2()) : std::min(wall.x1(), wall.x2());
    const double high = vertical ? std::max(wall.y1(), wall.y2()) : std::max(wall.x1(), wall.x2());
    std::vector<std::pair<double, double>> taken;
    for (const FloorPlan::Door& door : doors) {
        const double doorAcross = door.inVerticalWall ? door.at.x() : door.at.y();
        const double start = door.inVerticalWall ? door.at.y() : door.at.x();
        if (door.inVerticalWall == vertical && doorAcross == across && start + door.width >= low && start <= high)
            taken.emplace_back(start - kDoorClearance, start + door.width + kDoorClearance);
    }
    for (const QLineF& other : walls) {
        if (&other == &wall || !isStraight(other) || (other.dx() == 0) == vertical)
            continue;
        // A wall across this one meets it where its own line crosses this one's.
        const double at = vertical ? other.y1() : other.x1();
        const double otherLow = vertical ? std::min(other.x1(), other.x2()) : std::min(other.y1(), other.y2());
        const double otherHigh = vertical ? std::max(other.x1(), other.x2()) : std::max(other.y1(), other.y2());
        if (across >= otherLow && across <= otherHigh && at >= low && at <= high)
            taken.emplace_back(at - kDoorClearance, at + kDoorClearance);
    }
    std::sort(taken.begin(), taken.end());
    return taken;
}

}  // namespace

bool FloorPlan::addDoorInAWall(double width)
{
    std::vector<DoorSlot> room;
    for (const QLineF& wall : walls) {
        if (!isStraight(wall) || wall.length() == 0)
            continue;
        const bool vertical = wall.dx() == 0;
        const double low = vertical ? std::min(wall.y1(), wall.y2()) : std::min(wall.x1(), wall.x2());
        const double high = vertical ? std::max(wall.y1(), wall.y2()) : std::max(wall.x1(), wall.x2());
        double openFrom = low + kDoorClearance;
        const auto addFreeUpTo = [&](double end) {
            if (end - openFrom >= width)
                room.push_back({&wall, openFrom, end - width});
        };
        for (const auto& [takenFrom, takenTo] : takenAlong(wall, walls, doors)) {
            addFreeUpTo(std::min(takenFrom, high - kDoorClearance));
            openFrom = std::max(openFrom, takenTo);
        }
        addFreeUpTo(high - kDoorClearance);
    }
    if (room.empty())
        return false;
    QRandomGenerator& random = *QRandomGenerator::global();
    for (int attempt = 0; attempt < kDoorAttempts; ++attempt) {
        const DoorSlot& slot = room[random.bounded(static_cast<int>(room.size()))];
        Door door;
        door.width = width;
        door.inVerticalWall = slot.wall->dx() == 0;
        const double along = slot.from + random.bounded(1.0) * (slot.to - slot.from);
        door.at = door.inVerticalWall ? QPointF(slot.wall->x1(), along) : QPointF(along, slot.wall->y1());
        if (swingsClear(door, *slot.wall)) {
            addDoor(door);
            return true;
        }
    }
    return false;
}

bool FloorPlan::swingsClear(const Door& door, const QLineF& own) const
{
    // The leaf sweeps the square of the door's width beside the opening; a hair inside it, so
    // that what only touches its edge does not count.
    const QRectF swing = QRectF(door.at, QSizeF(door.width, door.width)).adjusted(1, 1, -1, -1);
    const double half = look.wallWidth / 2;
    for (const QLineF& wall : walls)
        if (&wall != &own
            && QRectF(wall.p1(), wall.p2()).normalized().adjusted(-half, -half, half, half).intersects(swing))
            return false;
    for (const Door& other : doors)
        if (QRectF(other.at, QSizeF(other.width, other.width)).intersects(swing))
            return false;
    return std::none_of(
        furniture.begin(), furniture.end(), [&](const Piece& piece) { return piece.place.intersects(swing); });
}

bool FloorPlan::addFurnitureWhereItFits(const QSizeF& size, const QString& family)
{
    QRectF extent;
    for (const QLineF& wall : walls)
        extent |= QRectF(wall.p1(), wall.p2()).normalized();
    if (extent.isEmpty())
        extent = sheet();
    std::vector<QPointF> places;
    for (double y = extent.top(); y + size.height() <= extent.bottom(); y += kFurnitureStep)
        for (double x = extent.left(); x + size.width() <= extent.right(); x += kFurnitureStep) {
            const QRectF place(QPointF(x, y), size);
            if (standsClear(place))
                places.push_back(place.topLeft());
        }
    if (places.empty())
        return false;
    const QPointF at = places[QRandomGenerator::global()->bounded(static_cast<int>(places.size()))];
    addFurniture({QRectF(at, size), family});
    return true;
}

bool FloorPlan::standsClear(const QRectF& place) const
{
    // What a piece keeps clear of: walls at their drawn width, other pieces and door swings.
    const double half = look.wallWidth / 2 + kFurnitureGap;
    const auto hits = [&place](const QRectF& taken) { return taken.intersects(place); };
    return std::none_of(walls.begin(), walls.end(), [&](const QLineF& wall) {
        return hits(QRectF(wall.p1(), wall.p2()).normalized().adjusted(-half, -half, half, half));
    }) && std::none_of(furniture.begin(), furniture.end(), [&](const Piece& piece) {
        return hits(piece.place.adjusted(-kFurnitureGap, -kFurnitureGap, kFurnitureGap, kFurnitureGap));
    }) && std::none_of(doors.begin(), doors.end(), [&](const Door& door) {
        return hits(QRectF(door.at - QPointF(door.width, door.width), QSizeF(2 * door.width, 2 * door.width)));
    });
}

bool FloorPlan::addWallWhereItFits(double length)
{
    // What a wall keeps clear of: furniture, and the square each door swings through.
    std::vector<QRectF> taken;
    for (const Piece& piece : furniture)
        taken.push_back(piece.place);
    for (const Door& door : doors)
        taken.push_back(QRectF(door.at - QPointF(door.width, door.width), QSizeF(2 * door.width, 2 * door.width)));
    const double half = look.wallWidth / 2 + kFurnitureGap;
    QRandomGenerator& random = *QRandomGenerator::global();
    for (int attempt = 0; attempt < kWallAttempts; ++attempt) {
        const bool across = random.bounded(2) != 0;
        const QPointF run = across ? QPointF(length, 0) : QPointF(0, length);
        const QRectF room = sheet().adjusted(0, 0, -run.x(), -run.y());
        const QPointF from(room.left() + random.bounded(room.width()), room.top() + random.bounded(room.height()));
        const QRectF drawn = QRectF(from, from + run).normalized().adjusted(-half, -half, half, half);
        if (std::none_of(taken.begin(), taken.end(), [&](const QRectF& one) { return one.intersects(drawn); })) {
            addWall(QLineF(from, from + run));
            return true;
        }
    }
    return false;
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
    QRectF extent = sheet().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    // What is drawn off the sheet, as a door's swing out of an outer wall, widens the view only
    // when it comes near the view's edge.
    const auto reach = [&extent](const QRectF& drawn) {
        extent |= drawn.adjusted(-kItemMargin, -kItemMargin, kItemMargin, kItemMargin);
    };
    for (const QLineF& wall : walls)
        reach(QRectF(wall.p1(), wall.p2()).normalized());
    for (const Piece& piece : furniture)
        reach(piece.place);
    // A door's opening and its swing both lie in the square of its width from where it starts.
    for (const Door& door : doors)
        reach(QRectF(door.at, QSizeF(door.width, door.width)));
    return extent;
}
