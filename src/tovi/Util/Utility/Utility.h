#pragma once

#include <tovi/Export.h>

#include <string>
#include <vector>

namespace plix {
class UniqueString;
}

namespace tovi {

/// Small static jobs that recur all over the library and its hosts.
class TOVI_EXPORT Utility {
public:
    /// The interned class name in a qualified constructor name: the text after the last ':'.
    /// "tovi::List::List" gives "List"; a name without ':' gives itself. Null warns "The
    /// constructor should not be empty!" and answers null; so does an empty name.
    static const plix::UniqueString* extractClassNameFrom(const char* functionName);

    /// Cuts `text` at every `delimiter` and replaces `pieces` by what lies between: a leading
    /// delimiter gives an empty first piece, two in a row an empty piece between them, a trailing
    /// one no empty last piece, and an empty text no piece. The delimiter is taken literally.
    static void splitString(const std::string& text, char delimiter, std::vector<std::string>& pieces);
    static void splitWString(const std::wstring& text, wchar_t delimiter, std::vector<std::wstring>& pieces);

    /// Brackets every command the host runs: `executing` true before it, false with the same id
    /// after. Ids are undone last in, first out: finishing an id that is not the last one started
    /// leaves the list as it is. `source` is the unique key of the component the command came
    /// from, or null.
    static void setExecutingCommand(const std::wstring& id, bool executing, const plix::UniqueString* source);
    /// Whether any command is executing; the trash bin deletes nothing meanwhile.
    static bool isExecutingCommand();
};

}  // namespace tovi
