/*
 * Defaults the special members; the declared moves leave the type without copy operations, so
 * lists must be moved.
 */
#include "ListAppearanceSetting.h"

namespace tovi {

ListAppearanceSetting::ListAppearanceSetting() = default;
ListAppearanceSetting::~ListAppearanceSetting() = default;
ListAppearanceSetting::ListAppearanceSetting(ListAppearanceSetting&&) noexcept = default;
ListAppearanceSetting& ListAppearanceSetting::operator=(ListAppearanceSetting&&) noexcept = default;

}  // namespace tovi
