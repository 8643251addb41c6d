#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/Components/Utility/ProjectDropDownButton.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Translator.h>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace tovi {
namespace {

const wchar_t* const kCheckedRowIcon = L":/images/Arrow/CheckBox";
const wchar_t* const kArrowIcon = L":/images/Arrow/WindowTitleBar";
const auto kProjectRow = DropdownMenuControlAdpatation::ExclusiveCheckButtonItem;

plix::OwnerPtr<Info> emptyInfo()
{
    return plix::makeOwner<Info>(L"", L"", L"");
}

Info showAllInfo()
{
    return Info(
        plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(L"显示所有文件")), L"", L"");
}

/// The row of a project still alive, or -1.
int indexIn(const std::vector<plix::WeakPtr<IProjectDisplay>>& projects, const IProjectDisplay* project)
{
    const auto found = std::find_if(projects.begin(), projects.end(),
        [project](const plix::WeakPtr<IProjectDisplay>& entry) { return project && entry.get() == project; });
    return found == projects.end() ? -1 : static_cast<int>(found - projects.begin());
}

plix::OwnerPtr<ButtonAppearanceSetting> buttonLook()
{
    auto look = plix::makeOwner<ButtonAppearanceSetting>();
    look->setIconSize(EIconSize::Size16);
    look->setArrowSize(EIconSize::Size16);
    // A width and height of 1 take the content's size: its whole size, as the caption's label
    // would otherwise shrink to nothing under the least size it could be elided to.
    look->setWidth(1);
    look->setHeight(1);
    look->setSizeConstraint(ELayoutSizeConstraint::FixedSize);
    look->setFontSize(12);
    look->setSpacing(8);
    look->setPadding({16, 4, 8, 4});
    look->setBorderRadius(2);
    constexpr unsigned char kDisabledAlpha = 76;
    look->setDisabledAlphaValue(kDisabledAlpha);
    look->setBackgroundColor(55, 63, 72, 0);
    look->setHoverColor(55, 63, 72, 0);
    look->setPressedColor(55, 63, 72, 0);
    look->setSelectedColor(55, 63, 72, 0);
    look->setDisabledColor(255, 255, 255, 0);
    look->setBorderColor(55, 63, 72, 0);
    look->setHoveredBorderColor(82, 145, 221, 255);
    look->setPressedBorderColor(82, 145, 221, 0);
    look->setSelectedBorderColor(255, 255, 255, 0);
    look->setDisabledBorderColor(255, 255, 255, 0);
    look->setTextColor(255, 255, 255, 255);
    look->setHoveredTextColor(255, 255, 255, 255);
    look->setPressedTextColor(255, 255, 255, 255);
    look->setSelectedTextColor(255, 255, 255, 255);
    look->setDisabledTextColor(0, 0, 0, kDisabledAlpha);
    return look;
}

}  // namespace

const wchar_t* const ProjectDropDownButton::kKey = L"toviDocumentDropDownButton";

ProjectDropDownButton::ProjectDropDownButton() : DropdownMenuToolDefinition(kKey, emptyInfo())
{
    NotificationCenter::get()->subscribe(ENotificationChannel::eInput, this);
}

ProjectDropDownButton::~ProjectDropDownButton()
{
    NotificationCenter::get()->unsubscribe(ENotificationChannel::eInput, this);
    m_projects.clear();
}

void ProjectDropDownButton::onEvent(INotificationCenterEventArgs* args)
{
    visitDisplayEvent(args, [this](auto* event) {
        using Event = std::remove_pointer_t<decltype(event)>;
        if constexpr (std::is_same_v<Event, ProjectDisplayEventArgs>)
            onProjectDisplayEvent(*event);
        else if constexpr (std::is_same_v<Event, AssetDisplayEventArgs>)
            onAssetDisplayEvent(*event);
    });
}

void ProjectDropDownButton::onProjectDisplayEvent(ProjectDisplayEventArgs& args)
{
    IProjectDisplay* project = args.projectDisplay();
    TOVI_CHECK(project, "Failed to handle the event!", return );
    IDisplayManager* manager = project->displayManager();
    TOVI_CHECK(manager, "Failed to handle the event!", return );

    using EType = ProjectDisplayEventArgs::EType;
    switch (args.type()) {
    case EType::Opened:
        onCreated(*manager, project);
        break;
    case EType::Activated:
        onShown(*manager, project);
        break;
    case EType::Closed:
        onClosed(*manager, project);
        break;
    case EType::CaptionChanged:
        renameMenuItem(indexOf(project), project->caption());
        break;
    default:
        break;
    }
}

void ProjectDropDownButton::onCreated(IDisplayManager& manager, IProjectDisplay* project)
{
    // The host may close the new project in its answer, or take this button down with its window.
    const plix::WeakPtr<IProjectDisplay> alive(project);
    const plix::WeakPtr<ProjectDropDownButton> self(this);
    if (manager.isShowingAllProjects())
        manager.setShowingAllProjects(false);
    if (!alive || !self)
        return;
    TOVI_CHECK(indexIn(m_projects, project) < 0, "The display project should have not existed!", return );

    const Info row(project->caption(), L"", L"");
    if (m_showAllRowPresent) {
        removeMenuItem(showAllRow());
        addMenuItem(row, kProjectRow);
        addMenuGroup();
        addMenuItem(showAllInfo(), kProjectRow);
    } else {
        addMenuItem(row, kProjectRow);
        if (!m_projects.empty()) {
            addMenuGroup();
            addMenuItem(showAllInfo(), kProjectRow);
            m_showAllRowPresent = true;
        }
    }
    m_projects.emplace_back(project);
    if (m_showAllRowPresent)
        setCustomizeArrowPathforIndexOfButton(showAllRow(), kCheckedRowIcon);
    decorateButton();
}

