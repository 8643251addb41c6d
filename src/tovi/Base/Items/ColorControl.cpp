/*
 * Stores one colour and a smart-colour flag, and passes each real change on to two sides. The Qt
 * item, if there is one, is updated at once; the event dispatcher hears of the change only when
 * the caller sets `notify`. Changes that come in through the input control's callbacks use the
 * same setters with `notify` off, so they are shown but not reported back.
 */
#include <tovi/Base/Items/ColorControl.h>

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtColorControl.h>

namespace tovi {

ColorControl::ColorControl(Item* parent)
    : ItemWith("tovi::ColorControl::ColorControl", Type, parent), m_color(plix::makeOwner<Color>(0, 0, 0, 255))
{
}

ColorControl::~ColorControl()
{
    // Called here because a base destructor could no longer reach this class's overrides.
    disconnectFromQtItem();
}

void ColorControl::setColor(
    unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha, bool notify)
{
    // Alpha is forced before the comparison: with the channel off and (10, 20, 30, 255) stored, a
    // request for (10, 20, 30, 128) counts as equal and ends here.
    const Color candidate(red, green, blue, m_alphaChannelEnabled ? alpha : 255);
    if (candidate == *m_color)
        return;
    *m_color = candidate;
    if (qtItem())
        qtItem()->setColor(QColor(candidate.red(), candidate.green(), candidate.blue(), candidate.alpha()));
    if (!notify)
        return;
    if (ItemEventDispatcher* dispatcher = eventDispatcher())
        dispatcher->onColorChanged(this);
}

void ColorControl::enableSmartColor(bool enabled, bool notify)
{
    if (enabled == m_smartColorEnabled)
        return;
    // Stored before anyone is told, so a handler that asks for the flag gets the new value.
    m_smartColorEnabled = enabled;
    if (qtItem())
        qtItem()->setSmartColorEnabled(enabled);
    if (!notify)
        return;
    if (ItemEventDispatcher* dispatcher = eventDispatcher())
        dispatcher->onSmartColorEnabled(this);
}

void ColorControl::onPostVisibilityChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eVisibility);
}

void ColorControl::onPostAbilityChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAbility);
}

void ColorControl::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void ColorControl::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

void ColorControl::onCollectLocation(std::set<const plix::UniqueString*>& locations) const
{
    if (const Item* top = root())
        if (top->uniqueKey())
            locations.insert(top->uniqueKey());
}

void ColorControl::onColorChanged(const Color& color)
{
    setColor(color.red(), color.green(), color.blue(), color.alpha(), false);
}

}  // namespace tovi
