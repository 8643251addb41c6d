/*
 * Stores four button colours, each as a separately owned Color that a setter replaces with a fresh
 * copy. The overloads taking components build a Color and forward to the reference overload, so
 * each colour is stored in one place. The constructor uses the same setters.
 */
#include "ColorControlAppearanceSetting.h"

namespace tovi {

ColorControlAppearanceSetting::ColorControlAppearanceSetting()
{
    // Without these calls the owners would start empty and the getters would answer null.
    setBackgroundColor(255, 255, 255, 255);
    setHoverColor(255, 255, 255, 255);
    setBorderColor(217, 221, 228, 255);
    setTextColor(0, 0, 0, 255);
}

ColorControlAppearanceSetting::~ColorControlAppearanceSetting() = default;

void ColorControlAppearanceSetting::setBackgroundColor(const Color& color)
{
    // The copy is made before the old colour is replaced, so the current colour may be passed in.
    // Pointers obtained earlier from backgroundColor() must not be used afterwards.
    m_backgroundColor = plix::makeOwner<Color>(color);
}

void ColorControlAppearanceSetting::setBackgroundColor(
    unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    setBackgroundColor(Color(r, g, b, a));
}

void ColorControlAppearanceSetting::setHoverColor(const Color& color)
{
    m_hoverColor = plix::makeOwner<Color>(color);
}

void ColorControlAppearanceSetting::setHoverColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    setHoverColor(Color(r, g, b, a));
}

void ColorControlAppearanceSetting::setBorderColor(const Color& color)
{
    m_borderColor = plix::makeOwner<Color>(color);
}

void ColorControlAppearanceSetting::setBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    setBorderColor(Color(r, g, b, a));
}

void ColorControlAppearanceSetting::setTextColor(const Color& color)
{
    m_textColor = plix::makeOwner<Color>(color);
}

void ColorControlAppearanceSetting::setTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    setTextColor(Color(r, g, b, a));
}

}  // namespace tovi
