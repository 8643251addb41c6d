/*
 * Answers whether a header has anything to show, and takes over tabs and buttons by move, in the
 * order added.
 */
#include "PalletHeader.h"

namespace tovi {

bool Header::empty() const
{
    return !m_icon && caption.empty() && m_tabs.empty();
}

void Header::addTab(plix::OwnerPtr<Info>& tab)
{
    m_tabs.push_back(std::move(tab));
}

bool PalletHeader::empty() const
{
    return Header::empty() && m_buttons.empty();
}

void PalletHeader::addButton(plix::OwnerPtr<Info>& button)
{
    m_buttons.push_back(std::move(button));
}

}  // namespace tovi
