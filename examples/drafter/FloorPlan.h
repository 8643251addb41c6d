#pragma once

#include <QColor>
#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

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

    /// A piece of furniture: where it stands, and its family as the furniture library names it in
    /// the drafter's own texts ("桌子" for a table), translated where it is shown.
    struct Piece {
        QRectF place;
        QString family;
    };

    /// How the plan is drawn, as the property panel edits it.
    struct Look {
        QString name;
        bool grid = true;
        double wallWidth = 12;
        bool dashedWalls = false;
        bool showWalls = true;
        bool showDoors = true;
        /// Furniture of every family.
        bool showTables = true;
        /// Percent of the size at which the plan's bounds fit the view.
        int zoom = 100;
    };

    /// The sheet that the drawing commands draw on, 9 m by 6 m: the sample's outer walls.
    static QRectF sheet() { return QRectF(0, 0, 900, 600); }
    /// A plan with a few rooms to start from.
    static FloorPlan sample();

    FloorPlan() = default;
    FloorPlan(const FloorPlan& other)
        : QObject(),
          walls(other.walls),
          doors(other.doors),
          furniture(other.furniture),
          wallColour(other.wallColour),
          look(other.look)
    {
    }

    void addWall(const QLineF& wall);
    void addDoor(const Door& door);
    /// Puts a door of `width` at a random place along a straight wall, clear of the wall's ends,
    /// of the walls that meet it and of the doors already in it, where its leaf swings clear of
    /// other walls, doors and furniture; false, and no door, when a number of tries find no such
    /// place.
    bool addDoorInAWall(double width);
    /// Puts a straight wall of `length`, across or down, at a random place on the sheet where it
    /// runs clear of every piece of furniture and door swing; false, and no wall, when a number
    /// of tries find no such place.
    bool addWallWhereItFits(double length);
    void addFurniture(const Piece& piece);
    /// Puts a piece of `size` at a random place within the walls' extent where it stands clear of
    /// every wall, door swing and other piece; false, and nothing put, when there is no such place.
    bool addFurnitureWhereItFits(const QSizeF& size, const QString& family);
    /// Whether a piece at `place` stands clear of every wall at its drawn width, door swing and
    /// other piece, as the pieces this plan puts itself do.
    bool standsClear(const QRectF& place) const;
    void clear();
    /// The colour the walls are drawn in; an invalid colour draws them in the theme's ink.
    void setWallColour(const QColor& colour);
    void setLook(const Look& look);
    /// The sheet and the extent of everything drawn, with a margin: what the view fits. Edits
    /// on the sheet leave it as it is, so the view keeps its scale and place as the plan grows.
    QRectF bounds() const;

    std::vector<QLineF> walls;
    std::vector<Door> doors;
    std::vector<Piece> furniture;
    QColor wallColour;
    Look look;
    /// What the plan is called in the drop-down and on the title bar: its project's caption.
    QString title;

signals:
    void changed();

private:
    /// Whether the leaf of `door`, in the wall `own`, sweeps clear of every other wall, door and piece.
    bool swingsClear(const Door& door, const QLineF& own) const;
};
