#pragma once

#include <tovi/Base/StyleSheet/StyleSheet.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <string>
#include <vector>

namespace tovi {

/// An ordered set of style sheets, at most one of each kind, joined into one style-sheet text. The
/// work bench owns the default one, which the colour dialog applies.
class TOVI_EXPORT StyleSheetComposer {
public:
    StyleSheetComposer() = default;
    StyleSheetComposer(const StyleSheetComposer&) = delete;
    StyleSheetComposer& operator=(const StyleSheetComposer&) = delete;

    /// Makes a new sheet of `type` (narrowed to `objectName` unless it is null or empty) the only one
    /// of its type, and the last. The composer owns it; the pointer holds until the type is replaced.
    /// A type outside `StyleSheet::EType` is reported and gives null.
    StyleSheet* addStyleSheet(StyleSheet::EType type, const char* objectName);

    /// The first sheet of `type` whose object name is `objectName`; a null name matches any, an empty
    /// one only the empty name. Null when there is none.
    const StyleSheet* styleSheetBy(StyleSheet::EType type, const char* objectName) const;

    /// The texts of the sheets in order, joined without separator; built anew from the current palette.
    std::string toString() const;

    /// A composer with one unnamed sheet of every kind, in the order of `StyleSheet::EType`.
    static plix::OwnerPtr<StyleSheetComposer> makeDefaultOne();

private:
    std::vector<plix::OwnerPtr<StyleSheet>> m_styleSheets;
};

}  // namespace tovi
