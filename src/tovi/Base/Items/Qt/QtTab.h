#pragma once

#include <tovi/Base/Items/Qt/DeferredLook.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Export.h>

#include <QLabel>
#include <QPushButton>

namespace tovi {

class QtTab;
class ViewTabbarAppearanceSetting;

/// What the parts of a tab share: the tab they belong to, and a look of their own. The journal
/// never records a part.
template<class Widget> class QtTabElement : public Widget {
public:
    QtTabElement(QtTab* tab, QWidget* parent) : Widget(parent), m_qtTab(tab) { }
    virtual void setStyle() { }

protected:
    QtTab* m_qtTab;
};

/// The icon before a tab's caption.
class TOVI_EXPORT QtTabIcon : public QtTabElement<QLabel> {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ shouldIgnoreRecord)
public:
    QtTabIcon(QtTab* tab, QWidget* parent);
    void setStyle() override;
    bool shouldIgnoreRecord() const;
};

/// A tab's caption, coloured for idle, highlighted and greyed tabs. Shown as plain text.
class TOVI_EXPORT QtTabCaption : public QtTabElement<QLabel> {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ shouldIgnoreRecord)
public:
    QtTabCaption(QtTab* tab, QWidget* parent);
    void setStyle() override;
    /// Applies the sheet for the tab's state.
    void refreshStyle();
    bool shouldIgnoreRecord() const;

private:
    QString m_idleSheet;
    QString m_hoveredSheet;
    QString m_unworkableSheet;
};

/// A tab's close button: invisible on an idle tab, the close picture on a highlighted one, its
/// background inverted under the mouse.
class TOVI_EXPORT QtTabCloseButton : public QtTabElement<QPushButton> {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ shouldIgnoreRecord)
public:
    QtTabCloseButton(QtTab* tab, QWidget* parent);
    void setStyle() override;
    bool shouldIgnoreRecord() const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_hovered = false;
    QPixmap m_pixmap;
    QPoint m_iconOffset;
    QColor m_idleColor;
    QColor m_hoveredColor;
};

/// The widget of one `Tab`: its icon, caption and close button in a row, with three looks:
/// idle, highlighted (selected or under the mouse) and greyed (its bar is not workable). Made by
/// the bar's widget. A click on the close button is reported, not acted on.
class TOVI_EXPORT QtTab : public QtItemWith<QWidget, Tab, QWidget*> {
    Q_OBJECT
public:
    QtTab(Tab* item, QWidget* parent);

    void setCaption(const QString& caption);
    /// Rebuilds the sheets and the parts' looks (when next shown, for a hidden tab).
    void setStyle();
    /// Applies the sheet for the current state.
    void refreshStyle();
    /// Shows the item's tooltip again.
    void refreshToolTip();
    void refresh(QtItem::EWhatDirty whatDirty) override;

    bool isHighlighted() const;
    bool isWorkable() const;
    const ViewTabbarAppearanceSetting* setting() const;
    int fontSize() const;

signals:
    void onCloseTab(Tab* tab);

public slots:
    void onCloseButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void showState();
    void applyState();
    void rebuildLook();

    bool m_hovered = false;
    bool m_lookOutdated = true;
    QString m_styleSheets[2];
    QtTabIcon* m_icon = nullptr;
    QtTabCaption* m_caption = nullptr;
    QtTabCloseButton* m_closeButton = nullptr;
    DeferredLook m_look;
};

}  // namespace tovi
