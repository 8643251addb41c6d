#include "CheckButton.h"

#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>

namespace tovi {

const EItemType CheckButton::Type = EItemType::CheckButton;

CheckButton::CheckButton(Item* parent) : ButtonEx(parent, Type, "tovi::CheckButton::CheckButton") { }

CheckButton::~CheckButton() = default;

void CheckButton::setCheck(bool checked)
{
    if (!showCheck(checked))
        return;
    if (ItemEventDispatcher* dispatcher = eventDispatcher())
        dispatcher->onCheckStatusChanged(this);
}

bool CheckButton::showCheck(bool checked)
{
    if (checked == m_checked)
        return false;
    // Stored first: the view's own toggle comes back through `setCheck` and finds it unchanged.
    m_checked = checked;
    if (QtButtonEx* view = qtItem())
        view->setChecked(checked);
    onPostInfoChanged();
    return true;
}

void CheckButton::setCheckIconPath(const std::wstring& folder)
{
    std::wstring stored = folder;
    if (!stored.empty() && stored.back() != L'/' && stored.back() != L'\\')
        stored += L'/';
    if (stored == m_checkIconPath)
        return;
    m_checkIconPath = stored;
    onPostInfoChanged();
}

}  // namespace tovi
