/*
 * Defines the special members of the text look; a default-made one has its sizes and no colours.
 */
#include "TextAppearanceSetting.h"

namespace tovi {

TextAppearanceSetting::TextAppearanceSetting() = default;
TextAppearanceSetting::~TextAppearanceSetting() = default;
TextAppearanceSetting::TextAppearanceSetting(TextAppearanceSetting&&) noexcept = default;
TextAppearanceSetting& TextAppearanceSetting::operator=(TextAppearanceSetting&&) noexcept = default;

}  // namespace tovi
