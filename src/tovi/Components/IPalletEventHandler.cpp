/*
 * Supplies do-nothing defaults, so a handler overrides what it needs; left alone, a footer click
 * agrees to closing.
 */
#include "IPalletEventHandler.h"

namespace tovi {

void IPalletEventHandler::onHeaderTabChanged(Pallet*) { }

void IPalletEventHandler::onHeaderButtonClicked(Pallet*) { }

bool IPalletEventHandler::onFooterButtonClicked(Pallet*)
{
    return true;
}

void IPalletEventHandler::onRefreshStyle() { }

void IPalletEventHandler::onKeyEvent(Pallet*, EKey) { }

}  // namespace tovi
