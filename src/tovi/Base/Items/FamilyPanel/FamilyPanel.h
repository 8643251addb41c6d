#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <string>

namespace tovi {

class ButtonEx;
class QtFamilyPanel;
class SearchBox;
class Text;
class TreeBoard;

/// The browser of the component library that a host puts into one of its toolbars
/// (`Toolbar::addContent<FamilyPanel>()`): a search box with a history of recent terms, a button
/// that searches the cloud library, a more button, the family tree, and a prompt shown while the
/// tree is hidden. The five parts are ordinary items of the toolbar, made by the constructor ahead
/// of the panel and owned by the toolbar; the panel's view gathers their views.
///
/// The host fills the tree, searches when it hears `onSearchFinished` (see `search`) and shows the
/// prompt by hiding the tree. A click on the cloud button reaches the host as `onClicked` of that
/// button, whose user datum then holds the trimmed search text. Usage events go to
/// `vop::VopClientUtil`.
class TOVI_EXPORT FamilyPanel : public ItemWith<QtFamilyPanel, Item> {
public:
    static constexpr EItemType Type = EItemType::FamilyPanel;

    /// Builds the parts into `parent`, which must be a `Toolbar` ("toolBar is nullptr" otherwise,
    /// and the panel has no parts).
    explicit FamilyPanel(Item* parent);
    ~FamilyPanel() override;

    SearchBox* getSearchBox() const { return m_searchBox; }
    ButtonEx* getCloudButton() const { return m_cloudButton; }
    ButtonEx* getContextButton() const { return m_contextButton; }
    TreeBoard* getFamilyTree() const { return m_familyTree; }
    Text* getPrompt() const { return m_prompt; }

    /// Reports `onSearchFinished` with `term` to the host; nothing without a handler.
    void search(const std::wstring& term);
    /// The view's report of a click on the cloud button with the trimmed search text.
    void onCloudButtonClicked(const std::wstring& term);
    /// The search box leaves its focus, which files its term in the history; nothing without a view.
    void onDragMove();

protected:
    void onPostAbilityChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    void initialize();

    SearchBox* m_searchBox = nullptr;
    ButtonEx* m_cloudButton = nullptr;
    ButtonEx* m_contextButton = nullptr;
    TreeBoard* m_familyTree = nullptr;
    Text* m_prompt = nullptr;
};

/// The panel's texts, translated.
namespace familyPanelTexts {
TOVI_EXPORT std::wstring cloudLibrary();
TOVI_EXPORT std::wstring searchCloud();
}  // namespace familyPanelTexts

}  // namespace tovi
