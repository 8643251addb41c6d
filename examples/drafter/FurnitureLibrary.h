#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Toolbar.h>

#include <QPointer>
#include <QSizeF>

class QWidget;

namespace tovi {
class FamilyPanel;
class FamilyTypes;
}  // namespace tovi

/// The drafter's furniture: families (tables, chairs, cabinets) and their types named by size in
/// millimetres. A type picker above chooses the size the Table command places; the library panel
/// below browses the same families, searches them and keeps the recent search terms. Picking a
/// type in either shows it in both.
class FurnitureLibrary : public tovi::IItemEventHandler {
public:
    FurnitureLibrary();
    ~FurnitureLibrary();

    /// The page that shows the picker and the panel; made on first use, owned by its Qt parent.
    QWidget* page();

    /// Takes the current theme's colours again.
    void restyle();

    /// The size, in plan units, of the table type picked last.
    static QSizeF tableSize();

    void onCurrentFamilyTypeChanged(
        tovi::FamilyTypes* picker, tovi::TreeNode* previous, tovi::TreeNode* current) override;
    void onAddFamilyType(tovi::TreeNode* node) override;
    void onEditFamilyType(tovi::TreeNode* node) override;
    void onSearchFinished(const std::wstring& text) override;
    void onTreeItemClicked(tovi::TreeNode* node) override;
    void onClicked(tovi::Item* item) override;

private:
    void fillPicker();
    void fillPanel();
    void choose(const std::wstring& family, const std::wstring& type);

    tovi::Toolbar m_pickerBar;
    tovi::Toolbar m_panelBar;
    tovi::FamilyTypes* m_picker = nullptr;
    tovi::FamilyPanel* m_panel = nullptr;
    QPointer<QWidget> m_page;
};
