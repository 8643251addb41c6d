/*
 * Fills the first block of the assistant panel, with two buttons when collapsed and five when
 * expanded. The first switch to the desktop stage fills it through onEvent; after that, each click
 * on the switch flips m_expanded and calls rebuild, which reads that flag.
 */
#include "QuickTools.h"

#include "Commands.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/AssistantPanel.h>
#include <tovi/NotificationCenter/EventArgs/WorkStageSwitchedEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QCoreApplication>

namespace {

// Names both the command made in the constructor and the button added in rebuild, so the two must
// stay the same key.
constexpr const wchar_t* kSwitch = L"DrafterMoreTools";
constexpr const wchar_t* kHelp = L"DrafterHelp";
constexpr const wchar_t* kFurtherTools[] = {L"DrafterExport", L"DrafterWallColour", L"DrafterPreferences"};

std::wstring shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text).toStdWString();
}

}  // namespace

QuickTools::QuickTools()
    : m_switch(std::make_unique<DrafterCommand>(kSwitch, shown(QT_TRANSLATE_NOOP("Drafter", "更多工具")),
        shown(QT_TRANSLATE_NOOP("Drafter", "显示或收起更多工具")), L":/drafter/icons/tools", [this] {
            // Flipped before the rebuild, which picks the buttons and the switch's selected state
            // from it.
            m_expanded = !m_expanded;
            rebuild();
        }))
{
    tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, this);
}

QuickTools::~QuickTools()
{
    tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, this);
}

void QuickTools::onEvent(tovi::INotificationCenterEventArgs* args)
{
    auto* switched = args ? static_cast<tovi::WorkStagePostSwitchedEventArgs*>(
                         args->QueryObject(tovi::WorkStagePostSwitchedEventArgs::ClassType()))
                          : nullptr;
    // m_filled lets only the first desktop switch through; later ones leave the block as the user
    // last set it.
    if (!switched || switched->newWorkStage() != tovi::EWorkStage::Desktop || m_filled)
        return;
    m_filled = true;
    rebuild();
}

void QuickTools::rebuild()
{
    tovi::AssistantPanel* panel = tovi::AssistantPanel::get();
    plix::OwnerPtr<tovi::BlockRenovator> renovator = panel ? panel->renovateBlockAt(0) : nullptr;
    // Covers both a missing panel and a panel that gives no renovator.
    if (!renovator)
        return;
    renovator->addButton(kHelp, false, false, nullptr);
    // The switch shows selected while the further tools are out.
    renovator->addButton(kSwitch, false, m_expanded, nullptr);
    if (m_expanded) {
        for (const wchar_t* key : kFurtherTools)
            renovator->addButton(key, false, false, nullptr);
    }
}
