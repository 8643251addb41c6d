/*
 * Shows the nodes of a board as rows of a Qt tree widget, hides and expands those rows to follow a
 * search text, and passes input on to dispatchers. The filter proxy sits on the widget's own model
 * without being displayed: filter() hands it a text, it announces a verdict for each row it
 * judges, and the view applies that verdict to the row. Press, move and release share one pressed
 * index and one press position. A dispatcher's handler may delete nodes, rows or the view itself,
 * so the click, key and mouse handlers hold weak pointers across those calls.
 */
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtScrollArea.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItem.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItemDelegate.h>
#include <tovi/Base/Items/Qt/SheetUrl.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QTreeWidgetItemIterator>

namespace tovi {

QtSortFilterProxyModel::QtSortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) { }

void QtSortFilterProxyModel::setFilterText(const QString& text)
{
    // The text is stored before the filter changes, because changing the filter can already judge
    // rows, and filterAcceptsRow compares against this text as well as the pattern.
    m_text = text;
    const QRegularExpression pattern(text);
    m_patternValid = pattern.isValid();
    // An invalid pattern is replaced by an empty one, which would match every row; m_patternValid
    // keeps filterAcceptsRow from asking it, so "(" finds only names that hold a bracket.
    setFilterRegularExpression(m_patternValid ? pattern : QRegularExpression());
    // The proxy judges lazily, only the rows somebody asked for; asking for the top level makes it
    // judge every row, since a row's verdict walks its descendants.
    rowCount();
}

// Recurses through the source model, so descendants announce their verdicts before their ancestors
// do. The signal is emitted from a const method, hence the const_cast.
bool QtSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    QAbstractItemModel* model = sourceModel();
    // Only column 0 is judged; text in the other columns plays no part in the search.
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    // Typed text is rarely meant as a pattern: "300*600" is a name, and "(" no pattern at all.
    const bool matches = (m_patternValid && QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        || model->data(index).toString().contains(m_text);
    // A row with children is not accepted for its own text. With "bolt" typed, a row "bolts" whose
    // only child is "nut" is rejected, while a row "parts" with a child "bolt" is accepted.
    const int children = model->rowCount(index);
    if (matches && children == 0) {
        emit const_cast<QtSortFilterProxyModel*>(this)->filterIndex(index, true);
        return true;
    }
    bool accepted = false;
    // The loop does not stop at the first accepted child: each child has to announce its own
    // verdict, or the later siblings would keep the visibility of the previous search.
    for (int row = 0; row < children; ++row)
        if (filterAcceptsRow(row, index))
            accepted = true;
    emit const_cast<QtSortFilterProxyModel*>(this)->filterIndex(index, accepted);
    return accepted;
}

QtTreeBoard::QtTreeBoard(TreeBoard* item)
    : QtItemWith("tovi::QtTreeBoard::QtTreeBoard", item),
      m_delegate(new QtTreeItemDelegate(nullptr)),
      m_proxy(new QtSortFilterProxyModel(nullptr))
{
    // The board learns of its view before any row is made; whether it took this one is checked
    // below, before the rows are filled in.
    if (item)
        item->setQtItem(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(false);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragOnly);
    setFrameStyle(0);
    applyStyle();
    m_delegate->setParent(this);
    m_proxy->setParent(this);
    setItemDelegate(m_delegate);
    connect(this, &QTreeWidget::itemClicked, this, &QtTreeBoard::onItemClicked);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &QtTreeBoard::onItemDoubleClicked);
    connect(this, &QTreeWidget::itemPressed, this, &QtTreeBoard::onItemPressed);
    connect(this, &QTreeWidget::itemEntered, this, &QtTreeBoard::onItemEntered);
    connect(m_proxy, &QtSortFilterProxyModel::filterIndex, this, &QtTreeBoard::onFilterIndex);
    // Qt reports an entered item without a pressed button only while the mouse is tracked, so
    // onItemEntered depends on this.
    if (item && item->enabledHover()) {
        setAttribute(Qt::WA_MouseTracking, true);
        viewport()->setAttribute(Qt::WA_MouseTracking, true);
    }
    if (!item || item->qtItem() != this)
        return;
    for (const plix::OwnerPtr<TreeNode>& root : item->trees())
        showRowsOf(*root, nullptr);
    // The current row can be set only now that showRowsOf has given the nodes their rows. The
    // blocker keeps this widget from signalling a change that merely repeats what the board
    // already holds.
    if (TreeNode* current = item->currentNode()) {
        const QSignalBlocker blocker(this);
        setCurrentItem(current->qtItem());
    }
}

