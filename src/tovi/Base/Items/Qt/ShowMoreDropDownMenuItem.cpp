/*
 * Builds one row of a drop-down menu from nested widgets: an outer one that paints through the
 * style, an inner one that lights up, and inside that a mark beside a caption. The constructor
 * lays out the structure; setContent() fills in mark and caption and may be called again on the
 * same row. Mouse enter and leave go to setHovered(), which flips a dynamic property that the
 * inner widget's style sheet selects on.
 */
#include "ShowMoreDropDownMenuItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace tovi {

const QColor ShowMoreBtnStyleInfo::menuBorderColor(217, 221, 228);
const QColor ShowMoreBtnStyleInfo::buttonHoveredColor(89, 99, 112);
const QColor ShowMoreBtnStyleInfo::itemHoveredColor(217, 221, 228);
const QSize ShowMoreBtnStyleInfo::checkIconSize(16, 16);
const QSize ShowMoreBtnStyleInfo::buttonSize(24, 24);
const QSize ShowMoreBtnStyleInfo::itemSize(79, 24);
const QColor ShowMoreBtnStyleInfo::buttonNormalColor(0, 0, 0);
const QColor ShowMoreBtnStyleInfo::menuBackgroundColor(255, 255, 255);
const QColor ShowMoreBtnStyleInfo::buttonMenuShownColor(250, 250, 250);

ShowMoreDropDownMenuItem::ShowMoreDropDownMenuItem(QWidget* parent)
    : QWidget(parent),
      m_itemWidget(new QWidget(this)),
      m_itemCheckedIcon(new QWidget(m_itemWidget)),
      m_itemText(new QLabel(m_itemWidget))
{
    m_itemWidget->setObjectName(QStringLiteral("itemWidget"));
    m_itemWidget->setProperty("hovered", false);
    m_itemCheckedIcon->setObjectName(QStringLiteral("itemCheckedIcon"));
    // Equal maximum and minimum keep the 16 by 16 place even when no mark is shown, so captions
    // line up between marked and unmarked rows.
    m_itemCheckedIcon->setMaximumSize(ShowMoreBtnStyleInfo::checkIconSize);
    m_itemCheckedIcon->setMinimumSize(ShowMoreBtnStyleInfo::checkIconSize);
    m_itemText->setObjectName(QStringLiteral("itemText"));
    // Captions come from files and hosts: never read as markup.
    m_itemText->setTextFormat(Qt::PlainText);

    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setContentsMargins(1, 1, 1, 1);
    mainLayout->addWidget(m_itemWidget);
    auto* horizontalLayout = new QHBoxLayout(m_itemWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(4);
    horizontalLayout->setContentsMargins(4, 4, 4, 4);
    horizontalLayout->addWidget(m_itemCheckedIcon);
    horizontalLayout->addWidget(m_itemText);
    const QSize& row = ShowMoreBtnStyleInfo::itemSize;
    // The minimum width is 79 + 6 = 85. Less the outer margins (2), the inner margins (8), the
    // mark (16) and the spacing (4), that leaves 55 pixels for the caption.
    setMinimumSize(row.width() + 6, row.height());
}

void ShowMoreDropDownMenuItem::setContent(
    const QString& iconPath, const QString& text, const QFont& font, bool checkMark)
{
    static const QString sheet = QStringLiteral("QWidget#itemCheckedIcon{ \nbackground-image:url(%1);\n"
                                                "background-position:center;\nbackground-repeat:no-repeat;\n"
                                                "border:none;\n}\n\n");
    // A row set up again for a workspace that is no longer current loses its mark.
    const QString wanted = checkMark ? sheet.arg(iconPath) : QString();
    // Assigning a style sheet makes Qt parse it and restyle the widget, so an unchanged one is
    // skipped.
    if (m_itemCheckedIcon->styleSheet() != wanted)
        m_itemCheckedIcon->setStyleSheet(wanted);
    m_itemText->setFont(font);
    m_itemText->setText(text);
}

QString ShowMoreDropDownMenuItem::text() const
{
    return m_itemText->text();
}

void ShowMoreDropDownMenuItem::setHovered(bool hovered)
{
    // Must come before the styling below, which evaluates the selectors against the property's
    // current value.
    m_itemWidget->setProperty("hovered", hovered);
    static const QString sheet
        = QStringLiteral("QWidget#itemWidget[hovered = \"true\"]{background:%1; border-radius:%2;}\n"
                         "QWidget#itemWidget[hovered = \"false\"]{background:transparent;}");
    // The text does not depend on `hovered`; it holds rules for both states, with #d9dde4 as the
    // lit colour. The first call therefore installs the sheet, and later calls take the else
    // branch.
    const QString wanted = sheet.arg(ShowMoreBtnStyleInfo::itemHoveredColor.name(), QStringLiteral("1"));
    if (m_itemWidget->styleSheet() != wanted)
        m_itemWidget->setStyleSheet(wanted);
    else {
        // The same sheet, a new property value: the style reads the property again.
        m_itemWidget->style()->unpolish(m_itemWidget);
        m_itemWidget->style()->polish(m_itemWidget);
    }
    m_itemWidget->update();
}

void ShowMoreDropDownMenuItem::enterEvent(QEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void ShowMoreDropDownMenuItem::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void ShowMoreDropDownMenuItem::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass gets no style-sheet background unless its paint event draws this
    // primitive.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

}  // namespace tovi
