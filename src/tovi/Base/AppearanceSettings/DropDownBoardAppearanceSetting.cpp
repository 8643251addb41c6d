/*
 * Stores the board's two colours and creates the look of its menu items on demand. Colours are
 * replaced as whole objects, so a pointer from a colour getter is good only until the next
 * matching set call.
 */
#include "DropDownBoardAppearanceSetting.h"

#include "OnFirstUse.h"

namespace tovi {

// Both colours exist from the start, so their getters need no earlier set call.
DropDownBoardAppearanceSetting::DropDownBoardAppearanceSetting()
    : m_backgroundColor(plix::makeOwner<Color>(0, 0, 0, 0)), m_borderColor(plix::makeOwner<Color>(0, 0, 0, 0))
{
}

DropDownBoardAppearanceSetting::~DropDownBoardAppearanceSetting() = default;

void DropDownBoardAppearanceSetting::setBackgroundColor(const Color& color)
{
    m_backgroundColor = plix::makeOwner<Color>(color);
}

void DropDownBoardAppearanceSetting::setBackgroundColor(
    unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    setBackgroundColor(Color(r, g, b, a));
}

void DropDownBoardAppearanceSetting::setBorderColor(const Color& color)
{
    m_borderColor = plix::makeOwner<Color>(color);
}

void DropDownBoardAppearanceSetting::setBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    setBorderColor(Color(r, g, b, a));
}

ButtonAppearanceSetting* DropDownBoardAppearanceSetting::menuItemAppearanceSetting()
{
    // On a non-const board even a plain read lands here and creates the setting, after which the
    // const overload stops answering null.
    return onFirstUse(m_menuItemAppearanceSetting);
}

}  // namespace tovi