QtTreeBoard::~QtTreeBoard()
{
    // The signals are cut first, so that tearing down the rows calls no slot of this
    // half-destroyed view. The rows let go of their nodes here, while they still exist; the base
    // class deletes them afterwards.
    disconnect();
    m_proxy->disconnect(this);
    disconnectFromItem();
}

// Walks depth first and puts each row in the tree before its cells and its children are handled,
// since the cell setters need the row's tree widget for the header and for cell widgets. A row
// that already stands somewhere ends the walk for its whole branch.
void QtTreeBoard::showRowsOf(TreeNode& node, QtTreeItem* parentRow)
{
    // A node added while the board had no view has a row already, one that stands nowhere.
    QtTreeItem* row = node.qtItem() ? node.qtItem() : new QtTreeItem(&node, static_cast<QTreeWidgetItem*>(nullptr));
    TOVI_CHECK(!row->treeWidget() && !row->parent(), "the node's row stands in another view", return );
    if (parentRow)
        parentRow->addChild(row);
    else
        addTopLevelItem(row);
    for (int column = 0; column < node.column(); ++column)
        if (const TreeNode::NodeCell* cell = node.cell(column))
            row->setNodeInfo(column, cell);
    for (const plix::OwnerPtr<TreeNode>& below : node.subNodes())
        showRowsOf(*below, row);
}

void QtTreeBoard::refresh(QtItem::EWhatDirty whatDirty)
{
    TreeBoard* board = item();
    if (!board)
        return;
    switch (whatDirty) {
    case eVisibility:
    case eAbility:
        // Visibility and ability both come down to the enabled switch here.
        setEnabled(board->enabled());
        // A disabled parent keeps an enabled tree disabled, and Qt reports nothing then; whoever
        // follows the tree's own switch hears of it all the same.
        if (isEnabled() != board->enabled()) {
            // For example, with the board enabled under a disabled parent, setEnabled(true) leaves
            // isEnabled() false, the two differ, and the event is sent by hand.
            QEvent change(QEvent::EnabledChange);
            QCoreApplication::sendEvent(this, &change);
        }
        return;
    case eAppearanceSetting:
        applyStyle();
        return;
    case eInfo:
    case eSelection:
        return;
    default:
        TOVI_FAIL(return );
    }
}

void QtTreeBoard::disconnectFromItem()
{
    // The iterator reaches rows at every depth, hidden ones included. Rows that are not a node's
    // are passed over.
    for (QTreeWidgetItemIterator row(this); *row; ++row)
        if (auto* treeItem = dynamic_cast<QtTreeItem*>(*row))
            treeItem->disconnectFromItem();
    QtItemWith::disconnectFromItem();
}

void QtTreeBoard::addTree(TreeNode* root)
{
    QtTreeItem* row = root ? root->qtItem() : nullptr;
    if (!row)
        return;
    // A row that is already at the top level of this view stays where it is; a row under a parent
    // or outside this view goes to the insertion.
    if (row->treeWidget() != this || row->parent())
        addTopLevelItem(row);
}

void QtTreeBoard::insertTreeBefore(TreeNode* before, TreeNode* root)
{
    QtTreeItem* row = root ? root->qtItem() : nullptr;
    if (!row)
        return;
    // Without a usable neighbour the row goes to the end: a null `before`, one without a row, or
    // one that is not at the top level all give -1, and with three top-level rows the new one gets
    // index 3.
    const int index = before && before->qtItem() ? indexOfTopLevelItem(before->qtItem()) : -1;
    insertTopLevelItem(index >= 0 ? index : topLevelItemCount(), row);
}

void QtTreeBoard::deleteTree(TreeNode* root)
{
    QtTreeItem* row = root ? root->qtItem() : nullptr;
    const int index = row ? indexOfTopLevelItem(row) : -1;
    // Taking a row hands it back without deleting it, so the row stays bound to its node. A row
    // below the top level has index -1 and is left alone.
    if (index >= 0)
        takeTopLevelItem(index);
}

void QtTreeBoard::takeAllTrees()
{
    // Counting down keeps the indexes still to be visited valid as rows leave. Only top-level rows
    // are taken; the rows below stay attached to them and are deleted with them.
    for (int index = topLevelItemCount() - 1; index >= 0; --index) {
        QTreeWidgetItem* row = takeTopLevelItem(index);
        if (auto* treeItem = dynamic_cast<QtTreeItem*>(row))
            treeItem->deleteLater();
        else
            delete row;
    }
}

