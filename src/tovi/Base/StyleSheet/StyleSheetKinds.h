#pragma once

#include <tovi/Base/StyleSheet/StyleSheet.h>
#include <tovi/Export.h>

namespace tovi {

// One style sheet per standard Qt widget class, named after it: StyleSheetToQCheckBox styles
// QCheckBox. Each has its `Type`, a constructor from the object name (null for none) and its text.
#define TOVI_STYLE_SHEET_KIND(widgetClass)                                                                             \
    class TOVI_EXPORT StyleSheetTo##widgetClass : public StyleSheet {                                                  \
    public:                                                                                                            \
        static constexpr EType Type = e##widgetClass;                                                                  \
        explicit StyleSheetTo##widgetClass(const char* objectName = nullptr) : StyleSheet(Type, objectName) { }        \
        std::string toString() const override;                                                                         \
    }

TOVI_STYLE_SHEET_KIND(QWidget);
TOVI_STYLE_SHEET_KIND(QPushButton);
TOVI_STYLE_SHEET_KIND(QCheckBox);
TOVI_STYLE_SHEET_KIND(QLabel);
TOVI_STYLE_SHEET_KIND(QLineEdit);
TOVI_STYLE_SHEET_KIND(QGroupBox);
/// The library's own tables and their headers.
TOVI_STYLE_SHEET_KIND(QTable);
/// Gives no text: dialogs take the sheets of their widgets.
TOVI_STYLE_SHEET_KIND(QDialog);
TOVI_STYLE_SHEET_KIND(QTabBar);
TOVI_STYLE_SHEET_KIND(QComboBox);
TOVI_STYLE_SHEET_KIND(QScrollBar);
TOVI_STYLE_SHEET_KIND(QTableView);
TOVI_STYLE_SHEET_KIND(QSpinBox);
TOVI_STYLE_SHEET_KIND(QDoubleSpinBox);
TOVI_STYLE_SHEET_KIND(QListWidget);
TOVI_STYLE_SHEET_KIND(QTreeWidget);
TOVI_STYLE_SHEET_KIND(QListView);
/// Ignores its object name: it styles every tab widget.
TOVI_STYLE_SHEET_KIND(QTabWidget);
TOVI_STYLE_SHEET_KIND(QRadioButton);
TOVI_STYLE_SHEET_KIND(QTreeView);

#undef TOVI_STYLE_SHEET_KIND

}  // namespace tovi
