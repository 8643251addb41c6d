#include "FurnitureLibrary.h"

#include "Notices.h"
#include "PlanDocument.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/DragMove/DragMove.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/FamilyPanel/FamilyPanel.h>
#include <tovi/Base/Items/FamilyType/FamilyTypes.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <tovi/Util/Utility/Utility.h>

#include <plix/UniqueString.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLoggingCategory>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(usageLog, "drafter.usage")

std::wstring shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text).toStdWString();
}

std::wstring shownWith(const char* text, const std::wstring& name)
{
    return QCoreApplication::translate("Drafter", text).arg(QString::fromStdWString(name)).toStdWString();
}

struct Family {
    const char* caption;
    std::initializer_list<const wchar_t*> types;
};

// Types are named width*depth in millimetres; a plan unit is a centimetre.
const Family kFamilies[] = {
    {QT_TRANSLATE_NOOP("Drafter", "桌子"), {L"1400*900", L"1200*600", L"1800*900", L"300*600"}},
    {QT_TRANSLATE_NOOP("Drafter", "椅子"), {L"450*450", L"500*550"}},
    {QT_TRANSLATE_NOOP("Drafter", "柜子"), {L"800*400", L"1200*450"}},
};
constexpr double kMillimetresPerUnit = 10;
constexpr int kPanelHeight = 300;

QSizeF& pickedTableSize()
{
    static QSizeF size(140, 90);
    return size;
}

std::wstring captionOf(const tovi::TreeNode* node)
{
    const tovi::Info* info = node ? node->nodeInfo(0) : nullptr;
    return info ? info->caption() : std::wstring();
}

/// The family of a tree's family row, as `FloorPlan::Piece` names it; empty for no family.
QString familyOf(const tovi::TreeNode* node)
{
    for (const Family& family : kFamilies)
        if (node && captionOf(node) == shown(family.caption))
            return QString::fromUtf8(family.caption);
    return {};
}

bool captionHas(const tovi::TreeNode& node, const QString& text)
{
    return QString::fromStdWString(captionOf(&node)).contains(text, Qt::CaseInsensitive);
}

/// "1400*900" as a size in plan units; empty for a caption of another form.
QSizeF sizeOf(const std::wstring& type)
{
    const QStringList parts = QString::fromStdWString(type).split(QLatin1Char('*'));
    bool wide = false;
    bool deep = false;
    const double width = parts.size() == 2 ? parts[0].toDouble(&wide) : 0;
    const double depth = parts.size() == 2 ? parts[1].toDouble(&deep) : 0;
    if (!wide || !deep)
        return QSizeF();
    return QSizeF(width / kMillimetresPerUnit, depth / kMillimetresPerUnit);
}

plix::OwnerPtr<tovi::AppearanceSetting> styled(tovi::AppearanceSetting::EStyle style)
{
    return plix::makeOwner<tovi::AppearanceSetting>(style);
}

template<class Visit> void forEachType(const tovi::TreeNode::Nodes& families, Visit&& visit)
{
    for (const auto& family : families)
        for (const auto& type : family->subNodes())
            visit(*family, *type);
}

}  // namespace

FurnitureLibrary::FurnitureLibrary()
    : m_pickerBar(plix::UniqueString::Find("DrafterFurniturePicker")),
      m_panelBar(plix::UniqueString::Find("DrafterFurnitureLibrary"))
{
}

FurnitureLibrary::~FurnitureLibrary()
{
    if (vop::VopClientUtil::Sink() == this)
        vop::VopClientUtil::SetSink(nullptr);
    m_pickerBar.disconnectFromQtItem();
    m_panelBar.disconnectFromQtItem();
}

QSizeF FurnitureLibrary::tableSize()
{
    return pickedTableSize();
}

QString FurnitureLibrary::tableFamily()
{
    return QString::fromUtf8(kFamilies[0].caption);
}

