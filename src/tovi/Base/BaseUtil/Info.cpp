/*
 * Builds and compares caption, tooltip and icon folder triples; parts left out of a constructor
 * stay empty.
 */
#include "Info.h"

namespace tovi {

Info::Info(const std::wstring& caption) : m_caption(caption) { }

Info::Info(const std::wstring& caption, const std::wstring& tooltip) : m_caption(caption), m_tooltip(tooltip) { }

Info::Info(const std::wstring& caption, const std::wstring& tooltip, const std::wstring& iconDir)
    : m_caption(caption), m_tooltip(tooltip), m_icon(iconDir)
{
}

Info::Info(const Info* other) : m_caption(other->m_caption), m_tooltip(other->m_tooltip), m_icon(other->m_icon) { }

bool Info::operator==(const Info& other) const
{
    // Only the icon's folder is compared, since its last composed path changes with look-ups, even
    // on a const object.
    return m_icon.dir() == other.m_icon.dir() && m_caption == other.m_caption && m_tooltip == other.m_tooltip;
}

}  // namespace tovi
