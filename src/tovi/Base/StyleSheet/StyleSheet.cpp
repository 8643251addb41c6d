/*
 * Expands the patterns of the sheet kinds into Qt style sheet text. `fill` walks a pattern once
 * from left to right, copies plain text and replaces each `${...}`: `#` by the object name, a name
 * from the caller's icon list by a picture path, another name by the hex text of its colour.
 * Inserted text is not scanned again.
 */
#include "StyleSheet.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Base/Check.h>

#include <plix/StringUtil.h>

#include <algorithm>
#include <cstring>

namespace tovi {

namespace {

struct IconState {
    const char* word;
    EIconStatus status;
};

const IconState kIconStates[] = {
    {"normal", EIconStatus::Normal},
    {"hovered", EIconStatus::Hovered},
    {"disabled", EIconStatus::Disabled},
};

EIconStatus iconStatusOf(const std::string& word)
{
    const auto found = std::find_if(
        std::begin(kIconStates), std::end(kIconStates), [&word](const IconState& state) { return word == state.word; });
    TOVI_ASSERT(found != std::end(kIconStates), return EIconStatus::Normal);
    return found->status;
}

}  // namespace

StyleSheet::StyleSheet(EType type, const char* objectName)
    : m_type(type), m_objectName(objectName ? objectName : "") { }

std::string StyleSheet::fill(const char* pattern, std::initializer_list<NamedIcon> icons) const
{
    std::string text;
    for (const char* rest = pattern;;) {
        const char* open = std::strstr(rest, "${");
        if (!open) {
            text += rest;
            return text;
        }
        const char* close = std::strchr(open, '}');
        TOVI_ASSERT(close, return text);
        text.append(rest, open);
        // Moved on before the placeholder is examined, so each `continue` below resumes after it
        // instead of looping on it.
        rest = close + 1;

        const std::string placeholder(open + 2, close);
        if (placeholder == "#") {
            // With the name "ok", `QLineEdit${#} {` becomes `QLineEdit#ok {`; an empty name leaves
            // `QLineEdit {`, which matches every line edit.
            if (!m_objectName.empty())
                text += '#' + m_objectName;
            continue;
        }
        const auto bar = placeholder.find('|');
        // `unchecked|hovered` splits into `unchecked` and `hovered`. Without a bar, `substr(0,
        // npos)` takes the whole text.
        const std::string name = placeholder.substr(0, bar);
        const std::string state = bar == std::string::npos ? std::string("normal") : placeholder.substr(bar + 1);

        const auto icon = std::find_if(
            icons.begin(), icons.end(), [&name](const NamedIcon& candidate) { return name == candidate.name; });
        // Icons are looked up first, so an icon named like a colour hides that colour.
        if (icon != icons.end()) {
            text += plix::StringUtil::ToString(Icon(icon->folder).get(EIconSize::Size16, iconStatusOf(state), true));
            continue;
        }
        const ColorCode code = BaseUtil::toColorCode(plix::StringUtil::ToWString(name));
        TOVI_ASSERT(code != ColorCode::Unknown, continue);
        TOVI_ASSERT(state == "normal" || state == "disabled", continue);
        text += Color::fromCode(code, state == "disabled").hex(true);
    }
}

}  // namespace tovi
