#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Components/GraphicsCanvas.h>

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/DragMove/DragMove.h>
#include <tovi/Base/Items/EItemType.h>
#include <tovi/Base/Items/Item.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Tree/TreeNode.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/Components/Display/ReportedClosed.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtOkCancelButtons.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/Util/Utility/Utility.h>

#include <drox/DroxDocSessionData.h>
#include <plix/StringUtil.h>
#include <plix/UiDocumentViewManager.h>

#include <algorithm>
#include <sstream>

namespace tovi {
namespace {

constexpr const char* kFailedToHandle = "Failed to handleEvent!";
constexpr const char* kFailedToTransfer = "Failed to transfer!";

bool isTreeNode(const Item* item)
{
    return itemCast<TreeNode>(item) != nullptr;
}

std::string& lastActivated()
{
    static std::string id;
    return id;
}

}  // namespace

const wchar_t* const GraphicsCanvas::kKey = L"GraphicsCanvas";

GraphicsCanvas::GraphicsCanvas(const std::wstring& key) : ArrangementAreaContent(key)
{
    NotificationCenter::get()->subscribe(ENotificationChannel::eInput, this);
}

GraphicsCanvas::~GraphicsCanvas()
{
    if (ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
    NotificationCenter::get()->unsubscribe(ENotificationChannel::eInput, this);
    m_qtCanvas.reset();
    m_assetDisplays.clear();
}

const char* GraphicsCanvas::ClassType()
{
    static const char* const type = internClassType("GraphicsCanvas");
    return type;
}

void* GraphicsCanvas::QueryObject(const char* classType) const
{
    if (!classType)
        return nullptr;
    if (classType == ClassType())
        return const_cast<GraphicsCanvas*>(this);
    if (classType == ArrangementAreaContent::ClassType())
        return static_cast<ArrangementAreaContent*>(const_cast<GraphicsCanvas*>(this));
    return nullptr;
}

GraphicsCanvas* GraphicsCanvas::get()
{
    ArrangementAreaContent* content = ArrangementAreaContentManager::get()->contentBy(kKey);
    return content ? static_cast<GraphicsCanvas*>(content->QueryObject(ClassType())) : nullptr;
}

IAssetDisplay* GraphicsCanvas::assetDisplayById(const std::string& id) const
{
    for (const plix::WeakPtr<IAssetDisplay>& entry : m_assetDisplays) {
        IAssetDisplay* one = entry.get();
        TOVI_CHECK(one, "one为空", continue);
        if (one->id() == id)
            return one;
    }
    return nullptr;
}

std::list<IAssetDisplay*> GraphicsCanvas::assetDisplayList() const
{
    std::list<IAssetDisplay*> views;
    for (const plix::WeakPtr<IAssetDisplay>& entry : m_assetDisplays) {
        if (IAssetDisplay* one = entry.get())
            views.push_back(one);
    }
    return views;
}

void GraphicsCanvas::forgetDeleted()
{
    // A host that ends without closing its views deletes them all at once; that is no fault.
    m_assetDisplays.remove_if([](const plix::WeakPtr<IAssetDisplay>& entry) { return entry.expired(); });
}

GraphicsCanvas::Listed::iterator GraphicsCanvas::listed(const IAssetDisplay* assetDisplay)
{
    return std::find_if(
        m_assetDisplays.begin(), m_assetDisplays.end(), [assetDisplay](const plix::WeakPtr<IAssetDisplay>& entry) {
            return assetDisplay && entry.get() == assetDisplay;
        });
}

void GraphicsCanvas::transfer(
    GraphicsCanvas* target, const IAssetDisplay* assetDisplay, const IAssetDisplay* next, bool showNext)
{
    TOVI_CHECK(target && assetDisplay && m_qtCanvas && target->m_qtCanvas, kFailedToTransfer, return );
    auto found = std::find_if(m_assetDisplays.begin(), m_assetDisplays.end(),
        [&](const plix::WeakPtr<IAssetDisplay>& one) { return one && one->id() == assetDisplay->id(); });
    TOVI_CHECK(found != m_assetDisplays.end(), kFailedToTransfer, return );
    IAssetDisplay* moved = found->get();
    m_assetDisplays.erase(found);
    // A target that lists the view already (a project shown again meanwhile) keeps one entry.
    if (auto again = target->listed(moved); again != target->m_assetDisplays.end())
        target->m_assetDisplays.erase(again);

    if (!showNext)
        show(nullptr);
    else if (next)
        m_qtCanvas->setViewWidget(const_cast<IAssetDisplay*>(next)->qtWidget());
    else if (shows(moved))
        show(nullptr);
    else
        TOVI_WARN("The program should not reach here!");

    target->m_assetDisplays.emplace_back(moved);
    if (target->m_assetDisplays.size() > 1 && !target->shows(moved))
        return;
    target->show(moved);
}

void GraphicsCanvas::dropAssetDisplaysOf(const IProjectDisplay* project)
{
    if (!project)
        return;
    m_assetDisplays.remove_if(
        [project](const plix::WeakPtr<IAssetDisplay>& one) { return one && one->projectDisplay() == project; });
    showNoneUnlessListed();
}

const std::string& GraphicsCanvas::lastActivatedId()
{
    return lastActivated();
}

GraphicsCanvas* IsolatedArrangementArea::graphicsCanvas() const
{
    return cloneOf<GraphicsCanvas>();
}

void GraphicsCanvas::activateCanvas()
{
    // A canvas off the screen, as in the welcome stage, leaves the keyboard where it is.
    if (!m_qtCanvas || !m_qtCanvas->viewWidget() || !m_qtCanvas->viewWidget()->isVisible())
        return;
    // The keyboard comes back to the view as well, so that typed hotkeys work after a click on
    // a ribbon button or after a command that opened a new view.
    QWidget* view = m_qtCanvas->viewWidget();
    view->activateWindow();
    view->setFocus(Qt::OtherFocusReason);
}

void GraphicsCanvas::showOkCancelButtons(const std::wstring& prompt)
{
    if (!m_qtCanvas)
        return;
    m_qtCanvas->okCancelButtons()->setPrompt(prompt);
    m_qtCanvas->okCancelButtons()->popUp();
}

void GraphicsCanvas::hideOkCancelButtons()
{
    if (m_qtCanvas)
        m_qtCanvas->okCancelButtons()->hide();
}

bool GraphicsCanvas::isOkCancelVisible() const
{
    return m_qtCanvas && m_qtCanvas->okCancelButtons() && m_qtCanvas->okCancelButtons()->isVisible();
}

std::uint64_t GraphicsCanvas::windowId() const
{
    return m_qtCanvas ? static_cast<std::uint64_t>(m_qtCanvas->effectiveWinId()) : 0;
}

void GraphicsCanvas::onMouseButtonClickedOn(const QtGraphicsCanvas* canvas)
{
    TOVI_CHECK(canvas && canvas == m_qtCanvas.get(), "", return );
    setDisplayUnitActive(true);
}

QWidget* GraphicsCanvas::qtWidget() const
{
    return m_qtCanvas.get();
}

void GraphicsCanvas::onPostGeometryChanged()
{
    Utility::refreshQtWidgetGeometry(this);
}

void GraphicsCanvas::onPostVisibilityChanged()
{
    // The canvas is always shown where its area is; nothing should hide it.
    TOVI_FAIL();
}

void GraphicsCanvas::onEvent(ArrangementAreaEvent* event)
{
    if (!event || event->type() != ArrangementAreaEvent::EType::PreferencesChanged || !m_qtCanvas)
        return;
    m_qtCanvas->okCancelButtons()->setStyle();
    // The host draws its view in the theme's colours; a window of its own is not repainted with
    // the main window, so the canvas asks for the new look.
    const Preferences* preferences = static_cast<PreferencesChangedAreaEvent*>(event)->preferences();
    if (preferences && preferences->changedEntryBy(PreferenceEntry::Theme)) {
        if (QWidget* view = m_qtCanvas->viewWidget())
            view->update();
    }
}

bool GraphicsCanvas::onDoesAcceptDrop(DragMove* drag) const
{
    return drag && drag->dragSource() && isTreeNode(drag->dragSource());
}

void GraphicsCanvas::onDrop(DragMove* drag)
{
    TOVI_CHECK(drag, "dragMove is nullptr", return );
    Item* source = drag->dragSource();
    TOVI_CHECK(source, "pSource is nullptr", return );
    // The canvas accepted the node; its tree decides what the drop means.
    if (auto* node = itemCast<TreeNode>(source)) {
        if (ItemEventDispatcher* dispatcher = node->eventDispatcher())
            dispatcher->onDrop(node);
    }
}

plix::OwnerPtr<ArrangementAreaContent> GraphicsCanvas::clone()
{
    return plix::makeOwner<GraphicsCanvas>(generateKey());
}

void GraphicsCanvas::onPostConnectedWithArrangementArea()
{
    m_qtCanvas.reset(new QtGraphicsCanvas(this));
    Utility::setQtWidgetParent(this);
    // A host may open and activate views before the canvas has a place, as one that opens the
    // file it was started with before it builds its stages.
    IAssetDisplay* active = m_lastActivated.get();
    if (active && listed(active) != m_assetDisplays.end())
        show(active);
}

void GraphicsCanvas::onPreDisconnectedFromArrangementArea()
{
    if (!m_qtCanvas)
        return;
    m_qtCanvas->setViewWidget(nullptr);
    deleteQtObjectLater(m_qtCanvas.release());
}

void GraphicsCanvas::onEvent(INotificationCenterEventArgs* args)
{
    forgetDeleted();
    visitDisplayEvent(args, [this](auto* event) { handleEvent(event); });
}

void GraphicsCanvas::handleEvent(AssetDisplayEventArgs* args)
{
    IAssetDisplay* view = args ? args->assetDisplay() : nullptr;
    TOVI_CHECK(view, kFailedToHandle, return );
    auto found = this->listed(view);
    const bool listed = found != m_assetDisplays.end();

    switch (args->type()) {
    case AssetDisplayEventArgs::EType::Opened:
        // Views open in the main canvas; windows take theirs by transfer.
        if (isConnectedInIsolatedWindow())
            return;
        // A view shown in a window of its own is open already.
        TOVI_CHECK(!listed && !isHeldInIsolatedWindow(view), kFailedToHandle, return );
        m_assetDisplays.emplace_back(view);
        return;
    case AssetDisplayEventArgs::EType::Activated: {
        if (!listed)
            return;
        lastActivated() = view->id();
        // The bars hear of the activation and ask the host to activate its view; the host may end
        // this canvas with its window, or the view, or change the list in its answer.
        const plix::WeakPtr<GraphicsCanvas> self(this);
        const plix::WeakPtr<IAssetDisplay> alive(view);
        setDisplayUnitActive(true);
        if (!self || !alive)
            return;
        found = this->listed(view);
        if (found == m_assetDisplays.end())
            return;
        m_assetDisplays.splice(m_assetDisplays.end(), m_assetDisplays, found);
        m_lastActivated = view;
        show(view);
        return;
    }
    case AssetDisplayEventArgs::EType::Closed:
        if (!listed)
            return;
        m_assetDisplays.erase(found);
        if (shows(view))
            show(nullptr);
        if (isProjectClosing(view))
            return;
        if (m_assetDisplays.empty())
            activateAnotherAssetDisplayBeforeDeactivateOne();
        else if (IAssetDisplay* last = m_assetDisplays.back().get())
            last->activate();
        return;
    default:
        return;
    }
}

void GraphicsCanvas::handleEvent(DisplayManagerEventArgs* args)
{
    IDisplayManager* manager = args ? args->displayManager() : nullptr;
    TOVI_CHECK(manager, kFailedToHandle, return );
    if (args->type() != DisplayManagerEventArgs::EType::ShowAllChanged)
        return;
    // A window's canvas keeps the views it was given, whatever the main canvas shows.
    if (isConnectedInIsolatedWindow())
        return;

    if (!manager->isShowingAllProjects()) {
        m_assetDisplays.remove_if([](const plix::WeakPtr<IAssetDisplay>& entry) {
            IAssetDisplay* one = entry.get();
            TOVI_CHECK(one, "display为空", return false);
            IProjectDisplay* project = one->projectDisplay();
            return project && !project->isActive();
        });
        showNoneUnlessListed();
        return;
    }
    for (IProjectDisplay* project : manager->projectDisplayList()) {
        TOVI_CHECK(project, "display为空", continue);
        if (project->isActive())
            continue;
        std::list<IAssetDisplay*> views = project->assetDisplayList();
        // A repeated event, or a view in a window of its own, must not be listed twice.
        views.remove_if([this](IAssetDisplay* one) {
            return !one || listed(one) != m_assetDisplays.end() || isHeldInIsolatedWindow(one) || isReportedClosed(one);
        });
        m_assetDisplays.insert(m_assetDisplays.begin(), views.begin(), views.end());
    }
}

void GraphicsCanvas::handleEvent(ProjectDisplayEventArgs* args)
{
    IProjectDisplay* project = args ? args->projectDisplay() : nullptr;
    TOVI_CHECK(project, kFailedToHandle, return );
    IDisplayManager* manager = project->displayManager();
    TOVI_CHECK(manager, kFailedToHandle, return );

    switch (args->type()) {
    case ProjectDisplayEventArgs::EType::Activated:
        if (manager->isShowingAllProjects() || isConnectedInIsolatedWindow())
            return;
        m_assetDisplays.clear();
        for (IAssetDisplay* one : project->assetDisplayList())
            m_assetDisplays.emplace_back(one);
        // A view shown in a window of its own stays that window's: listed here too, its next
        // activation would pull its widget into this canvas. A view the host has reported closed,
        // and lists while it tells of the close, is not listed again.
        m_assetDisplays.remove_if([this](const plix::WeakPtr<IAssetDisplay>& one) {
            return isHeldInIsolatedWindow(one.get()) || isReportedClosed(one.get());
        });
        showNoneUnlessListed();
        return;
    case ProjectDisplayEventArgs::EType::Deactivated:
        if (manager->isShowingAllProjects())
            return;
        show(nullptr);
        m_assetDisplays.clear();
        return;
    case ProjectDisplayEventArgs::EType::ViewsChanged:
        if (m_assetDisplays.empty() && isConnectedInIsolatedWindow())
            closeIsolatedWindow(false);
        return;
    default:
        return;
    }
}

bool GraphicsCanvas::isProjectClosing(const IAssetDisplay* assetDisplay) const
{
    if (!assetDisplay)
        return false;
    IProjectDisplay* project = const_cast<IAssetDisplay*>(assetDisplay)->projectDisplay();
    return project && project->isClosing();
}

void GraphicsCanvas::activateAnotherAssetDisplayBeforeDeactivateOne()
{
    // While a profile view of the current document is being customised, the product model keeps
    // the view that was active before; once the canvas has no view left, that one comes back.
    // A host without documents, views or that memory has nothing to bring back.
    using Store = drox::IDroxDocSessionData;
    plix::IUiDocumentViewManager* manager = plix::IUiDocumentViewManager::Get();
    plix::IUiDocument* document = manager ? manager->GetCurrentUiDocument() : nullptr;
    plix::IDocument* model = document ? document->GetDocument() : nullptr;
    Store* store = model ? Store::GetInstance() : nullptr;
    if (!store)
        return;
    const std::wstring id = model->GetIdentifier();
    if (!store->GetBool(id, Store::kCustomizeProfileViewStateKey))
        return;
    const std::wstring previous = store->GetText(id, Store::kPreActiveUiViewKey);
    if (previous.empty())
        return;
    int viewId = 0;
    std::wistringstream(plix::StringUtil::TrimSpace(previous)) >> viewId;
    plix::IUiView* view = manager->GetUiViewById(viewId);
    if (!view)
        return;
    const std::vector<plix::IUiView*> views = document->GetUiViews();
    if (std::find(views.begin(), views.end(), view) == views.end())
        return;
    store->RemoveValue(id, Store::kCustomizeProfileViewStateKey, false);
    store->RemoveValue(id, Store::kPreActiveUiViewKey, true);
    // The store is the host's: the view is looked up again after it has had its say.
    manager = plix::IUiDocumentViewManager::Get();
    if (plix::IUiView* again = manager ? manager->GetUiViewById(viewId) : nullptr)
        manager->ActivateUiView(again, false);
}

bool GraphicsCanvas::isConnectedInIsolatedWindow() const
{
    return arrangementArea() && isInIsolatedWindow();
}

bool GraphicsCanvas::isHeldInIsolatedWindow(const IAssetDisplay* assetDisplay) const
{
    const ArrangementArea* area = arrangementArea();
    const DesktopArrangementArea* desktop = area ? area->desktop() : nullptr;
    if (!desktop || !assetDisplay)
        return false;
    for (IsolatedArrangementArea* isolated : desktop->isolatedArrangementAreas()) {
        const GraphicsCanvas* canvas = isolated ? isolated->graphicsCanvas() : nullptr;
        if (canvas && canvas != this && canvas->assetDisplayById(assetDisplay->id()))
            return true;
    }
    return false;
}

void GraphicsCanvas::show(IAssetDisplay* assetDisplay)
{
    if (m_qtCanvas)
        m_qtCanvas->setViewWidget(assetDisplay ? assetDisplay->qtWidget() : nullptr);
}

bool GraphicsCanvas::shows(IAssetDisplay* assetDisplay) const
{
    return m_qtCanvas && assetDisplay && m_qtCanvas->viewWidget()
        && m_qtCanvas->viewWidget() == assetDisplay->qtWidget();
}

void GraphicsCanvas::showNoneUnlessListed()
{
    if (!m_qtCanvas || !m_qtCanvas->viewWidget())
        return;
    for (const plix::WeakPtr<IAssetDisplay>& one : m_assetDisplays)
        if (shows(one.get()))
            return;
    show(nullptr);
}

}  // namespace tovi
