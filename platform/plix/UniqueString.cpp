/*
 * Interns texts in a process-wide map that only grows here, so a pointer once handed out holds
 * until the static table is destroyed at exit.
 */
#include <plix/UniqueString.h>

#include <memory>
#include <unordered_map>

namespace plix {

struct UniqueStringTable {
    std::unordered_map<std::string, std::unique_ptr<UniqueString>> strings;

    static UniqueStringTable& get()
    {
        static UniqueStringTable table;
        return table;
    }
    const UniqueString* find(const std::string& text, bool create)
    {
        auto found = strings.find(text);
        if (found != strings.end())
            return found->second.get();
        if (!create)
            return nullptr;
        auto& slot = strings[text];
        // `UniqueString`'s constructor is private and open to this struct as a friend;
        // `std::make_unique` could not call it.
        slot.reset(new UniqueString(text));
        return slot.get();
    }
};

const UniqueString* UniqueString::Find(const std::string& text, bool create)
{
    return UniqueStringTable::get().find(text, create);
}

}  // namespace plix
