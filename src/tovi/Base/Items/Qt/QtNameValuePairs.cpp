#include <tovi/Base/Items/Qt/QtNameValuePairs.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/Qt/QtBlock.h>
#include <tovi/Base/Items/Qt/QtNameValuePair.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Base/Items/Text.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tovi {

namespace {

const NameValuePairsAppearanceSetting* gridSetting(const Item* item)
{
    if (!item || !item->appearanceSetting())
        return nullptr;
    return &static_cast<const AppearanceSetting&>(*item->appearanceSetting()).nameValuePairsAppearanceSetting();
}

/// The full caption of the row whose name `name` shows.
QString fullCaption(QtText* name)
{
    Text* text = name ? name->item() : nullptr;
    auto* row = text ? itemCast<NameValuePair>(text->parent()) : nullptr;
    return row && row->info() ? QString::fromStdWString(row->info()->caption()) : QString();
}

void elide(QtText* name, int width)
{
    if (name)
        name->setText(name->elidedText(fullCaption(name), width));
}

Qt::Alignment nameAlignment(const NameValuePair& row, const NameValuePairsAppearanceSetting& setting)
{
    const auto* group = itemCast<CheckGroup>(row.value());
    const Qt::Alignment base = group && group->GetItemInfos().size() > 1 ? Qt::Alignment(setting.alignmentFlag())
                                                                         : (Qt::AlignHCenter | Qt::AlignVCenter);
    return base | Qt::AlignLeft;
}

/// A view made without parent stays hidden after a layout adopted it until the event loop runs;
/// a row counts in the grid's size only once it shows, so it shows as soon as it has its place.
void showInPlace(QWidget* widget, const Item* item)
{
    if (widget && widget->parentWidget() && (!item || item->visible()))
        widget->show();
}

/// The height of the row that shows `widget`: at least a row high, and only a row high while the
/// value is hidden. The rows are measured so when they are built and whenever they are reflowed;
/// measuring asks for the height the widget wants and leaves its size to the grid, which gave
/// every row its width.
int rowHeight(const QWidget& widget, const NameValuePairsAppearanceSetting& setting)
{
    const int wanted
        = std::clamp(widget.sizeHint().height(), widget.minimumHeight(), std::max(widget.maximumHeight(), 0));
    return std::max(widget.isHidden() ? 0 : wanted, setting.rowMinimumHeight());
}

/// The height that the rows need, each at least a row high, with the gap between them.
int rowsHeight(const QtNameValueRows& rows, const NameValuePairsAppearanceSetting& setting)
{
    int total = 0;
    int index = 0;
    for (const QtNameValueRow& row : rows) {
        if (QWidget* widget = row.second ? row.second->castQWidget() : nullptr)
            total += rowHeight(*widget, setting);
        if (++index < int(rows.size()))
            total += setting.groupSpacing();
    }
    return total;
}

/// Builds the rows of `entries` into the grid layout of `panel`; answers their height, or 0
/// when a row could not be shown.
int buildRows(QWidget* panel, const std::vector<Item*>& entries, QtNameValueRows& rows,
    const NameValuePairsAppearanceSetting& setting)
{
    if (!panel)
        return 0;
    auto* layout = qobject_cast<QGridLayout*>(panel->layout());
    TOVI_CHECK(layout, "glayout为空", return 0);
    const int third = panel->width() / 3;
    int line = 0;
    int total = 0;
    for (size_t position = 0; position < entries.size(); ++position) {
        Item* entry = entries[position];
        if (!entry)
            continue;
        if (auto* row = itemCast<NameValuePair>(entry)) {
            QtText* name = QtNameValuePair::makeQtName(row, panel);
            if (name) {
                elide(name, third);
                layout->addWidget(name, line, 0, nameAlignment(*row, setting));
                showInPlace(name, row->name());
            }
            QtItem* value = QtNameValuePair::makeQtValue(row, panel);
            if (QWidget* widget = value ? value->castQWidget() : nullptr) {
                layout->addWidget(widget, line, 1, Qt::AlignVCenter);
                showInPlace(widget, row->value());
            }
            layout->setRowMinimumHeight(line, setting.rowMinimumHeight());
            rows.emplace_back(name, value);
        } else if (auto* blockItem = itemCast<NameValuePairBlock>(entry)) {
            auto* block = new QtNameValuePairBlock(blockItem);
            block->elideNames(third);
            layout->addWidget(block, line, 0, 1, 2, Qt::AlignVCenter);
            showInPlace(block, blockItem);
            rows.emplace_back(nullptr, block);
        } else {
            TOVI_WARN("Don't support to add this kind of item in NameValuePairs!");
            continue;
        }
        TOVI_CHECK(rows.back().second, "qtContents.back().second为空", return 0);
        ++line;
        QWidget* widget = rows.back().second->castQWidget();
        TOVI_CHECK(widget, "qtWgt为空", return 0);
        total += rowHeight(*widget, setting);
        if (position + 1 < entries.size())
            total += setting.groupSpacing();
    }
    return total;
}

/// Whether the keyboard edits `widget`: a field, a list, a box or a button, and not a read-only
/// text such as a list's own display.
bool isField(const QWidget& widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return !edit->isReadOnly();
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractButton*>(&widget)
        || qobject_cast<const QAbstractSlider*>(&widget);
}

/// The fields of `rows` in the order they show, those of a block's rows in their place.
void collectFields(const QtNameValueRows& rows, std::vector<QWidget*>& fields)
{
    for (const QtNameValueRow& row : rows) {
        QWidget* value = row.second ? row.second->castQWidget() : nullptr;
        if (!value)
            continue;
        if (auto* block = dynamic_cast<QtNameValuePairBlock*>(row.second)) {
            if (block->panel())
                collectFields(block->panel()->rows(), fields);
            continue;
        }
        std::vector<QWidget*> parts {value};
        for (QWidget* part : value->findChildren<QWidget*>())
            parts.push_back(part);
        // A row's popup, such as a list's board, is a window of its own with a focus chain of its own.
        for (QWidget* part : parts)
            if (isField(*part) && part->window() == value->window())
                fields.push_back(part);
    }
}

/// Every field of the grid takes the keyboard from Tab and Shift+Tab, in the order of the rows:
/// a pallet's fields are reached in turn, none skipped. What took the keyboard from a click still
/// does; a box or a button that did not goes on leaving the keyboard where it was, so that the
/// typed hotkeys still reach the plan after a click on it.
void walkFieldsInOrder(const QtNameValueRows& rows)
{
    std::vector<QWidget*> fields;
    collectFields(rows, fields);
    QWidget* previous = nullptr;
    for (QWidget* field : fields) {
        field->setFocusPolicy(Qt::FocusPolicy(field->focusPolicy() | Qt::TabFocus));
        if (previous)
            QWidget::setTabOrder(previous, field);
        previous = field;
    }
}

void clearRows(QWidget* panel, QtNameValueRows& rows)
{
    auto* layout = panel ? qobject_cast<QGridLayout*>(panel->layout()) : nullptr;
    if (!layout)
        return;
    for (QtNameValueRow& row : rows) {
        if (QtText* name = row.first) {
            layout->removeWidget(name);
            name->destroy();
        }
        QtItem* content = row.second;
        if (!content) {
            TOVI_WARN("No Qt item!");
            continue;
        }
        if (QWidget* widget = content->castQWidget()) {
            if (auto* block = dynamic_cast<QtNameValuePairBlock*>(content))
                clearRows(block->panel(), block->panel()->rows());
            else if (auto* pair = dynamic_cast<QtNameValuePair*>(content))
                pair->clearContents();
            else if (auto* cell = dynamic_cast<QtBlock*>(content))
                cell->clearContents();
            widget->clearFocus();
            layout->removeWidget(widget);
        } else {
            TOVI_WARN("No Qt widget!");
        }
        content->destroy();
    }
    // A refill with fewer rows must not keep the old rows' heights.
    for (int line = 0; line < layout->rowCount(); ++line)
        layout->setRowMinimumHeight(line, 0);
    rows.clear();
}

/// The grid's spacing and its columns' shares, as its setting gives them.
void arrangeGrid(QLayout* layout, const NameValuePairsAppearanceSetting& setting)
{
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (!grid)
        return;
    if (setting.needAutoStrench()) {
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 3);
    }
    grid->setVerticalSpacing(setting.groupSpacing());
}

}  // namespace