void QtTreeBoard::filter(const std::wstring& text)
{
    // The verdicts arrive in onFilterIndex while setFilterText is still running, so the flag must
    // span that call. Without it an empty text would be ignored there, and the rows hidden by the
    // last search would stay hidden.
    m_filtering = true;
    // The proxy follows the rows from the first search on: until then it has nothing to judge, and
    // following every row that is filled in would cost each row a second model.
    if (!m_proxy->sourceModel())
        m_proxy->setSourceModel(model());
    m_proxy->setFilterText(QString::fromStdWString(text));
    m_filtering = false;
}

void QtTreeBoard::applyLinkLine(bool hasLinkLine)
{
    if (hasLinkLine) {
        if (!m_linkLineStyle) {
            m_linkLineStyle = QStyleFactory::create(QStringLiteral("windows"));
            if (m_linkLineStyle)
                m_linkLineStyle->setParent(this);
        }
        if (m_linkLineStyle && style() != m_linkLineStyle)
            setStyle(m_linkLineStyle);
    } else if (m_linkLineStyle && style() == m_linkLineStyle) {
        setStyle(nullptr);
    }
}

QModelIndex QtTreeBoard::indexFromNode(TreeNode* node) const
{
    return node && node->qtItem() ? indexFromItem(node->qtItem(), 0) : QModelIndex();
}

TreeNode* QtTreeBoard::nodeFromIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    auto* row = dynamic_cast<QtTreeItem*>(itemFromIndex(index));
    return row ? row->node() : nullptr;
}

const TreeViewAppearanceSetting* QtTreeBoard::appearanceSetting() const
{
    TreeBoard* board = item();
    const AppearanceSetting* appearance = board ? board->appearanceSetting().get() : nullptr;
    // A view that has let go of its board has no setting either and ends here.
    TOVI_CHECK(appearance, "appearanceSetting is nullptr", return nullptr);
    return appearance->treeViewAppearanceSetting();
}

QtTreeItem* QtTreeBoard::pressedItem() const
{
    // Qt invalidates a persistent index when its row is removed, so a row deleted during the press
    // gives null here and not a dangling pointer.
    return m_pressedIndex.isValid() ? dynamic_cast<QtTreeItem*>(itemFromIndex(m_pressedIndex)) : nullptr;
}

void QtTreeBoard::onItemPressed(QTreeWidgetItem* item, int column)
{
    auto* row = dynamic_cast<QtTreeItem*>(item);
    // The index always names column 0, whichever cell was pressed; the column itself is kept on
    // the row.
    m_pressedIndex = row ? QPersistentModelIndex(indexFromItem(row, 0)) : QPersistentModelIndex();
    if (row)
        row->pressedColumn = column;
}

void QtTreeBoard::onItemClicked(QTreeWidgetItem* item, int column)
{
    m_pressedIndex = QPersistentModelIndex();
    auto* row = dynamic_cast<QtTreeItem*>(item);
    TreeBoard* board = this->item();
    if (!row || !row->node() || !board)
        return;
    // The node is held weakly because setCurrentNode and the dispatcher may run code that deletes
    // it. The row pointer is only compared after that, and used again only once the node still
    // names it.
    plix::WeakPtr<TreeNode> node(row->node());
    board->setCurrentNode(node.get(), true);
    // Whatever a handler did, the node must still be there and still be this row's.
    const auto alive = [&] { return node && node->qtItem() == row; };
    if (!alive())
        return;
    ItemEventDispatcher* dispatcher = node->eventDispatcher();
    if (!dispatcher)
        return;
    plix::WeakPtr<ItemEventDispatcher> guard(dispatcher);
    if (node->colEnabled(column) && board->colEnabled(column)) {
        // A column that was never toggled holds no value, which reads as false: the first click
        // stores true, the second false. The new value is stored before the dispatcher is told, so
        // a handler reading the row sees the state after the click.
        const bool value = row->data(column, Qt::UserRole).toBool();
        row->setData(column, Qt::UserRole, !value);
        dispatcher->onTreeItemIconButtonClicked(node.get(), column);
        // Both the node and its dispatcher must have survived the first call, because a click on
        // an enabled column is reported a second time below as a click on the row.
        if (!alive() || !guard)
            return;
    }
    dispatcher->onTreeItemClicked(node.get());
}

void QtTreeBoard::onItemDoubleClicked(QTreeWidgetItem* item, int)
{
    m_pressedIndex = QPersistentModelIndex();
    auto* row = dynamic_cast<QtTreeItem*>(item);
    TreeBoard* board = this->item();
    if (!row || !row->node() || !board)
        return;
    plix::WeakPtr<TreeNode> node(row->node());
    // The node becomes current before the double click is reported, so a handler already finds it
    // as the board's current node.
    board->setCurrentNode(node.get(), true);
    if (!node || node->qtItem() != row)
        return;
    if (ItemEventDispatcher* dispatcher = node->eventDispatcher())
        dispatcher->onTreeItemDbClicked(node.get());
}

