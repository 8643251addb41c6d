#include <tovi/Base/Items/Qt/QtItem.h>

#include <tovi/Base/Items/Item.h>
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/OwnerPtr.h>
#include <plix/UniqueString.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tovi {

namespace {

/// How many widgets of each key have been named, keyed by item path, '/' and widget class name,
/// in byte order, so that the keys under one path lie side by side.
std::map<std::string, std::uint32_t>& objectNameCounters()
{
    static std::map<std::string, std::uint32_t> counters;
    return counters;
}

std::string keyOf(const Item* item, const plix::UniqueString* className)
{
    ItemPath key = item->path();
    return key.push(className ? className->str() : std::string()).str();
}

}  // namespace

QtItem::QtItem(const char* constructorName) : m_className(Utility::extractClassNameFrom(constructorName)) { }

QtItem::~QtItem() = default;

void QtItem::assignQtObjectName(const Item* item, QObject* object) const
{
    if (!item->qtObjectName().empty()) {
        object->setObjectName(QString::fromStdWString(item->qtObjectName()));
        return;
    }
    ItemPath name(keyOf(item, m_className));
    auto [counter, isNew] = objectNameCounters().try_emplace(name.str(), 0);
    if (!isNew)
        ++counter->second;
    name + counter->second;
    object->setObjectName(QString::fromStdString(name.str()));
}

void QtItem::releaseQtObjectNames(const Item* item, bool includingMine) const
{
    const std::string& path = item->path().str();
    const std::string mine = includingMine ? std::string() : keyOf(item, m_className);
    auto& counters = objectNameCounters();
    // Every key longer than the path that begins with it, as plain text.
    const auto first = counters.upper_bound(path);
    auto last = first;
    while (last != counters.end() && last->first.compare(0, path.size(), path) == 0)
        ++last;
    const auto kept = mine.empty() ? counters.end() : counters.find(mine);
    if (kept == counters.end()) {
        counters.erase(first, last);
        return;
    }
    counters.erase(first, kept);
    counters.erase(std::next(kept), last);
}

void QtItem::detachViewsUnder(QWidget& widget)
{
    // A host's widget leaves first, so that no view of the host's own is let go with ours.
    handBackCarriedWidgets(widget);
    std::vector<QPointer<QObject>> below;
    for (QObject* object : widget.findChildren<QObject*>())
        below.emplace_back(object);
    for (const QPointer<QObject>& object : below) {
        if (auto* view = dynamic_cast<QtItem*>(object.data()))
            view->disconnectFromItem();
    }
}

void QtItem::destroyAsQtItem()
{
    disconnectFromItem();
    plix::OwnerPtr<QtItem> self(this);
}

}  // namespace tovi
