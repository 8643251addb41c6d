#pragma once

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Export.h>

#include <QIcon>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QSize>

#include <string>

namespace tovi {

class QtHeader;
class QtPalletFooter;

/// The push button of a pallet's rows: a tab or a button of a header, or a button of a footer.
/// Tab and header buttons keep a copy of their `Info`, so the header's lists stay whole and a
/// second shell can be built from them. A click goes to the header or footer widget; a button
/// whose row is gone ignores it. A typed hotkey on a tab that has the keyboard goes to the typed
/// hotkeys: only Space or Return on their own press the tab.
class TOVI_EXPORT QtPalletButton : public QPushButton {
    Q_OBJECT
public:
    enum class EKind {
        Tab,
        HeaderButton,
        FooterButton,
    };

    static const QSize kTabIconSize;
    static const QSize kHeaderButtonIconSize;
    static const QMargins kIconTabMargins;
    /// The room on either side of a text tab's caption.
    static constexpr int kTabPadding = 6;

    /// A tab (`EKind::Tab`) or a header button (`EKind::HeaderButton`) of `header`, showing `info`.
    QtPalletButton(QtHeader* header, const Info& info, EKind kind);
    /// A footer button with `text`.
    QtPalletButton(QtPalletFooter* footer, const std::wstring& text);
    ~QtPalletButton() override;

    EKind kind() const { return m_kind; }
    bool isTab() const { return m_kind == EKind::Tab; }
    const Info& info() const { return m_info; }
    bool selected() const { return m_selected; }

    /// The selected look (the current tab, or the current footer button) or the normal one.
    void setSelected(bool selected);
    /// The available or greyed look of a footer button; it stays clickable either way.
    void setAvailable(bool available);
    /// Re-applies the icon and the base look.
    void refresh();

    /// A text tab asks for the room of its whole caption, and can shrink to an ellipsis.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onHeaderButtonClicked();
    void onFooterButtonClicked();

private:
    void nameAndDefaults(const std::wstring& name);
    bool isIconTab() const;
    bool isTextTab() const;
    bool isCurrentTab() const;
    void showIconMode(QIcon::Mode mode);

    QPointer<QtHeader> m_header;
    QPointer<QtPalletFooter> m_footer;
    const EKind m_kind;
    Info m_info;
    QIcon m_icon;
    /// A text tab's whole caption and the size it needs.
    QString m_fullText;
    mutable QSize m_fullSize;
    bool m_selected = false;
};

}  // namespace tovi
