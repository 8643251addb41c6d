#pragma once

#include <QColor>
#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <vector>

/// The model of one floor plan: walls, doors and furniture, in centimetres.
class FloorPlan : public QObject {
    Q_OBJECT
public:
    /// A door in a wall: the opening runs from `at` along the wall, down a vertical wall or
    /// rightwards along a horizontal one, and the leaf swings into the room.
    struct Door {
        QPointF at;
        double width = 90;
        bool inVerticalWall = true;
    };

    /// A plan with a few rooms to start from.
    static FloorPlan sample();

    FloorPlan() = default;
    FloorPlan(const FloorPlan& other)
        : QObject(), walls(other.walls), doors(other.doors), tables(other.tables), wallColour(other.wallColour)
    {
    }

    void addWall(const QLineF& wall);
    void addDoor(const Door& door);
    void addTable(const QRectF& table);
    void clear();
    /// The colour the walls are drawn in; an invalid colour draws them in the theme's ink.
    void setWallColour(const QColor& colour);
    /// The extent of everything drawn, with a margin.
    QRectF bounds() const;

    std::vector<QLineF> walls;
    std::vector<Door> doors;
    std::vector<QRectF> tables;
    QColor wallColour;

signals:
    void changed();
};
