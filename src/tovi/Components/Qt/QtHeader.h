#pragma once

#include <tovi/Components/PalletHeader.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QLabel>
#include <QWidget>

#include <vector>

namespace tovi {

class QtHeader;
class QtPalletButton;

/// The icon (kind 1) or the caption (kind 2) of a header row.
class TOVI_EXPORT QtHeaderLabel : public QLabel {
public:
    enum class EKind { Icon = 1, Caption = 2 };

    QtHeaderLabel(QtHeader* owner, EKind kind);
    void setStyle();

private:
    QtHeader* m_owner;
    EKind m_kind;
};

/// The two-pixel line under the current tab; a child of the header outside its layout.
class TOVI_EXPORT QtHeaderLabelUnderline : public QLabel {
public:
    explicit QtHeaderLabelUnderline(QtHeader* owner);
    void setStyle();
    /// Goes under the current tab, as wide as it.
    void follow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QtHeader* m_owner;
};

/// A header row built once from a `Header`: icon, caption, tabs with the current one marked.
/// Its height is fixed from the tallest part at construction and never shrinks.
class TOVI_EXPORT QtHeader : public QWidget {
    Q_OBJECT
public:
    /// Shows and owns `header`.
    explicit QtHeader(plix::OwnerPtr<Header> header);
    /// Shows a header owned elsewhere, which must outlive the widget.
    explicit QtHeader(Header* header);
    ~QtHeader() override;

    Header& header() { return *m_header; }
    const Header& header() const { return *m_header; }

    QtPalletButton* currentQtTab() const { return m_currentTab; }
    const std::vector<QtPalletButton*>& tabs() const { return m_tabs; }
    /// Position of `button` among the tabs, -1 when it is not one.
    int indexOf(const QtPalletButton* button) const;
    /// Makes a tab current and writes its index into the header, telling `onTabChanged` when the
    /// index changes. Null deselects the current tab and leaves the index.
    void setCurrentQtTab(QtPalletButton* tab);
    /// The header shown goes before this widget, as a pallet's does when its shell is retired:
    /// from then on the widget reads an empty header of its own and ignores clicks.
    void detachHeader();
    /// A tab or header button was clicked.
    virtual void click(QtPalletButton* button);
    /// Re-applies every style.
    virtual void refresh();

Q_SIGNALS:
    void onTabChanged(int index);

protected:
    void assignHeight(int height);
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initialize();
    void setStyle();

    plix::OwnerPtr<Header> m_ownedHeader;
    Header* m_header;
    bool m_detached = false;
    int m_tallest = 0;
    QtHeaderLabel* m_iconLabel = nullptr;
    QtHeaderLabel* m_captionLabel = nullptr;
    QtPalletButton* m_currentTab = nullptr;
    std::vector<QtPalletButton*> m_tabs;
    QtHeaderLabelUnderline* m_underline = nullptr;
};

}  // namespace tovi
