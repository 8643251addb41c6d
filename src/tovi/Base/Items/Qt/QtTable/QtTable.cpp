#include <tovi/Base/Items/Qt/QtTable/QtTable.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/Qt/QtButton/QtCheckButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtDropDownButton.h>
#include <tovi/Base/Items/Qt/QtCheck.h>
#include <tovi/Base/Items/Qt/QtColorControl.h>
#include <tovi/Base/Items/Qt/QtList.h>
#include <tovi/Base/Items/Qt/QtScrollArea.h>

#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Qt/QtTable/QtTableRowHeader.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/WidgetAgent.h>

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <functional>

namespace tovi {

namespace {

constexpr int kJournalRole = Qt::AccessibleDescriptionRole;
/// Every item flag but selectable and enabled: header and empty cells take no part in editing.
constexpr int kAllItemFlags = 0x1FF;
const Qt::ItemFlags kInertFlags
    = Qt::ItemFlags(kAllItemFlags) & ~Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);

QString sheetColor(const Color& color)
{
    return QString::fromStdString(color.hex(true));
}

QColor opaque(const Color& color)
{
    return QColor(color.red(), color.green(), color.blue(), 255);
}

QColor ownAlpha(const Color& color)
{
    return QColor(color.red(), color.green(), color.blue(), color.alpha());
}

QString bodySheet(const TableAppearanceSetting& look, bool bordered)
{
    const QString border = bordered ? QStringLiteral("border: 1px solid ") + sheetColor(look.borderColor)
                                    : QStringLiteral("border: 0px");
    return QStringLiteral("QTableView { ") + border + QStringLiteral(";color: ") + sheetColor(look.textColor)
        + QStringLiteral(";background-color: ") + sheetColor(look.backgroundColor) + QStringLiteral(";gridline-color: ")
        + sheetColor(look.borderColor) + QStringLiteral(";}");
}

/// Keeps a cell's widget, so that the table deletes only the holder when the cell is emptied.
/// Lays out every layout below `widget` and then its own, the deepest first. Laid out while its
/// parent's layout still waits, a widget leaves nothing to post; laid out as it shows, after the
/// holder above it, its new size hint would post the holder a layout request.
void layOutFromTheBottom(QWidget& widget)
{
    for (QObject* child : widget.children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            layOutFromTheBottom(*static_cast<QWidget*>(child));
    }
    if (QLayout* layout = widget.layout())
        layout->activate();
}

class CellHolder : public QWidget {
public:
    /// Made in the table's viewport, where the table puts it: a widget that changes windows walks
    /// the focus chain of the window it leaves, which in a table holds every cell.
    explicit CellHolder(QWidget* viewport) : QWidget(viewport) { }

    /// Whether it holds no content yet.
    bool isEmpty() const { return !layout(); }
    /// Takes `content` in. The layout is set once it holds the content: a layout made on a widget
    /// posts it a layout request at once, and Qt merges that with the widget's other posted events
    /// by looking through every posted event; one set after a first change of its own (the
    /// margins) waits for the show.
    void hold(QWidget* content)
    {
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        setLayout(layout);
    }
    /// Takes the content out, parentless and alive.
    void release()
    {
        if (QWidget* content = this->content()) {
            layout()->removeWidget(content);
            content->setParent(nullptr);
        }
    }

protected:
    bool event(QEvent* event) override
    {
        // Polished, the content has the sizes it shows with: its layouts are laid out now, before
        // the holder's, so that showing posts none of them a layout request.
        if (event->type() == QEvent::ChildPolished) {
            if (QWidget* content = this->content(); content && static_cast<QChildEvent*>(event)->child() == content)
                layOutFromTheBottom(*content);
        }
        return QWidget::event(event);
    }

private:
    QWidget* content() const { return layout() && layout()->count() ? layout()->itemAt(0)->widget() : nullptr; }
};

/// A layout of no items for the table's viewport. A widget without a layout posts its parent a
/// layout request each time its size hint changes, and Qt looks through every posted event for an
/// earlier one to merge it with; with a layout, the parent's layout is only invalidated, which posts
/// once until it has been laid out again. The table places its cells itself.
class NoItemsLayout : public QLayout {
public:
    explicit NoItemsLayout(QWidget* parent) : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        setSizeConstraint(QLayout::SetNoConstraint);
    }
    void addItem(QLayoutItem* item) override { delete item; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize sizeHint() const override { return QSize(); }
};

/// Paints the separator after the row-header column of the header copy, which has no border.
class QtTableItemDelegate : public QStyledItemDelegate {
public:
    explicit QtTableItemDelegate(QtTable* table) : QStyledItemDelegate(table), m_table(table) { }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() != 0)
            return;
        const Table* table = m_table->item();
        TOVI_CHECK(table, "table为空", return );
        TOVI_CHECK(table->appearanceSetting(), "apperanceSetting为空", return );
        const TableAppearanceSetting* look = table->appearanceSetting()->tableAppearanceSetting();
        TOVI_CHECK(look, "tableAppearanceSetting为空", return );
        const QRect cell = option.rect;
        painter->save();
        painter->setPen(ownAlpha(look->borderColor));
        painter->drawLine(cell.x() + cell.width() - 1, cell.y(), cell.x() + cell.width() - 1, cell.y() + cell.height());
        painter->restore();
    }

