#include "FloorPlan.h"

namespace {
constexpr double kMargin = 100;
}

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
    plan.tables.emplace_back(150, 200, 200, 120);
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

void FloorPlan::addTable(const QRectF& table)
{
    tables.push_back(table);
    emit changed();
}

void FloorPlan::clear()
{
    walls.clear();
    doors.clear();
    tables.clear();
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
    for (const QRectF& table : tables)
        extent |= table;
    if (extent.isNull())
        extent = QRectF(0, 0, 900, 600);
    return extent.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}