QtNameValuePairs::QtNameValuePairs(NameValuePairs* item)
    : QtItemWith<QWidget, NameValuePairs>("tovi::QtNameValuePairs::QtNameValuePairs", item)
{
    item->setQtItem(this);
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    if (const NameValuePairsAppearanceSetting* setting = gridSetting(item))
        arrangeGrid(layout, *setting);
    layout->setContentsMargins(0, 0, 0, 0);
}

QtNameValuePairs::~QtNameValuePairs()
{
    handBackCarriedWidgets(*this);
}

void QtNameValuePairs::dumpContents()
{
    NameValuePairs* grid = item();
    const NameValuePairsAppearanceSetting* setting = gridSetting(grid);
    if (!m_rows.empty() || !grid || !setting)
        return;
    // The setting may have come after this view was made.
    arrangeGrid(layout(), *setting);
    const int height = buildRows(this, grid->rawContents(), m_rows, *setting);
    walkFieldsInOrder(m_rows);
    setFixedHeight(height);
    if (grid->parent())
        grid->parent()->onChildHeightChanged(grid, height);
}

void QtNameValuePairs::reflow()
{
    NameValuePairs* grid = item();
    const NameValuePairsAppearanceSetting* setting = gridSetting(grid);
    if (!grid || !setting || m_rows.empty())
        return;
    // Only the grid takes the new height: its pallet keeps its place and size, so folding a
    // group moves nothing outside it, and the rows of the group come back into the same room.
    const int height = rowsHeight(m_rows, *setting);
    if (height != this->height())
        setFixedHeight(height);
}

