#include <tovi/Util/Utility/Utility.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>

#include <QWidget>

namespace tovi {

namespace {

const ArrangementArea* nearestPracticalAncestor(const ArrangementArea* area)
{
    for (const ArrangementArea* ancestor = area->parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->isPractical())
            return ancestor;
    }
    return nullptr;
}

}  // namespace

QWidget* Utility::latestQtWidget(const ArrangementArea* area)
{
    const ArrangementArea* ancestor = area ? nearestPracticalAncestor(area) : nullptr;
    return ancestor ? ancestor->arrangementAreaContent()->qtWidget() : nullptr;
}

bool Utility::posAtLatestQtWidget(const ArrangementArea* area, int& x, int& y)
{
    if (!area)
        return false;
    ArrangementArea::Point point = area->pos();
    for (const ArrangementArea* ancestor = area->parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->isPractical()) {
            x = point.x + area->padding().left;
            y = point.y + area->padding().top;
            return true;
        }
        point = ancestor->mapToParent(point);
    }
    return false;
}

void Utility::refreshQtWidgetGeometry(const ArrangementAreaContent* content)
{
    QWidget* widget = content ? content->qtWidget() : nullptr;
    const ArrangementArea* area = content ? content->arrangementArea() : nullptr;
    if (!widget || !area)
        return;
    int x = 0;
    int y = 0;
    if (posAtLatestQtWidget(area, x, y))
        widget->move(x, y);
    else
        TOVI_FAIL();
    const ArrangementArea::Padding& padding = area->padding();
    widget->resize(area->width() - padding.left - padding.right, area->height() - padding.top - padding.bottom);
}

void Utility::setQtWidgetParent(const ArrangementAreaContent* content)
{
    QWidget* widget = content ? content->qtWidget() : nullptr;
    const ArrangementArea* area = content ? content->arrangementArea() : nullptr;
    if (!widget || !area)
        return;
    if (QWidget* parent = latestQtWidget(area))
        widget->setParent(parent);
}

}  // namespace tovi