private:
    QtTable* m_table;
};

/// Retires a cell's view. An agent hands its widget back, so that a widget its owner kept is
/// there again for the cell's next view.
void retireCellView(QtItem& view)
{
    if (auto* agent = dynamic_cast<QtWidgetAgent*>(&view))
        agent->handBack();
    else
        view.destroy();
}

void collectPreOrder(const std::vector<TableHeaderNode*>& nodes, std::vector<TableHeaderNode*>& out)
{
    for (TableHeaderNode* node : nodes) {
        TOVI_CHECK(node, "node为空", continue);
        out.push_back(node);
        collectPreOrder(node->rawTableNodes(), out);
    }
}

}  // namespace

QtTable::QtTable(Table* table) : QtItemWith<QTableWidget, Table>("tovi::QtTable::QtTable", table)
{
    TOVI_CHECK(table, "table为空", return );
    table->setQtItem(this);
    m_header = new QTableWidget(this);
    initializeHeader();
    initializeBody();
    updateHeaderGeometry();
    // The header copy stays put while the body scrolls down, and follows it sideways.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_header->horizontalScrollBar(), &QScrollBar::setValue);
}

QtTable::~QtTable()
{
    // Taking a cell out of the table walks the table's whole focus chain, once for each cell. While
    // no event is handled below the table, no cell is in use and its widget can go with the table.
    const Table* table = item();
    if (table && table->isOnEvent()) {
        clearContents();
    } else {
        for (QtTableRow* row : m_rows) {
            if (row)
                row->dropCells();
        }
    }
    m_rows.clear();
}

const TableAppearanceSetting* QtTable::tableLook() const
{
    const Table* table = item();
    TOVI_CHECK(table, "table为空", return nullptr);
    TOVI_CHECK(table->appearanceSetting(), "apperanceSetting为空", return nullptr);
    const TableAppearanceSetting* look = table->appearanceSetting()->tableAppearanceSetting();
    TOVI_CHECK(look, "tableAppearanceSetting为空", return nullptr);
    return look;
}

void QtTable::initializeHeader()
{
    m_header->setItemDelegate(new QtTableItemDelegate(this));
    const TableAppearanceSetting* look = tableLook();
    if (!look)
        return;
    m_header->raise();
    m_header->horizontalHeader()->hide();
    m_header->verticalHeader()->hide();
    m_header->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_header->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_header->setColumnCount(item()->columnCount());
    QFont font;
    font.setPixelSize(item()->appearanceSetting()->fontSize());
    m_header->setFont(font);
    m_header->setStyleSheet(bodySheet(*look, false));
    dumpHeader(m_header);
    adjustRowHeightAndColumnWidth(m_header);
    setHeaderDataForJournal(m_header);
}

