#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Toolbar.h>

#include <vop/VopClientUtil.h>

#include <QPointer>
#include <QSizeF>

class QLabel;
class QWidget;

namespace tovi {
class FamilyPanel;
class FamilyTypes;
}  // namespace tovi

/// The drafter's furniture: families (tables, chairs, cabinets) and their types named by size in
/// millimetres. A type picker above chooses the size the Table command places; the library panel
/// below browses the same families, searches them and keeps the recent search terms. Picking a
/// type in either shows it in both. A type dragged from the panel onto a plan is put there at its
/// size. The usage events that searches send are what the drafter's
/// statistics would receive: the page's last line shows the latest, and the log has them all.
class FurnitureLibrary : public tovi::IItemEventHandler, public vop::IUsageSink {
public:
    FurnitureLibrary();
    ~FurnitureLibrary();

    /// The page that shows the picker and the panel; made on first use, owned by its Qt parent.
    QWidget* page();

    /// Takes the current theme's colours again.
    void restyle();

    /// The size, in plan units, of the table type picked last.
    static QSizeF tableSize();
    /// The family of what "Table" puts, as `FloorPlan::Piece` names it.
    static QString tableFamily();

    void onCurrentFamilyTypeChanged(
        tovi::FamilyTypes* picker, tovi::TreeNode* previous, tovi::TreeNode* current) override;
    void onAddFamilyType(tovi::TreeNode* node) override;
    void onEditFamilyType(tovi::TreeNode* node) override;
    void onSearchFinished(const std::wstring& text) override;
    void onTreeItemClicked(tovi::TreeNode* node) override;
    bool onDragOff(tovi::TreeNode* node) override;
    using tovi::IItemEventHandler::onDragOff;
    void onClicked(tovi::Item* item) override;

    void Receive(const vop::UsageEvent& event) override;

private:
    void fillPicker();
    void fillPanel();
    void choose(const std::wstring& family, const std::wstring& type);

    tovi::Toolbar m_pickerBar;
    tovi::Toolbar m_panelBar;
    tovi::FamilyTypes* m_picker = nullptr;
    tovi::FamilyPanel* m_panel = nullptr;
    QPointer<QWidget> m_page;
    QPointer<QLabel> m_usage;
};
