#include <tovi/Base/Items/ItemPath.h>

#include <tovi/Base/Items/Item.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/StringUtil.h>
#include <plix/UniqueString.h>

namespace tovi {

std::wstring ItemPath::wstr() const
{
    return plix::StringUtil::ToWString(m_text);
}

ItemPath& ItemPath::push(const std::string& component)
{
    return add(component, Delimiter, true);
}

ItemPath& ItemPath::operator/(const char* component)
{
    return component ? push(component) : *this;
}

ItemPath& ItemPath::operator+(unsigned long index)
{
    return add(std::to_string(index), IndexDelimiter, true);
}

int ItemPath::indexOf(const std::string& name) const
{
    const std::vector<std::string> components = split();
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (components[index] == name)
            return static_cast<int>(index);
    }
    return -1;
}

std::vector<std::string> ItemPath::split() const
{
    std::vector<std::string> components;
    Utility::splitString(m_text, Delimiter, components);
    return components;
}

ItemPath& ItemPath::add(const std::string& text, char delimiter, bool append)
{
    if (m_text.empty())
        m_text = text;
    else if (append)
        m_text += delimiter + text;
    else
        m_text = text + delimiter + m_text;
    return *this;
}

void ItemPath::set(const Item* item)
{
    m_text.clear();
    if (const Item* parent = item->parent())
        m_text = parent->path().str();
    if (const plix::UniqueString* className = item->className())
        push(className->str());
    if (const plix::UniqueString* uniqueKey = item->uniqueKey())
        add(uniqueKey->str(), UniqueKeyDelimiter, true);
}

}  // namespace tovi
