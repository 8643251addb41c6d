#pragma once

#include <tovi/Base/Items/ContextMenu.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Qt/TreeOwned.h>
#include <tovi/Export.h>

#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <vector>

class QWidgetAction;

namespace tovi {

class DropdownMenuAppearanceSetting;
class QtDropdownMenuActionWidget;

/// A Qt menu whose rows are the entries of an entry list. Each popup builds the rows afresh from
/// the entries; a triggered row becomes the list's current entry and moves the mark when the
/// list wants the selection marked.
class TOVI_EXPORT QtMenu : public QMenu {
public:
    explicit QtMenu(QWidget* parent);
    ~QtMenu() override;

    /// Builds the rows and shows the menu at the global position.
    void popup(int x, int y);
    void preparePopup();
    void showChildMenu(bool markSelected, bool multipleSelection);
    void handleAction(QAction* action);
    void setMenuStyle(const DropdownMenuAppearanceSetting* setting);
    /// The widest entry caption in `font`, at least 10 pixels.
    int maxTextWidth(const QFont& font);

    bool marksSelected() const { return m_markSelected; }
    bool multipleSelection() const { return m_multipleSelection; }
    int currentIndex() const { return m_currentIndex; }
    const std::vector<QtDropdownMenuActionWidget*>& rows() const { return m_rows; }

    virtual DropdownMenuEntryList* entryList() = 0;

private:
    void clearRows();

    std::vector<QtDropdownMenuActionWidget*> m_rows;
    bool m_markSelected = false;
    bool m_multipleSelection = false;
    int m_currentIndex = -1;
};

/// The view of a `ContextMenu`. Without parent; its item owns it.
class TOVI_EXPORT QtContextMenu : public QtItemWith<QtMenu, ContextMenu, QWidget*> {
public:
    explicit QtContextMenu(ContextMenu* menu);

    DropdownMenuEntryList* entryList() override { return item(); }
    void refresh(EWhatDirty) override { }
};

/// One row of a menu: an icon on its background and the caption, coloured by the menu's look and
/// highlighted under the pointer.
class TOVI_EXPORT QtDropdownMenuActionWidget : public QtItemWith<QWidget, DropdownMenuEntry> {
    Q_OBJECT
public:
    explicit QtDropdownMenuActionWidget(DropdownMenuEntry* entry);

    void setTextWidth(int width) { m_textWidth = width; }
    void setIndex(int index) { m_index = index; }
    int index() const { return m_index; }
    void setMenu(QtMenu* menu) { m_menu = menu; }
    /// The menu's look, which this row reads only while its entry lives.
    void setAppearance(const DropdownMenuAppearanceSetting* setting) { m_setting = {setting, item()}; }
    void setAction(QWidgetAction* action) { m_action = action; }

    void Initialize(const QFont& font);
    void chooseIcons(bool big);
    void refreshStyle();
    /// Shows or hides this row's mark; a single-choice menu clears the other rows' marks.
    void toggleMark();
    void setMarkVisible(bool visible);
    bool isMarkVisible() const;
    void popupChildMenu();

    void refresh(EWhatDirty whatDirty) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovered(bool hovered);
    QString styleRules(bool withHiding);

    QWidget* m_icon = nullptr;
    QWidget* m_iconBackground = nullptr;
    QLabel* m_text = nullptr;
    QString m_sheet;
    TreeOwned<const DropdownMenuAppearanceSetting> m_setting;
    QString m_iconPath;
    int m_iconSize = 16;
    QString m_childIconPath;
    std::wstring m_caption;
    QtMenu* m_menu = nullptr;
    int m_index = -1;
    QWidgetAction* m_action = nullptr;
    int m_textWidth = 0;
};

}  // namespace tovi
