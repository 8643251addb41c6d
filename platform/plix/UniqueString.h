#pragma once

#include <plix/Export.h>

#include <string>

namespace plix {

/// An interned text: one object per text in the process, so equal texts are the same pointer.
class PLIX_EXPORT UniqueString {
public:
    /// The object of `text`; made when `create` is true and none exists yet, else null.
    static const UniqueString* Find(const std::string& text, bool create = true);

    const std::string& str() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }

    UniqueString(const UniqueString&) = delete;
    UniqueString& operator=(const UniqueString&) = delete;

private:
    explicit UniqueString(std::string text) : m_text(std::move(text)) { }
    friend struct UniqueStringTable;

    std::string m_text;
};

}  // namespace plix
