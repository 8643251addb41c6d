#pragma once

#include <tovi/Export.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace tovi {

/// Qt style-sheet text for one kind of standard Qt widget, coloured from the current theme's
/// palette. An unnamed sheet styles every widget of its class; a named one narrows most of its rules
/// to the widget with that Qt object name. The text is built anew at every `toString`, so it always
/// shows the palette, theme and icons of that moment.
class TOVI_EXPORT StyleSheet {
public:
    enum EType : std::int32_t {
        eQWidget = 0,
        eQPushButton = 1,
        eQCheckBox = 2,
        eQLabel = 3,
        eQLineEdit = 4,
        eQGroupBox = 5,
        eQTable = 6,
        eQDialog = 7,
        eQTabBar = 8,
        eQComboBox = 9,
        eQScrollBar = 10,
        eQTableView = 11,
        eQSpinBox = 12,
        eQDoubleSpinBox = 13,
        eQListWidget = 14,
        eQTreeWidget = 15,
        eQListView = 16,
        eQTabWidget = 17,
        eQRadioButton = 18,
        eQTreeView = 19,
    };

    /// `objectName` may be null, which gives the empty name.
    StyleSheet(EType type, const char* objectName);
    StyleSheet(const StyleSheet&) = default;
    StyleSheet& operator=(const StyleSheet&) = default;
    virtual ~StyleSheet() = default;

    EType type() const { return m_type; }
    const std::string& objectName() const { return m_objectName; }

    /// The sheet's text: narrow, ASCII, without comments.
    virtual std::string toString() const = 0;

protected:
    /// An icon folder that a template names, such as {"checked", ":/images/CheckBox/CheckStatus/Checked"}.
    struct NamedIcon {
        const char* name;
        const wchar_t* folder;
    };

    /// The text of `pattern` with its placeholders filled in, in order:
    /// - "${#}": "#" and the object name when the sheet has one, else nothing (inserted unescaped);
    /// - "${Text01}": the colour of that palette key as "#AARRGGBB"; "${Text01|disabled}" its
    ///   disabled variant;
    /// - "${checked}", "${checked|hovered}": the path of the 16-pixel picture of the named icon in
    ///   that state (normal, hovered or disabled) for the current theme.
    std::string fill(const char* pattern, std::initializer_list<NamedIcon> icons = {}) const;

private:
    EType m_type;
    std::string m_objectName;
};

}  // namespace tovi
