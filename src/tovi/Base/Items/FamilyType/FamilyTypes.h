#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Base/Items/Tree/TreeNode.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <string>
#include <vector>

namespace tovi {

class FamilyTypeButton;
class QtFamilyTypes;
class SearchBox;
class Toolbar;
class TreeBoard;

/// The family-type picker of a toolbar, made by `Toolbar::addFamilyTypes`: a picker button that
/// shows the chosen family and type, an add-family and an edit-family button beside it, and a
/// board under the picker with a search box over a two-level tree whose roots are families and
/// whose children are their types. The host fills the tree, shows the first choice with
/// `setCurrentFamilyType` and hears `onAddFamilyType`, `onEditFamilyType` and
/// `onCurrentFamilyTypeChanged` through the tree's dispatcher; a click on any of the three buttons
/// also raises `onClicked`. Owns its five parts; the search box filters the tree.
class TOVI_EXPORT FamilyTypes : public ItemWith<QtFamilyTypes, Item> {
public:
    static constexpr EItemType Type = EItemType::FamilyTypes;

    explicit FamilyTypes(Toolbar* parent);
    ~FamilyTypes() override;

    FamilyTypeButton* familyTypeButton() const { return m_familyTypeButton.get(); }
    FamilyTypeButton* addFamilyTypeButton() const { return m_addFamilyTypeButton.get(); }
    FamilyTypeButton* editFamilyTypeButton() const { return m_editFamilyTypeButton.get(); }
    SearchBox* searchBox() const { return m_searchBox.get(); }
    TreeBoard* familyTree() const { return m_familyTree.get(); }

    /// A new family, a root of the tree. The tree gets its view here when it has none yet (without
    /// link lines), inside the picker's view if there is one.
    TreeNode* addFamily();
    /// A new type of `family`; null for a null family.
    TreeNode* addFamilyType(TreeNode* family);
    /// Removes every family with its types.
    void clearContents();

    const TreeNode::Nodes& contents() const;
    std::vector<TreeNode*> rawContents();
    /// The tree's current node, the type last picked or set.
    TreeNode* currentFamilyType() const;

    /// Shows `node` on the picker: its family's caption and its own on two lines, translated, with
    /// the picker's icon folder.
    void assignFamilyTypeButtonInfo(TreeNode* node);
    /// Puts a family's caption on a line of its own ahead of the picker's caption and makes the
    /// family's row current and expanded. Only for a root, and only once the picker shows
    /// something. `flag` has no effect.
    void setCurrentFamily(TreeNode* family, bool flag);
    /// Selects `node`, expands its family, shows it on the picker and makes it current; a
    /// non-empty `iconFolder` becomes the picker's icon folder. Only with `notify` does the view
    /// report the change.
    void setCurrentFamilyType(TreeNode* node, bool notify, const std::wstring& iconFolder);

    const std::wstring& iconFolder() const { return m_iconFolder; }

    /// Also destroys a tree view that `addFamily` made while the picker had no view: it has no Qt
    /// parent to go with, and nothing reaches it once the tree lets go of it.
    void disconnectFromQtItem() override;

protected:
    void onPostAbilityChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    std::wstring assignCaption(TreeNode* node) const;

    plix::OwnerPtr<FamilyTypeButton> m_familyTypeButton;
    plix::OwnerPtr<FamilyTypeButton> m_addFamilyTypeButton;
    plix::OwnerPtr<FamilyTypeButton> m_editFamilyTypeButton;
    plix::OwnerPtr<SearchBox> m_searchBox;
    plix::OwnerPtr<TreeBoard> m_familyTree;
    std::wstring m_iconFolder = L":/images/FamilyType/Default";
};

}  // namespace tovi
