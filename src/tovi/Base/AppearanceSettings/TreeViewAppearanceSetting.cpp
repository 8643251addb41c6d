/*
 * Finds the arrow pictures and manages the lazily made node-button setting, whose address has to
 * survive a reset.
 */
#include "TreeViewAppearanceSetting.h"

#include "ArrowPictures.h"
#include "OnFirstUse.h"

namespace tovi {

TreeViewAppearanceSetting::TreeViewAppearanceSetting() = default;
TreeViewAppearanceSetting::~TreeViewAppearanceSetting() = default;

std::wstring TreeViewAppearanceSetting::arrowIconPath(ArrowState state) const
{
    // An empty folder means no arrow, so no picture is looked up.
    if (m_arrowIconPath.empty())
        return {};
    return iconPath(arrowPictures::stateFolder(m_arrowIconPath, static_cast<int>(state)));
}

std::wstring TreeViewAppearanceSetting::iconPath(const std::wstring& folder) const
{
    return arrowPictures::picture(folder, EIconSize::Size16);
}

ButtonAppearanceSetting* TreeViewAppearanceSetting::buttonAppearanceSetting()
{
    return onFirstUse(m_buttonAppearanceSetting);
}

void TreeViewAppearanceSetting::restoreDefaults()
{
    // Taken out first, because the assignment below replaces the member along with the rest.
    plix::OwnerPtr<ButtonAppearanceSetting> nodeButtons = std::move(m_buttonAppearanceSetting);
    *this = TreeViewAppearanceSetting();
    // If no setting was ever made, the member stays null and `buttonAppearanceSetting()` makes one
    // on demand.
    if (nodeButtons) {
        *nodeButtons = ButtonAppearanceSetting();
        m_buttonAppearanceSetting = std::move(nodeButtons);
    }
}

}  // namespace tovi
