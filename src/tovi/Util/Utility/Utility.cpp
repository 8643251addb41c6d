#include <tovi/Util/Utility/Utility.h>

#include <tovi/Base/Check.h>

#include <plix/UniqueString.h>

namespace tovi {

namespace {

template<class String>
void split(const String& text, typename String::value_type delimiter, std::vector<String>& pieces)
{
    pieces.clear();
    typename String::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find(delimiter, start);
        if (end == String::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::wstring>& executingCommands()
{
    static std::vector<std::wstring> commands;
    return commands;
}

Utility::StatusRefresh& statusRefresh()
{
    static Utility::StatusRefresh refresh;
    return refresh;
}

}  // namespace

const plix::UniqueString* Utility::extractClassNameFrom(const char* functionName)
{
    TOVI_CHECK(functionName && *functionName, "The constructor should not be empty!", return nullptr);
    // The last piece of the name split at ':'; a trailing ':' yields no piece of its own.
    std::string name(functionName);
    if (name.back() == ':')
        name.pop_back();
    const auto colon = name.rfind(':');
    return plix::UniqueString::Find(colon == std::string::npos ? name : name.substr(colon + 1));
}

void Utility::splitString(const std::string& text, char delimiter, std::vector<std::string>& pieces)
{
    split(text, delimiter, pieces);
}

void Utility::splitWString(const std::wstring& text, wchar_t delimiter, std::vector<std::wstring>& pieces)
{
    split(text, delimiter, pieces);
}

void Utility::setExecutingCommand(const std::wstring& id, bool executing, const plix::UniqueString* source)
{
    std::vector<std::wstring>& commands = executingCommands();
    // The refresh calls the host, which may run a command of its own meanwhile: that command is
    // part of the finish of the one refreshed, and its finish is not refreshed again from inside
    // the refresh, which would then never end.
    static bool refreshing = false;
    if (executing) {
        // A command begun inside the refresh is no outermost one: what the finish compares with is
        // what was there before the command that ends.
        const bool outermost = commands.empty() && !refreshing;
        if (commands.empty() || commands.back() != id)
            commands.push_back(id);
        // A copy: the call may install others.
        const auto beforeCommand = statusRefresh().beforeCommand;
        if (outermost && beforeCommand)
            beforeCommand();
        return;
    }
    if (!commands.empty() && commands.back() == id)
        commands.pop_back();
    // A copy: a refresh may install others.
    const auto afterCommand = statusRefresh().afterCommand;
    if (!afterCommand || refreshing)
        return;
    refreshing = true;
    afterCommand(source);
    refreshing = false;
}

void Utility::setStatusRefresh(StatusRefresh refresh)
{
    statusRefresh() = std::move(refresh);
}

void Utility::refreshStatus()
{
    const auto refresh = statusRefresh().refreshStatus;
    if (refresh)
        refresh();
}

bool Utility::isExecutingCommand()
{
    return !executingCommands().empty();
}

}  // namespace tovi
