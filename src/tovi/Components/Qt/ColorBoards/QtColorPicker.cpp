/*
 * Stacks the preset, customize and commonly used boards in one column and passes picks from the
 * first and last on through its own signal. The constructor builds and connects the boards, then
 * colours them; showBoard swaps the first two. popupPosition only computes a point from
 * rectangles, so the caller does the moving.
 */
#include <tovi/Components/Qt/ColorBoards/QtColorPicker.h>

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Components/Qt/ColorBoards/QtColorBoards.h>
#include <tovi/Util/Utility/Utility.h>

#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace tovi {

namespace {

constexpr int kPopupGap = 2;

QColor colorOf(ColorCode code)
{
    const Color& color = Color::fromCode(code);
    return QColor(color.red(), color.green(), color.blue(), color.alpha());
}

}  // namespace

QtColorPicker::QtColorPicker(ColorPicker* owner, QWidget* parent)
    : QWidget(parent),
      m_owner(owner),
      m_presetBoard(new QtPresetColorBoard),
      m_customizeBoard(new QtCustomizeColorBoard),
      m_commonlyUsedBoard(new QtCommonlyUsedColorBoard(owner))
{
    setObjectName(QStringLiteral("QtColorPicker"));
    auto* layout = new QVBoxLayout(this);
    // The widget keeps to its size hint, so showBoard needs no resize when one board replaces the
    // other.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_presetBoard);
    layout->addWidget(m_customizeBoard);
    layout->addWidget(m_commonlyUsedBoard);
    m_customizeBoard->hide();

    connect(m_presetBoard, &QtPresetColorBoard::picked, this, &QtColorPicker::picked);
    connect(m_commonlyUsedBoard, &QtCommonlyUsedColorBoard::picked, this, &QtColorPicker::picked);
    // Runs after the boards are in the layout, because applyTheme finds wells and lines by walking
    // the child tree.
    applyTheme();
}

QPoint QtColorPicker::popupPosition(const QRect& anchor, const QSize& size, const QRect& screen)
{
    // QRect::bottom() is the last row inside, hence the + 1. On a screen of rows 0 to 1079, an
    // anchor at rows 1000 to 1019 gives y = 1022; a popup 200 high would end at 1222, past 1080,
    // so it goes above, at 1000 - 2 - 200 = 798.
    int y = anchor.bottom() + 1 + kPopupGap;
    if (y + size.height() > screen.bottom() + 1 && anchor.top() - kPopupGap - size.height() >= screen.top())
        y = anchor.top() - kPopupGap - size.height();
    const int x = std::max(screen.left(), std::min(anchor.left(), screen.right() + 1 - size.width()));
    y = std::min(y, screen.bottom() + 1 - size.height());
    // The top limit is applied last, so a popup taller than the screen keeps its top visible.
    return {x, std::max(screen.top(), y)};
}

void QtColorPicker::showBoard(int board)
{
    if (board != ePresetBoard && board != eCustomizeBoard)
        return;
    m_presetBoard->setVisible(board == ePresetBoard);
    m_customizeBoard->setVisible(board == eCustomizeBoard);
}

void QtColorPicker::applyTheme()
{
    // The labels take the text colour from here; the hint keeps its own grey.
    Utility::setBackground(this, colorOf(ColorCode::PanelM));
    Utility::setTextColor(this, colorOf(ColorCode::Text01));
    m_border = colorOf(ColorCode::Line01);
    // The wells keep their pale cell lines in the light theme; on a dark panel those would glare.
    const QColor cellBorder = BaseUtil::currentTheme() == ETheme::Dark ? m_border : QColor(239, 239, 239);
    for (QtWellArray* well : findChildren<QtWellArray*>())
        well->setCellBorderColor(cellBorder);
    for (QFrame* line : findChildren<QFrame*>()) {
        // QLabel is a QFrame too, so the shape tells the separator lines from the labels.
        if (line->frameShape() != QFrame::HLine)
            continue;
        QPalette colours = line->palette();
        colours.setColor(QPalette::Dark, m_border);
        colours.setColor(
            QPalette::Light, colorOf(ColorCode::PanelM).lighter(BaseUtil::currentTheme() == ETheme::Dark ? 110 : 103));
        line->setPalette(colours);
    }
    update();
}

void QtColorPicker::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!isWindow())
        return;
    QPainter painter(this);
    painter.setPen(m_border);
    // A one-pixel pen draws a row and column beyond the rectangle's size; without the shrink the
    // right and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tovi