QWidget* FurnitureLibrary::page()
{
    if (m_page)
        return m_page;
    auto pickerLook = styled(tovi::AppearanceSetting::EStyle::FamilyTypes);
    m_pickerBar.setAppearanceSetting(pickerLook);
    m_pickerBar.setEventHandler(this);
    auto panelLook = styled(tovi::AppearanceSetting::EStyle::TreeWithSearchBoxAndNodeButtons);
    m_panelBar.setAppearanceSetting(panelLook);
    m_panelBar.setEventHandler(this);
    m_picker = m_pickerBar.addFamilyTypes();
    m_panel = m_panelBar.addContent<tovi::FamilyPanel>();
    // A search box takes its icons when its view is made. It searches as one types, so like the
    // panel's it shows the magnifier ahead of the text only.
    m_picker->searchBox()->setPlaceholder(shown(QT_TRANSLATE_NOOP("Drafter", "搜索类型")));
    m_picker->searchBox()->setIcon(L":/images/Search");
    // The panel's box has no search icon of its own, which its view would report as missing.
    m_panel->getSearchBox()->setSearchIcon(L":/images/Search");
    // The drafter has nothing more to offer than the panel shows: no more button.
    m_panel->getContextButton()->setVisible(false);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    auto* pickerView = new tovi::QtToolbar(&m_pickerBar, tovi::Direction::Horizontal);
    layout->addWidget(pickerView);
    fillPicker();
    auto* panelView = new tovi::QtToolbar(&m_panelBar, tovi::Direction::Vertical);
    panelView->setMinimumHeight(kPanelHeight);
    layout->addWidget(panelView, 1);
    fillPanel();
    auto* usage = new QLabel(page);
    usage->setTextFormat(Qt::PlainText);
    usage->setWordWrap(true);
    usage->setContentsMargins(8, 0, 8, 4);
    layout->addWidget(usage);
    m_usage = usage;
    vop::VopClientUtil::SetSink(this);
    m_page = page;
    restyle();
    return page;
}

void FurnitureLibrary::restyle()
{
    if (!m_page)
        return;
    tovi::Utility::refreshToolbarAppearance(&m_pickerBar);
    tovi::Utility::refreshToolbarAppearance(&m_panelBar);
    if (m_usage) {
        const bool dark = tovi::BaseUtil::currentTheme() == tovi::ETheme::Dark;
        m_usage->setStyleSheet(
            QStringLiteral("QLabel { color: %1; font-size: 11px; }").arg(QLatin1String(dark ? "#9AA1AB" : "#6B7280")));
    }
}

void FurnitureLibrary::Receive(const vop::UsageEvent& event)
{
    QString term;
    auto found = event.values.find(L"searchterm");
    if (found != event.values.end())
        if (const std::wstring* text = found->second.tryCast<std::wstring>())
            term = QString::fromStdWString(*text);
    // The log keeps the statistics' own names; the page says in words what the user did.
    qCInfo(usageLog).noquote() << QString::fromStdWString(event.name)
            + (term.isEmpty() ? QString() : QStringLiteral(" “%1”").arg(term));
    if (!m_usage)
        return;
    QString what;
    if (event.name == L"droxLogEventTrackingSearchCloudComponentLibrary")
        what = QCoreApplication::translate("Drafter", "搜索了云构件库");
    else if (event.name == L"droxLogEventTrackingSearchComponent")
        what = QCoreApplication::translate("Drafter", "搜索了家具“%1”").arg(term);
    else
        what = QCoreApplication::translate("Drafter", "其他");
    m_usage->setText(QCoreApplication::translate("Drafter", "最近的使用记录：%1").arg(what));
}

void FurnitureLibrary::fillPicker()
{
    for (const Family& family : kFamilies) {
        tovi::TreeNode* node = m_picker->addFamily();
        node->setInfo(0, tovi::Info(shown(family.caption)), L"");
        for (const wchar_t* type : family.types)
            m_picker->addFamilyType(node)->setInfo(0, tovi::Info(type), L"");
    }
    m_picker->setCurrentFamilyType(m_picker->rawContents().front()->rawSubNodes().front(), false, L"");
}

void FurnitureLibrary::fillPanel()
{
    tovi::TreeBoard* tree = m_panel->getFamilyTree();
    // The panel's tree reports hovering, and a tree that does drags nothing off: the drafter wants
    // its types dragged onto plans, and no hover reports.
    tree->setEnableHovered(false);
    for (const Family& family : kFamilies) {
        tovi::TreeNode* node = tree->addTree();
        if (!node)
            return;
        node->setInfo(0, tovi::Info(shown(family.caption)), L"");
        for (const wchar_t* type : family.types) {
            tovi::TreeNode* child = node->addSubNode();
            child->setInfo(0, tovi::Info(type), L"");
            // A type may be dragged onto a plan.
            child->enabledDrag(true);
        }
    }
    tree->expandAll();
}