void QtTreeBoard::onItemEntered(QTreeWidgetItem* item, int column)
{
    // The pointer may still cross a view whose board or rows are gone, until it is deleted.
    auto* row = dynamic_cast<QtTreeItem*>(item);
    TreeBoard* board = this->item();
    if (!row || !row->node() || !board)
        return;
    // Hovering is reported to the board's dispatcher, whereas clicks go to the node's own.
    ItemEventDispatcher* dispatcher = board->eventDispatcher();
    TOVI_CHECK(dispatcher, "pDispatcher is nullptr", return );
    // The column of the event that entered the cell: the pointer may be elsewhere by now, or
    // never have been there at all when a replayed journal or a host sent the move.
    dispatcher->onTreeItemHovered(row->node(), column);
}

void QtTreeBoard::onFilterIndex(const QModelIndex& index, bool accepted)
{
    // Outside a search an empty filter has nothing to say: rows re-judged because they changed
    // keep what the host made of them.
    if (!m_filtering && m_proxy->filterText().isEmpty())
        return;
    QTreeWidgetItem* row = itemFromIndex(index);
    if (!row)
        return;
    // Equal flags mean the row is in the wrong state: hidden and accepted is shown, visible and
    // rejected is hidden. In the other two cases nothing is touched.
    if (row->isHidden() == accepted)
        row->setHidden(!accepted);
    // Only a real search expands rows. Clearing the text shows all rows again but opens none, and
    // rows that the search opened stay open.
    if (accepted && !row->isExpanded() && !m_proxy->filterText().isEmpty())
        row->setExpanded(true);
}

void QtTreeBoard::mousePressEvent(QMouseEvent* event)
{
    // Global coordinates keep the distance in mouseMoveEvent right even if the view scrolls or
    // moves during the press.
    m_pressPosition = event->globalPos();
    QTreeWidget::mousePressEvent(event);
}

