#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <cstdint>
#include <string>

namespace tovi {

class Info;
class QtSearchBox;
class SearchDataModel;

/// A one-line search field: its placeholder, its three icons (a leading decoration, the search
/// icon and the clear-text icon), how searching is triggered, and an optional model that answers a
/// search. A search is reported to the tree's handler as `onSearchFinished`. Its view is a
/// `QtSearchBox`, which reads the settings here when it is built; later changes do not reach it.
class TOVI_EXPORT SearchBox : public ItemWith<QtSearchBox, Item> {
public:
    static constexpr EItemType Type = EItemType::SearchBox;

    enum BorderStyle : std::uint8_t {
        eFullBorder = 0,
        eBottomLine = 1,
    };

    explicit SearchBox(Item* parent);
    ~SearchBox() override;

    /// Stored translated.
    void setPlaceholder(const std::wstring& text);
    const std::wstring& placeholder() const { return m_placeholder; }

    /// Each icon becomes an `Info` with that folder only.
    void setIcon(const std::wstring& directory);
    void setSearchIcon(const std::wstring& directory);
    void setDeleteIcon(const std::wstring& directory);
    /// The picture of each icon at the size of the root's search-box setting; empty without an
    /// icon or without that setting.
    std::wstring iconPath() const;
    std::wstring searchIconPath() const;
    std::wstring deleteIconPath() const;

    void setBorderStyle(BorderStyle style) { m_borderStyle = style; }
    BorderStyle borderStyle() const { return m_borderStyle; }
    /// On: every change of the text searches. Off: Return or the search icon does.
    void setAutoSearch(bool autoSearch) { m_autoSearch = autoSearch; }
    bool isAutoSearch() const { return m_autoSearch; }
    void setHasDeleteAction(bool hasDeleteAction) { m_hasDeleteAction = hasDeleteAction; }
    bool hasDeleteAction() const { return m_hasDeleteAction; }
    /// Kept for whatever keeps a history of the searches; the box itself keeps none.
    void setHasHistoryList(bool hasHistoryList, unsigned int limit);
    bool hasHistoryList() const { return m_hasHistoryList; }
    unsigned int historyLimit() const { return m_historyLimit; }

    /// Not owned: it must outlive the box or be detached with null.
    void attachModelData(SearchDataModel* model) { m_modelData = model; }
    SearchDataModel* modelData() { return m_modelData; }

    /// Asks the model, if any, then tells the handler, if there is one: the box and the model's
    /// results, or only the text when there is no model.
    void search(const std::wstring& text);
    /// Empties the view's text, which searches as any change does; nothing without a view.
    void clear();

protected:
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    std::wstring pathOf(const Info* icon) const;

    BorderStyle m_borderStyle = eFullBorder;
    bool m_autoSearch = true;
    bool m_hasHistoryList = false;
    bool m_hasDeleteAction = false;
    unsigned int m_historyLimit = 10;
    std::wstring m_placeholder;
    plix::OwnerPtr<Info> m_icon;
    plix::OwnerPtr<Info> m_searchIcon;
    plix::OwnerPtr<Info> m_deleteIcon;
    SearchDataModel* m_modelData = nullptr;
};

}  // namespace tovi