void ProjectDropDownButton::decorateButton()
{
    if (customizeArrowIconPath().empty())
        setCustomizeArrowIconPath(kArrowIcon);
    plix::OwnerPtr<ButtonAppearanceSetting> look = buttonLook();
    setCustomizeAppearanceSetting(look);
}

void ProjectDropDownButton::onShown(IDisplayManager& manager, IProjectDisplay* project)
{
    if (!manager.isShowingAllProjects()) {
        const int row = indexOf(project);
        setCustomizeArrowPathforIndexOfButton(row, kCheckedRowIcon);
        showChosen(row);
    }
    // A project shown while all are shown keeps the show-all row chosen. Switching show-all on here
    // would undo the pick of a single project, whose answer is this very event.
    if (m_showAllRowPresent && manager.isShowingAllProjects())
        showChosen(showAllRow());
}

void ProjectDropDownButton::showChosen(int row)
{
    // A board clicks the row it is told to select, and the click comes back as a check change and
    // a pick; the host has told us already, or is telling us now.
    const bool before = std::exchange(m_showingChosen, true);
    selectMenuItem(row);
    m_showingChosen = before;
}

void ProjectDropDownButton::onClosed(IDisplayManager& manager, IProjectDisplay* project)
{
    const int row = indexIn(m_projects, project);
    TOVI_CHECK(row >= 0, "The display project should exist!", return );
    removeMenuItem(row);
    m_projects.erase(m_projects.begin() + row);
    // A project the host deleted without closing it can be closed no more: its row goes now.
    for (int dead = showAllRow() - 1; dead >= 0; --dead) {
        if (!m_projects[std::size_t(dead)]) {
            removeMenuItem(dead);
            m_projects.erase(m_projects.begin() + dead);
        }
    }

    if (m_projects.size() <= 1 && m_showAllRowPresent) {
        if (!m_projects.empty() && manager.isShowingAllProjects())
            showChosen(0);
        removeMenuItem(showAllRow());
        m_showAllRowPresent = false;
    }
}

IDisplayManager* ProjectDropDownButton::displayManager() const
{
    for (const plix::WeakPtr<IProjectDisplay>& entry : m_projects) {
        if (IProjectDisplay* project = entry.get())
            return project->displayManager();
    }
    return nullptr;
}

int ProjectDropDownButton::indexOf(const IProjectDisplay* project) const
{
    const int row = indexIn(m_projects, project);
    TOVI_CHECK(row >= 0, "The display project should exist!", return -1);
    return row;
}

void ProjectDropDownButton::onCheckStatusChanged(int row, bool checked)
{
    if (!checked || m_showingChosen)
        return;
    m_rowAskedByCheck = -1;
    IDisplayManager* manager = displayManager();
    TOVI_CHECK(manager, "Failed to get the display manager!", return );
    TOVI_CHECK(row >= 0 && row <= showAllRow(), "The programme should not reach here! Fix it, soon!", return );

    if (row == showAllRow()) {
        m_rowAskedByCheck = row;
        if (!manager->isShowingAllProjects())
            manager->setShowingAllProjects(true);
        return;
    }
    // The host may close or reorder projects in either answer below, so the pick is held by
    // identity, and its row is found again once the host has answered.
    const plix::WeakPtr<IProjectDisplay> picked = m_projects[std::size_t(row)];
    TOVI_CHECK(picked, "display为空", return );
    if (manager->isShowingAllProjects())
        manager->setShowingAllProjects(false);
    IProjectDisplay* project = picked.get();
    if (!project)
        return;
    m_rowAskedByCheck = row;
    project->setActive(true);
    if (const int shown = indexIn(m_projects, picked.get()); shown >= 0)
        showChosen(shown);
}

void ProjectDropDownButton::onCurrentIndexChanged(int row, Item*)
{
    if (m_showingChosen)
        return;
    // A click that checked the row has asked the host through the check change, just before.
    if (std::exchange(m_rowAskedByCheck, -1) == row)
        return;
    if (row == showAllRow() && m_showAllRowPresent) {
        showActiveOnly();
        return;
    }
    // The row of the project already shown stays checked when it is clicked, so no check change
    // reports it; it is a pick all the same, which matters where the views are not on screen,
    // as on the welcome page.
    IProjectDisplay* project = row >= 0 && row < showAllRow() ? m_projects[std::size_t(row)].get() : nullptr;
    if (project && project->isActive())
        project->setActive(true);
}

void ProjectDropDownButton::showActiveOnly()
{
    IDisplayManager* manager = displayManager();
    if (!manager || !manager->isShowingAllProjects())
        return;
    manager->setShowingAllProjects(false);
    // The answer may have closed projects: the rows are looked at as it left them.
    for (std::size_t row = 0; row < m_projects.size(); ++row) {
        if (IProjectDisplay* project = m_projects[row].get(); project && project->isActive()) {
            showChosen(static_cast<int>(row));
            return;
        }
    }
}

void ProjectDropDownButton::onAssetDisplayEvent(AssetDisplayEventArgs& args)
{
    IAssetDisplay* view = args.assetDisplay();
    TOVI_CHECK(view, "asset display is null", return );
    using EType = AssetDisplayEventArgs::EType;
    const EType type = args.type();
    if (type == EType::Opened || type == EType::Activated)
        m_namedView = view->id();
    // A view renamed off the screen leaves the text to the one it names.
    else if (type != EType::CaptionChanged || view->id() != m_namedView)
        return;
    setButtonText(view->fullCaption());
}

}  // namespace tovi