void QtNameValuePairs::clearContents()
{
    if (m_rows.empty())
        return;
    clearQtObjectNamesUnderMe();
    clearRows(this, m_rows);
}

void QtNameValuePairs::refresh(QtItem::EWhatDirty /*whatDirty*/) { }

void QtNameValuePairs::resizeEvent(QResizeEvent* /*event*/)
{
    const int third = width() / 3;
    for (const QtNameValueRow& row : m_rows) {
        if (row.first)
            elide(row.first, third);
        else if (auto* block = dynamic_cast<QtNameValuePairBlock*>(row.second))
            block->elideNames(third);
    }
}

QtNameValuePairBlockTitle::QtNameValuePairBlockTitle(QtNameValuePairBlock* block) : QWidget(block), m_block(block)
{
    const NameValuePairsAppearanceSetting* setting = block->setting();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(4);
    const int margin = setting ? setting->titleMargin() : 6;
    layout->setContentsMargins(0, margin, 0, margin);

    m_arrow = new QPushButton(this);
    m_arrow->setFocusPolicy(Qt::NoFocus);
    const int iconSize = setting ? setting->iconSize() : 16;
    m_arrow->setFixedSize(iconSize, iconSize);
    m_arrow->setIconSize(QSize(iconSize, iconSize));
    if (setting)
        m_arrow->setIcon(
            QIcon(QString::fromStdWString(setting->arrowIconPath(NameValuePairsAppearanceSetting::ArrowState::On))));
    layout->addWidget(m_arrow, 1);

    m_caption = new QLabel(this);
    m_caption->setTextFormat(Qt::PlainText);
    if (const Info* info = block->item() ? block->item()->info() : nullptr)
        m_caption->setText(QString::fromStdWString(info->caption()));
    QFont font = m_caption->font();
    font.setPixelSize(setting ? setting->titleFontSize() : 12);
    m_caption->setFont(font);
    layout->addWidget(m_caption, 1);

    setCursor(Qt::PointingHandCursor);
    SetStyle();
    QObject::connect(m_arrow, &QPushButton::clicked, this, [this] { toggle(); });
}