void QtTable::initializeBody()
{
    const TableAppearanceSetting* look = tableLook();
    if (!look)
        return;
    horizontalHeader()->hide();
    verticalHeader()->hide();
    new NoItemsLayout(viewport());
    const QString scrollSheet = QtScrollArea::scrollBarStyleSheet(item()->appearanceSetting().get());
    verticalScrollBar()->setStyleSheet(scrollSheet);
    horizontalScrollBar()->setStyleSheet(scrollSheet);
    setColumnCount(item()->columnCount());
    QFont font;
    font.setPixelSize(item()->appearanceSetting()->fontSize());
    setFont(font);
    setStyleSheet(bodySheet(*look, true));
    dumpHeader(this);
    dumpContents();
    adjustRowHeightAndColumnWidth(this);
    setHeaderDataForJournal(this);
}

void QtTable::dumpHeader(QTableWidget* widget)
{
    const TableAppearanceSetting* look = tableLook();
    if (!look)
        return;
    std::vector<TableHeaderNode*> nodes;
    collectPreOrder(item()->rawTableNodes(), nodes);
    int depth = 0;
    for (const TableHeaderNode* node : nodes) {
        if (node->rawTableNodes().empty())
            depth = std::max(depth, node->tableHeaderNodeDepth());
    }
    widget->setRowCount(depth + 1);
    const bool multiRow = widget->rowCount() > 1;
    int column = 0;
    for (const TableHeaderNode* node : nodes) {
        const QString caption = node->info() ? QString::fromStdWString(node->info()->caption()) : QString();
        auto* cell = new QTableWidgetItem(caption);
        const TableHeaderNode::Position& place = node->position();
        cell->setBackground(opaque(place.row == 0 ? look->headerBackgroundColor : look->subHeaderBackgroundColor));
        cell->setFlags(kInertFlags);
        cell->setTextAlignment(Qt::AlignCenter);
        if (multiRow) {
            widget->setItem(place.row, place.column, cell);
            if (place.rowSpan > 1 || place.columnSpan > 1)
                widget->setSpan(place.row, place.column, place.rowSpan, place.columnSpan);
        } else {
            widget->setItem(0, column++, cell);
        }
    }
}

void QtTable::dumpContents()
{
    std::function<void(const std::vector<TableRow*>&)> place = [&](const std::vector<TableRow*>& rows) {
        for (TableRow* row : rows) {
            TOVI_CHECK(row, "row为空", continue);
            addQtTableRow(new QtTableRow(row, this));
            place(row->rawTableRows());
        }
    };
    place(item()->rawTableRows());
}

void QtTable::addQtTableRow(QtTableRow* row)
{
    TOVI_CHECK(row && row->rowIndex() < 0, "Failed to add a row!", return );
    const int body = rowCount();
    insertRow(body);
    row->dumpContentsAt(body);
    m_rows.push_back(row);
    // A row hidden or collapsed away before the view existed stays out of sight.
    if (const TableRow* shown = row->item(); shown && !shown->visible())
        hideRow(body);
}

void QtTable::adjustRowHeightAndColumnWidth(QTableWidget* widget)
{
    const Table* table = item();
    TOVI_CHECK(table, "table为空", return );
    if (table->rowHeight() > 0) {
        for (int row = 0; row < widget->rowCount(); ++row)
            widget->setRowHeight(row, table->rowHeight());
    }
    const std::vector<int>& widths = table->columnWidth();
    if (static_cast<int>(widths.size()) != widget->columnCount()) {
        widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        return;
    }
    for (int column = 0; column < widget->columnCount(); ++column) {
        if (widths[column] < 0)
            widget->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
        else
            widget->setColumnWidth(column, widths[column]);
    }
}

void QtTable::setHeaderDataForJournal(QTableWidget* widget)
{
    QAbstractItemModel* data = widget->model();
    TOVI_CHECK(data, "model为空", return );
    for (int row = 0; row < widget->rowCount(); ++row) {
        widget->setVerticalHeaderItem(row, new QTableWidgetItem);
        const bool ok = data->setHeaderData(row, Qt::Vertical, QString::number(row), kJournalRole);
        TOVI_ASSERT(ok);
    }
    for (int column = 0; column < widget->columnCount(); ++column) {
        widget->setHorizontalHeaderItem(column, new QTableWidgetItem);
        const QString number = QString::number(column);
        bool ok = data->setHeaderData(column, Qt::Horizontal, number, Qt::DisplayRole);
        ok = data->setHeaderData(column, Qt::Horizontal, number, kJournalRole) && ok;
        TOVI_ASSERT(ok);
    }
}

