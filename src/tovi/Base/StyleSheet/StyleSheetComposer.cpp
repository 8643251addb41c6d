/*
 * Keeps a list of style sheets with at most one per kind and joins their texts into one. A table
 * of maker functions, indexed by the kind's number, turns a type into a new sheet, both for single
 * additions and for the default set. Adding a kind that is already present drops the old sheet and
 * puts the new one at the end, so the order of the text follows the latest additions. Texts are
 * not cached here; each joining asks the sheets again.
 */
#include "StyleSheetComposer.h"

#include <tovi/Base/Check.h>
#include <tovi/Base/StyleSheet/StyleSheetKinds.h>

#include <algorithm>
#include <optional>
#include <string>

namespace tovi {

namespace {

using MakeStyleSheet = plix::OwnerPtr<StyleSheet> (*)(const char* objectName);

// Gives each kind's constructor the same plain function signature, so that the table below can
// hold them all.
template<class Kind> plix::OwnerPtr<StyleSheet> make(const char* objectName)
{
    return plix::makeOwner<Kind>(objectName);
}

// Indexed by StyleSheet::EType.
const MakeStyleSheet kMakers[] = {
    make<StyleSheetToQWidget>,
    make<StyleSheetToQPushButton>,
    make<StyleSheetToQCheckBox>,
    make<StyleSheetToQLabel>,
    make<StyleSheetToQLineEdit>,
    make<StyleSheetToQGroupBox>,
    make<StyleSheetToQTable>,
    make<StyleSheetToQDialog>,
    make<StyleSheetToQTabBar>,
    make<StyleSheetToQComboBox>,
    make<StyleSheetToQScrollBar>,
    make<StyleSheetToQTableView>,
    make<StyleSheetToQSpinBox>,
    make<StyleSheetToQDoubleSpinBox>,
    make<StyleSheetToQListWidget>,
    make<StyleSheetToQTreeWidget>,
    make<StyleSheetToQListView>,
    make<StyleSheetToQTabWidget>,
    make<StyleSheetToQRadioButton>,
    make<StyleSheetToQTreeView>,
};
constexpr int kKindCount = static_cast<int>(std::size(kMakers));
// Catches a missing or surplus maker, since eQTreeView is 19 and 20 makers are needed; two swapped
// entries would still pass.
static_assert(kKindCount == StyleSheet::eQTreeView + 1, "one maker for each kind, in type order");

}  // namespace

StyleSheet* StyleSheetComposer::addStyleSheet(StyleSheet::EType type, const char* objectName)
{
    // The name may be that of the sheet replaced here: it is copied before that sheet goes.
    const std::optional<std::string> name = objectName ? std::optional<std::string>(objectName) : std::nullopt;
    m_styleSheets.erase(std::remove_if(m_styleSheets.begin(), m_styleSheets.end(),
                            [type](const plix::OwnerPtr<StyleSheet>& sheet) { return sheet->type() == type; }),
        m_styleSheets.end());
    // The enum can carry any 32-bit value, so the range is tested before it indexes the table. The
    // removal above finds nothing for such a value, as held sheets come only from the makers.
    TOVI_CHECK(type >= 0 && type < kKindCount, "Don't support this type of style sheet!", return nullptr);
    m_styleSheets.push_back(kMakers[type](name ? name->c_str() : nullptr));
    return m_styleSheets.back().get();
}

const StyleSheet* StyleSheetComposer::styleSheetBy(StyleSheet::EType type, const char* objectName) const
{
    const auto found = std::find_if(
        m_styleSheets.begin(), m_styleSheets.end(), [type, objectName](const plix::OwnerPtr<StyleSheet>& sheet) {
            // With one sheet per type, a name that differs gives null even though a sheet of that
            // type is held.
            return sheet->type() == type && (!objectName || sheet->objectName() == objectName);
        });
    return found != m_styleSheets.end() ? found->get() : nullptr;
}

std::string StyleSheetComposer::toString() const
{
    std::string text;
    for (const plix::OwnerPtr<StyleSheet>& sheet : m_styleSheets)
        text += sheet->toString();
    return text;
}

plix::OwnerPtr<StyleSheetComposer> StyleSheetComposer::makeDefaultOne()
{
    auto composer = plix::makeOwner<StyleSheetComposer>();
    for (int type = 0; type < kKindCount; ++type)
        composer->addStyleSheet(static_cast<StyleSheet::EType>(type), nullptr);
    return composer;
}

}  // namespace tovi