void QtTreeBoard::mouseReleaseEvent(QMouseEvent* event)
{
    // The pressed row has to be looked up before the index is cleared. Both happen ahead of the
    // base class, which emits itemClicked during the release, so click handlers find no press
    // under way.
    if (QtTreeItem* pressed = pressedItem())
        pressed->pressedColumn = -1;
    m_pressedIndex = QPersistentModelIndex();
    if (event->button() == Qt::RightButton) {
        auto* row = dynamic_cast<QtTreeItem*>(itemAt(event->pos()));
        TreeBoard* board = item();
        ItemEventDispatcher* dispatcher = board ? board->eventDispatcher() : nullptr;
        if (row && row->node() && dispatcher) {
            // The handler may delete the view, for instance from a menu it opens; after that not
            // even the base class may be called.
            QPointer<QtTreeBoard> self(this);
            const QPoint global = event->globalPos();
            dispatcher->onTreeItemRButtonClicked(row->node(), global.x(), global.y());
            if (!self)
                return;
        }
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void QtTreeBoard::mouseMoveEvent(QMouseEvent* event)
{
    TreeBoard* board = item();
    // Rows can be dragged off only on boards without hovering, and only with the left button held.
    if (board && !board->enabledHover() && (event->buttons() & Qt::LeftButton)) {
        QtTreeItem* pressed = pressedItem();
        // The distance is horizontal plus vertical travel since the press: with a start distance
        // of 10, moving 6 right and 5 down gives 11 and counts as a drag.
        const bool far = (event->globalPos() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance();
        if (pressed && pressed->node() && pressed->isDragEnabled() && far) {
            if (ItemEventDispatcher* dispatcher = board->eventDispatcher()) {
                QPointer<QtTreeBoard> self(this);
                dispatcher->onDragOff(pressed->node());
                if (!self)
                    return;
            }
        }
    }
    QTreeWidget::mouseMoveEvent(event);
}

void QtTreeBoard::keyPressEvent(QKeyEvent* event)
{
    TreeBoard* board = item();
    ItemEventDispatcher* dispatcher = board ? board->eventDispatcher() : nullptr;
    if (!dispatcher) {
        // Without a dispatcher the tree does not act on the key either; ignoring it lets Qt offer
        // it to the parent widget.
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    QPointer<QtTreeBoard> self(this);
    const bool handled
        = dispatcher->onKeyDown(board, event->key(), event->isAutoRepeat(), modifiers.testFlag(Qt::AltModifier),
            modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier));
    if (!self)
        return;
    event->setAccepted(handled);
    // The tree's own key handling runs whether or not the dispatcher handled the key, so the arrow
    // keys still move the current row.
    QTreeWidget::keyPressEvent(event);
}

// Empty, so the base class neither scrolls nor draws a drop mark for a drag passing over this
// view, which accepts no drops.
void QtTreeBoard::dragMoveEvent(QDragMoveEvent*) { }

void QtTreeBoard::applyStyle()
{
    TreeBoard* board = item();
    const AppearanceSetting* appearance = board ? board->appearanceSetting().get() : nullptr;
    // The scroll bar is styled even without a board or a setting; everything below needs the
    // setting. A setting also implies a board, which is why the last line uses it unchecked.
    verticalScrollBar()->setStyleSheet(QtScrollArea::scrollBarStyleSheet(appearance));
    const TreeViewAppearanceSetting* setting = appearance ? appearanceSetting() : nullptr;
    if (!setting)
        return;
    const QString sheet = styleSheetFor(*setting);
    // Setting a style sheet makes Qt polish the widget again, so an unchanged sheet is not set
    // twice.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    header()->hide();
    // The hidden header still sizes the columns. With the last section not stretched, each column
    // follows the resize mode its cells choose in QtTreeItem.
    header()->setStretchLastSection(false);
    setIndentation(setting->indentation());
    setMinimumWidth(setting->minimumViewWidth());
    setMinimumHeight(setting->minimumViewHeigth());
    setIconSize(QSize(setting->iconPixelSize(), setting->iconPixelSize()));
    QFont font;
    font.setPixelSize(setting->fontSize());
    setFont(font);
    applyLinkLine(board->hasLinkline());
}

// The order of the rules matters: between equally specific selectors Qt lets the later one win.
// The sides without a border therefore follow the full border, and the rules for rows with
// children follow the general ones.
QString QtTreeBoard::styleSheetFor(const TreeViewAppearanceSetting& s) const
{
    const auto text = [](const std::string& colour) { return QString::fromStdString(colour); };
    QString sheet = QStringLiteral("QTreeView{border: 1px solid %1;}").arg(text(s.borderColor().rgba()));
    if (!s.hasTopBorder())
        sheet += QStringLiteral("QTreeView{border-top:none;}");
    if (!s.hasLeftBorder())
        sheet += QStringLiteral("QTreeView{border-left:none;}");
    if (!s.hasBottomBorder())
        sheet += QStringLiteral("QTreeView{border-bottom:none;}");
    if (!s.hasRightBorder())
        sheet += QStringLiteral("QTreeView{border-right:none;}");
    using Arrow = TreeViewAppearanceSetting::ArrowState;
    // All nine values go into one arg() call, which replaces them in a single pass, so a percent
    // sign in an icon path is not taken for a placeholder.
    sheet += QStringLiteral(
        "QTreeView{show-decoration-selected: 1; background-color:%1 ; color:%2; outline: none;}"
        "QTreeView::branch:open:has-children:!has-siblings,QTreeView::branch:open:has-children:has-siblings "
        "{image: %3;}"
        "QTreeView::branch:has-children:!has-siblings:closed,QTreeView::branch:closed:has-children:has-siblings "
        "{image: %4;}"
        "QTreeView::item:hover, QTreeView::branch:hover {background-color:%5;}"
        "QTreeView::item:selected, QTreeView::branch:selected {background-color:%6;color:%7;}"
        "QTreeView::item:has-children, QTreeView::branch:has-children {background-color:%8;}"
        "QTreeView::item:has-children:hover, QTreeView::branch:has-children:hover {background-color:%9;}")
                 .arg(text(s.backgroundColor().hex(true)), text(s.textColor().hex(true)),
                     sheetUrl(QString::fromStdWString(s.arrowIconPath(Arrow::On))),
                     sheetUrl(QString::fromStdWString(s.arrowIconPath(Arrow::Off))), text(s.leafHoverColor().rgba()),
                     text(s.leafSelectedColor().rgba()), text(s.textColor().rgba()), text(s.nodeColor().rgb()),
                     text(s.hoverColor().rgba()));
    // This rule names two states, so it outranks the plain has-children background, which would
    // otherwise cover the selection on parent rows. It stands apart because the string form of
    // arg() takes at most nine values.
    sheet += QStringLiteral(
        "QTreeView::item:has-children:selected, QTreeView::branch:has-children:selected {background-color:%1;}")
                 .arg(text(s.selectedColor().rgba()));
    return sheet;
}

}  // namespace tovi