void QtTable::updateHeaderGeometry()
{
    int height = 0;
    for (int row = 0; row < m_header->rowCount(); ++row)
        height += rowHeight(row);
    m_header->setGeometry(frameWidth(), frameWidth(), viewport()->width(), height);
}

void QtTable::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    updateHeaderGeometry();
}

void QtTable::clearContents()
{
    for (QtTableRow* row : m_rows) {
        TOVI_CHECK(row, "qtRow为空", continue);
        row->clearCells();
    }
}

int QtTable::headerRowCount() const
{
    return m_header ? m_header->rowCount() : 0;
}

bool QtTable::isCellEmpty(const QtTableRow* row, int column) const
{
    TOVI_CHECK(
        isPlaced(row) && column < columnCount(), "Failed to check if a cell is empty! Fix it, soon!", return false);
    return !cellWidget(row->rowIndex(), column) && !QTableWidget::item(row->rowIndex(), column);
}

void QtTable::setWidget(const QtTableRow* row, int column, QWidget* widget)
{
    TOVI_CHECK(isPlaced(row) && widget && isCellEmpty(row, column), "Failed to set a widget! Fix it, soon!", return );
    // A widget made in an empty holder of this table stays in it; any other gets a holder now.
    auto* holder = dynamic_cast<CellHolder*>(widget->parentWidget());
    if (!holder || holder->parentWidget() != viewport() || !holder->isEmpty())
        holder = new CellHolder(viewport());
    holder->hold(widget);
    // The table shows every cell widget it is given. In a table not shown yet that polishes the
    // cell now, while its look still waits for the table's show, which then styles it a second
    // time. Marked as shown already, the cell is left alone until the table shows it with itself,
    // polished and styled once.
    if (!isVisible())
        holder->setAttribute(Qt::WA_WState_ExplicitShowHide);
    setCellWidget(row->rowIndex(), column, holder);
}

QWidget* QtTable::newCellHolder()
{
    return new CellHolder(viewport());
}

void QtTable::unsetWidget(const QtTableRow* row, int column)
{
    TOVI_CHECK(isPlaced(row) && !isCellEmpty(row, column), "Failed to set a widget! Fix it, soon!", return );
    if (auto* holder = dynamic_cast<CellHolder*>(cellWidget(row->rowIndex(), column)))
        holder->release();
    removeCellWidget(row->rowIndex(), column);
}

void QtTable::setEmptyItem(const QtTableRow* row, int column)
{
    TOVI_CHECK(isPlaced(row) && column < columnCount(), "Failed to set an empty item! Fix it, soon!", return );
    const TableAppearanceSetting* look = tableLook();
    if (!look || !row->item())
        return;
    auto* empty = new QTableWidgetItem;
    empty->setBackground(opaque(row->item()->tableRowDepth() == 0 ? look->rowBackgroundColor : look->backgroundColor));
    empty->setFlags(kInertFlags);
    setItem(row->rowIndex(), column, empty);
}

void QtTable::unsetEmptyItem(const QtTableRow* row, int column)
{
    TOVI_CHECK(isPlaced(row) && !isCellEmpty(row, column), "Failed to unset an empty item! Fix it, soon!", return );
    delete takeItem(row->rowIndex(), column);
}

void QtTable::setVisible(const QtTableRow* row, bool visible)
{
    if (!isPlaced(row))
        return;
    if (visible)
        showRow(row->rowIndex());
    else
        hideRow(row->rowIndex());
}

QtTableRow::QtTableRow(TableRow* row, QtTable* table)
    : QtItemWith<QObject, TableRow, QObject*>("tovi::QtTableRow::QtTableRow", row, table), m_table(table)
{
    if (row)
        row->setQtItem(this);
}

QtTableRow::~QtTableRow() = default;

void QtTableRow::dumpContentsAt(int row)
{
    TOVI_CHECK(m_rowIndex == -1 && row >= 0, "Failed to dump the contents at this row! Fix it, soon!", return );
    m_rowIndex = row;
    m_header = new QtTableRowHeader(this, m_table->newCellHolder());
    m_table->setWidget(this, 0, m_header);
    dumpCells();
}

