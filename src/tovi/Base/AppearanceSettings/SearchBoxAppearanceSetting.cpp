/*
 * Gives a search box a grey border from the start, while its background and text colours stay null
 * until a setter fills them. The setters taking four channels build a `Color` and go through the
 * `Color` overloads, which do the storing.
 */
#include "SearchBoxAppearanceSetting.h"

namespace tovi {

SearchBoxAppearanceSetting::SearchBoxAppearanceSetting() : m_borderColor(plix::makeOwner<Color>(200, 200, 200, 255)) { }

SearchBoxAppearanceSetting::~SearchBoxAppearanceSetting() = default;
SearchBoxAppearanceSetting::SearchBoxAppearanceSetting(SearchBoxAppearanceSetting&&) noexcept = default;
SearchBoxAppearanceSetting& SearchBoxAppearanceSetting::operator=(SearchBoxAppearanceSetting&&) noexcept = default;

void SearchBoxAppearanceSetting::setBorderColor(const Color& color)
{
    // Replaces the owned object instead of writing into it, so a pointer taken earlier from
    // `borderColor()` must not be used after this call.
    m_borderColor = plix::makeOwner<Color>(color);
}

void SearchBoxAppearanceSetting::setBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    setBorderColor(Color(r, g, b, a));
}

void SearchBoxAppearanceSetting::setBackgroundColor(const Color& color)
{
    m_backgroundColor = plix::makeOwner<Color>(color);
}

void SearchBoxAppearanceSetting::setBackgroundColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    setBackgroundColor(Color(r, g, b, a));
}

void SearchBoxAppearanceSetting::setTextColor(const Color& color)
{
    m_textColor = plix::makeOwner<Color>(color);
}

void SearchBoxAppearanceSetting::setTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    setTextColor(Color(r, g, b, a));
}

}  // namespace tovi