void FurnitureLibrary::choose(const std::wstring& family, const std::wstring& type)
{
    if (family == shown(kFamilies[0].caption))
        if (const QSizeF size = sizeOf(type); !size.isEmpty())
            pickedTableSize() = size;
    // The picker shows what the panel chose, without reporting it back.
    forEachType(m_picker->contents(), [&](tovi::TreeNode& node, tovi::TreeNode& child) {
        if (captionOf(&node) == family && captionOf(&child) == type && m_picker->currentFamilyType() != &child)
            m_picker->setCurrentFamilyType(&child, false, L"");
    });
}

void FurnitureLibrary::onCurrentFamilyTypeChanged(tovi::FamilyTypes*, tovi::TreeNode*, tovi::TreeNode* current)
{
    if (current)
        choose(captionOf(current->parentNode()), captionOf(current));
}

void FurnitureLibrary::onAddFamilyType(tovi::TreeNode* node)
{
    notices::announce(shownWith(QT_TRANSLATE_NOOP("Drafter", "本示例不能新建类型：%1"), captionOf(node)),
        tovi::AnnouncementLevel::Info);
}

void FurnitureLibrary::onEditFamilyType(tovi::TreeNode* node)
{
    notices::announce(shownWith(QT_TRANSLATE_NOOP("Drafter", "本示例不能编辑类型：%1"), captionOf(node)),
        tovi::AnnouncementLevel::Info);
}

void FurnitureLibrary::onSearchFinished(const std::wstring& text)
{
    tovi::TreeBoard* tree = m_panel ? m_panel->getFamilyTree() : nullptr;
    if (!tree)
        return;
    // The box searches families: a family's name finds all its types, as a type's name finds that
    // type, whatever the case of the letters.
    const QString wanted = QString::fromStdWString(text).trimmed();
    bool found = false;
    for (const auto& family : tree->trees()) {
        const bool wholeFamily = captionHas(*family, wanted);
        bool anyType = false;
        for (const auto& type : family->subNodes()) {
            const bool match = wholeFamily || captionHas(*type, wanted);
            type->setVisible(match);
            anyType = anyType || match;
        }
        family->setVisible(anyType);
        found = found || anyType;
    }
    // Nothing found: the hidden tree lets the panel's prompt show.
    tree->setVisible(found);
}

void FurnitureLibrary::onTreeItemClicked(tovi::TreeNode* node)
{
    if (node && node->parentNode())
        choose(captionOf(node->parentNode()), captionOf(node));
}

bool FurnitureLibrary::onDragOff(tovi::TreeNode* node)
{
    const QSizeF size = sizeOf(captionOf(node));
    if (!node || !node->parentNode() || size.isEmpty())
        return false;
    const QString family = familyOf(node->parentNode());
    plix::OwnerPtr<tovi::DragMove> drag = tovi::DragMove::make(node, tovi::DragMove::Anywhere);
    if (!drag)
        return false;
    drag->setDragCursor(L":/images/DragMove/DragCursor.png");
    // The drop only notes where it landed: the plan takes the piece once the drag loop has ended.
    bool dropped = false;
    QPoint droppedAt;
    drag->setOnDrop([&dropped, &droppedAt](tovi::DragMove*) {
        dropped = true;
        droppedAt = QCursor::pos();
    });
    drag->run();
    drag.reset();
    if (PlanView* view = dropped ? PlanView::at(droppedAt) : nullptr)
        view->placeFurniture(size, family, droppedAt);
    return true;
}

void FurnitureLibrary::onClicked(tovi::Item* item)
{
    if (!m_panel || item != m_panel->getCloudButton())
        return;
    const std::wstring* term = item->userData().tryCast<std::wstring>();
    // An empty box asks for the cloud library itself, not for a search in it.
    notices::announce(term && !term->empty()
            ? shownWith(QT_TRANSLATE_NOOP("Drafter", "本示例没有云构件库，未能搜索“%1”"), *term)
            : shown(QT_TRANSLATE_NOOP("Drafter", "本示例没有云构件库")),
        tovi::AnnouncementLevel::Info);
}