void QtNameValuePairBlockTitle::mousePressEvent(QMouseEvent* event)
{
    // The caption folds the group as the arrow does: a press on it is kept for its release.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void QtNameValuePairBlockTitle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        toggle();
    else
        QWidget::mouseReleaseEvent(event);
}

void QtNameValuePairBlockTitle::SetStyle()
{
    const NameValuePairsAppearanceSetting* setting = m_block->setting();
    if (!setting)
        return;
    const QString sheet = QStringLiteral("QWidget {background-color:%1;}QPushButton {border:none;}QLabel {color:%2;}")
                              .arg(QString::fromStdString(setting->backgroundColor().hex(true)),
                                  QString::fromStdString(setting->textColor().hex(true)));
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void QtNameValuePairBlockTitle::toggle()
{
    QtNameValuePairBlockPanel* panel = m_block->panel();
    const NameValuePairsAppearanceSetting* setting = m_block->setting();
    if (!panel)
        return;
    panel->setHidden(!panel->isHidden());
    if (setting)
        m_arrow->setIcon(QIcon(QString::fromStdWString(
            setting->arrowIconPath(panel->isHidden() ? NameValuePairsAppearanceSetting::ArrowState::Off
                                                     : NameValuePairsAppearanceSetting::ArrowState::On))));
    m_block->onPanelToggled();
}

QtNameValuePairBlockPanel::QtNameValuePairBlockPanel(QtNameValuePairBlock* block) : QWidget(block), m_block(block)
{
    new QGridLayout(this);
    SetStyle();
    const NameValuePairsAppearanceSetting* setting = block->setting();
    if (block->item() && setting)
        setFixedHeight(buildRows(this, block->item()->rawContents(), m_rows, *setting));
}

QtNameValuePairBlockPanel::~QtNameValuePairBlockPanel() = default;

void QtNameValuePairBlockPanel::SetStyle()
{
    auto* layout = qobject_cast<QGridLayout*>(this->layout());
    TOVI_CHECK(layout, "glayout is nullptr", return );
    layout->setContentsMargins(0, 0, 0, 0);
    const NameValuePairsAppearanceSetting* setting = m_block->setting();
    if (!setting)
        return;
    layout->setVerticalSpacing(setting->spacing());
    if (setting->needAutoStrench()) {
        layout->setColumnStretch(0, 1);
        layout->setColumnStretch(1, 3);
    }
}

QtNameValuePairBlock::QtNameValuePairBlock(NameValuePairBlock* item)
    : QtItemWith<QFrame, NameValuePairBlock>("tovi::QtNameValuePairBlock::QtNameValuePairBlock", item)
{
    item->setQtItem(this);
    m_setting = {gridSetting(item), item};
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(m_setting ? m_setting->titleSpacing() : 2);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QtNameValuePairBlockTitle(this);
    layout->addWidget(m_title, 0, Qt::AlignTop);
    m_panel = new QtNameValuePairBlockPanel(this);
    layout->addWidget(m_panel, 0, Qt::AlignTop);
}

void QtNameValuePairBlock::elideNames(int width)
{
    if (!m_panel)
        return;
    for (const QtNameValueRow& row : m_panel->rows())
        elide(row.first, width);
}

void QtNameValuePairBlock::destroy()
{
    if (m_panel)
        clearRows(m_panel, m_panel->rows());
    // Retired like every view: the click that rebuilt the grid may still run in one of its rows.
    QtItemWith<QFrame, NameValuePairBlock>::destroy();
}

void QtNameValuePairBlock::refresh(QtItem::EWhatDirty whatDirty)
{
    if (whatDirty == QtItem::eAppearanceSetting && m_title)
        m_title->SetStyle();
}

void QtNameValuePairBlock::onPanelToggled()
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* grid = qobject_cast<QtNameValuePairs*>(ancestor)) {
            grid->reflow();
            return;
        }
    }
}

}  // namespace tovi