QtItem* QtTableRow::makeCellView(Item* cell) const
{
    const Table* table = m_table->item();
    const ButtonAppearanceSetting* buttons
        = table && table->appearanceSetting() ? table->appearanceSetting()->buttonAppearanceSetting() : nullptr;
    if (auto* text = itemCast<Text>(cell)) {
        // Made in its holder, a text view is not restyled and given its font again when the
        // holder takes it in. A text with a unit is made in the table: its line edit measures the
        // unit label in the font it has when it is made, which in a holder is the table's.
        if (text->suffix().empty())
            return new QtText(text, m_table->newCellHolder());
        return new QtText(text, m_table);
    }
    if (auto* color = itemCast<ColorControl>(cell))
        return new QtColorControl(color, m_table);
    if (auto* combo = itemCast<ComboBoxButton>(cell))
        return new QtComboBoxButton(combo, m_table, buttons, QtButtonEx::Horizontal);
    if (auto* checkButton = itemCast<CheckButton>(cell))
        return new QtCheckButton(checkButton, m_table, buttons, QtButtonEx::Horizontal);
    if (auto* list = itemCast<List>(cell))
        return new QtList(list);
    if (auto* check = itemCast<Check>(cell))
        return new QtCheck(check);
    if (auto* agent = itemCast<WidgetAgent>(cell))
        return new QtWidgetAgent(agent);
    return nullptr;
}

void QtTableRow::dumpCells()
{
    TableRow* row = item();
    if (!row)
        return;
    int column = 1;
    for (Item* cell : row->rawCells()) {
        TOVI_CHECK(cell, "cell为空", continue);
        // A cell beyond the last column gets no view: its item keeps what it has, a widget of its
        // host's in the host's own place included.
        TOVI_CHECK(column < m_table->columnCount(), "Failed to set a widget! Fix it, soon!", continue);
        QtItem* view = makeCellView(cell);
        QWidget* widget = view ? view->castQWidget() : nullptr;
        if (!widget) {
            // A view without a widget (an agent that carries none) has no place and goes again.
            TOVI_WARN("Failed to create a Qt item!");
            if (view)
                view->destroy();
            continue;
        }
        m_cellViews.push_back(CellView {view, dynamic_cast<QObject*>(view)});
        m_table->setWidget(this, column++, widget);
    }
    for (; column < m_table->columnCount(); ++column)
        m_table->setEmptyItem(this, column);
}

void QtTableRow::clearCells()
{
    TOVI_CHECK(m_rowIndex >= 0, "Fail to clear cells! Fix it, soon!", return );
    int column = 1;
    for (const CellView& cell : m_cellViews) {
        // A view that went by itself still leaves its cell to empty.
        m_table->unsetWidget(this, column++);
        if (QtItem* view = cell.get())
            retireCellView(*view);
    }
    m_cellViews.clear();
    for (; column < m_table->columnCount(); ++column)
        m_table->unsetEmptyItem(this, column);
}

void QtTableRow::dropCells()
{
    for (const CellView& cell : m_cellViews) {
        QtItem* view = cell.get();
        if (!view)
            continue;
        QWidget* widget = view->castQWidget();
        if (widget && dynamic_cast<QWidget*>(view) == widget) {
            view->disconnectFromItem();
            // The holder goes with its cell: a holder left behind lays itself out anew, a request
            // that every widget deleted after it looks through when the table goes.
            QWidget* doomed = widget;
            if (auto* holder = dynamic_cast<CellHolder*>(widget->parentWidget()))
                doomed = holder;
            delete doomed;
        } else {
            retireCellView(*view);
        }
    }
    m_cellViews.clear();
}

int QtTableRow::externalRowIndex() const
{
    const int index = m_rowIndex - m_table->headerRowCount();
    TOVI_CHECK(index >= 0, "", return -1);
    return index;
}

void QtTableRow::setVisible(bool visible)
{
    m_table->setVisible(this, visible);
}

void QtTableRow::onExpansionChanged()
{
    if (m_header)
        m_header->updateExpanderIcon();
}

}  // namespace tovi
