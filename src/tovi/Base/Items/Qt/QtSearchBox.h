#pragma once

#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Export.h>

#include <QLineEdit>

namespace tovi {

class SearchBoxAppearanceSetting;

/// The line edit of a `SearchBox`, with up to three icons: a disabled decoration ahead of the
/// text, and the search and clear-text icons after it. It searches on every change of the text,
/// or, without auto search, on Return and on a click of the search icon. The clear-text icon shows
/// only while there is text. Styled from the root's search-box setting; the caller gives it a
/// parent and a place.
class TOVI_EXPORT QtSearchBox : public QtItemWith<QLineEdit, SearchBox> {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ ShouldIgnoreRecord)
public:
    explicit QtSearchBox(SearchBox* item);
    ~QtSearchBox() override;

    /// Whether the UI journal leaves out this box's focus-out, as its dynamic properties say.
    virtual bool ShouldIgnoreRecord() const;

    void refresh(QtItem::EWhatDirty whatDirty) override;
    const SearchBoxAppearanceSetting* appearanceSetting() const;

private slots:
    void onSearchTextChanged(const QString& text);
    void onTextChanged(const QString& text);
    void onReturnPressed();
    void onSearchToggled(bool checked);
    void onDeleteToggled(bool checked);

private:
    QAction* addIcon(const std::wstring& path, QLineEdit::ActionPosition position, const char* objectName);
    void applyStyle();

    QAction* m_deleteAction = nullptr;
};

}  // namespace tovi
