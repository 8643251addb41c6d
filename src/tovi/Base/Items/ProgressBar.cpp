/*
 * Keeps a progress bar's value and range and passes each accepted change on to its view, if one
 * exists. The item's own fields are written first, so the state holds without a view too. A range
 * change also rescales the value through `rescaledProgressValue`.
 */
#include <tovi/Base/Items/ProgressBar.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Qt/QtProgressBar.h>
#include <tovi/Base/Items/Qt/ViewVisibility.h>

#include <cmath>
#include <limits>

namespace tovi {

ProgressBar::ProgressBar(Block* parent) : ItemWith("tovi::ProgressBar::ProgressBar", Type, parent) { }

ProgressBar::~ProgressBar()
{
    // During this destructor virtual calls still reach `onDisconnectFromMyQtItem` here; from a
    // base destructor they would not.
    disconnectFromQtItem();
}

void ProgressBar::setValue(int value)
{
    if (value == m_value || value < m_range.min || value > m_range.max)
        return;
    m_value = value;
    if (qtItem())
        qtItem()->setValue(value);
}

long long rescaledProgressValue(int value, long long oldWidth, long long newWidth)
{
    // Multiplying first keeps whole numbers exact; a double holds every product of two 32-bit
    // widths closely enough for a value that must fit into an int afterwards.
    const double scaled = static_cast<double>(value) * static_cast<double>(newWidth) / static_cast<double>(oldWidth);
    // Truncation goes toward zero: value 50 with the width going from 100 to 33 gives 16.5, stored
    // as 16.
    return static_cast<long long>(std::trunc(scaled));
}

void ProgressBar::setRange(int min, int max)
{
    // Widened before subtracting, since the distance between two int bounds can exceed an int.
    const long long newWidth = static_cast<long long>(max) - min;
    if (newWidth < 1)
        return;
    if (min == m_range.min && max == m_range.max)
        return;
    // Taken before `m_range` is overwritten, as the rescaling needs the old width.
    const long long oldWidth = static_cast<long long>(m_range.max) - m_range.min;
    m_range = {min, max};
    if (qtItem())
        qtItem()->setRange(min, max);

    const long long rescaled = rescaledProgressValue(m_value, oldWidth, newWidth);
    if (rescaled == m_value || rescaled < min || rescaled > max)
        return;
    m_value = static_cast<int>(rescaled);
    if (qtItem())
        qtItem()->setValue(m_value);
}

void ProgressBar::onPostVisibilityChanged()
{
    if (qtItem())
        followItemVisibility(*qtItem(), visible());
}

void ProgressBar::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void ProgressBar::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
