#pragma once

#include <tovi/Export.h>

#include <QColor>
#include <QSize>
#include <QWidget>

class QLabel;

namespace tovi {

/// The looks shared by the show-more button of the workspace tab bar, its menu and the menu's rows.
struct TOVI_EXPORT ShowMoreBtnStyleInfo {
    static const QColor menuBorderColor;
    static const QColor buttonHoveredColor;
    static const QColor itemHoveredColor;
    static const QSize checkIconSize;
    static const QSize buttonSize;
    static const QSize itemSize;
    static const QColor buttonNormalColor;
    static const QColor menuBackgroundColor;
    static const QColor buttonMenuShownColor;
};

/// A row of the show-more menu: a check mark for the current workspace and the tab's caption,
/// lit under the mouse. The menu keeps which tab each row stands for. The journal never records a
/// row.
class TOVI_EXPORT ShowMoreDropDownMenuItem : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ ShouldIgnoreRecord)

public:
    explicit ShowMoreDropDownMenuItem(QWidget* parent);

    /// Shows `text` as plain text in `font`, and the picture at `iconPath` as the mark exactly when
    /// `checkMark` is true.
    void setContent(const QString& iconPath, const QString& text, const QFont& font, bool checkMark);
    QString text() const;
    void setHovered(bool hovered);
    bool ShouldIgnoreRecord() const { return true; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_itemWidget;
    QWidget* m_itemCheckedIcon;
    QLabel* m_itemText;
};

}  // namespace tovi
