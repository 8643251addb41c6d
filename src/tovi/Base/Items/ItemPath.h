#pragma once

#include <tovi/Export.h>

#include <string>
#include <vector>

namespace tovi {

class Item;

/// The text path of an item from the root of its tree: the root's class name, then for each item
/// below '/' and its class name, with '+' and the unique key after the class name of an item that
/// has one, for example Toolbar+Main/Block/PushButton. Item widgets are named after it, and style
/// sheets and the UI journal find them by these names, so the text is part of the interface.
///
/// Every mutator changes the path in place and answers it, so they chain.
class TOVI_EXPORT ItemPath {
public:
    static constexpr char Delimiter = '/';
    static constexpr char IndexDelimiter = '#';
    static constexpr char UniqueKeyDelimiter = '+';

    ItemPath() = default;
    explicit ItemPath(const std::string& text) : m_text(text) { }

    const std::string& str() const { return m_text; }
    std::wstring wstr() const;

    /// Appends `component` after a '/'; an empty path becomes the component alone.
    ItemPath& push(const std::string& component);
    /// The same for a C string; null leaves the path as it is.
    ItemPath& operator/(const char* component);
    /// Appends '#' and `index` in decimal; an empty path becomes the number alone.
    ItemPath& operator+(unsigned long index);

    /// The position of the first component equal to `name`, from 0; -1 when there is none.
    int indexOf(const std::string& name) const;
    /// The components between the '/' delimiters, in order.
    std::vector<std::string> split() const;

private:
    friend class Item;

    ItemPath& add(const std::string& text, char delimiter, bool append);
    /// Recomputes the path of `item` from its parent's.
    void set(const Item* item);

    std::string m_text;
};

}  // namespace tovi
