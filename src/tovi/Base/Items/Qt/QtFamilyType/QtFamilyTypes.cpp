#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypes.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/FamilyTypesAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/SearchBoxAppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItem.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

namespace tovi {

namespace {

constexpr int kBoardGap = 2;

TreeNode* nodeOf(QTreeWidgetItem* row)
{
    auto* treeItem = dynamic_cast<QtTreeItem*>(row);
    return treeItem ? treeItem->node() : nullptr;
}

/// A type is a leaf below a family; every other row opens and closes.
bool isType(const TreeNode* node)
{
    return node && node->isLeaf() && node->parentNode();
}

bool isMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick;
}

const FamilyTypesAppearanceSetting* familySettingOf(const Item* item)
{
    const AppearanceSetting* appearance = item ? item->appearanceSetting().get() : nullptr;
    return appearance ? appearance->familyTypesAppearanceSetting() : nullptr;
}

}  // namespace

QRect familyTypesBoardGeometry(
    const QPoint& pickerBottomLeft, int pickerWidth, int spacing, int addButtonWidth, int boardHeight)
{
    return QRect(pickerBottomLeft + QPoint(0, kBoardGap), QSize(pickerWidth + spacing + addButtonWidth, boardHeight));
}

QtFamilyTypes::QtFamilyTypes(FamilyTypes* item)
    : QtItemWith("tovi::QtFamilyTypes::QtFamilyTypes", item), m_board(new QWidget)
{
    if (TreeBoard* tree = item ? item->familyTree() : nullptr)
        m_treeView = tree->qtItem() ? tree->qtItem() : new QtTreeBoard(tree);
    if (SearchBox* box = item ? item->searchBox() : nullptr)
        m_searchView = box->qtItem() ? box->qtItem() : new QtSearchBox(box);
    if (item) {
        item->setQtItem(this);
        // A picker disabled before its view was made starts disabled.
        setEnabled(item->enabled());
    }
    auto* boardLayout = new QVBoxLayout(m_board);
    boardLayout->setContentsMargins(0, 0, 0, 0);
    boardLayout->setSpacing(0);
    if (m_searchView)
        boardLayout->addWidget(m_searchView);
    if (m_treeView)
        adoptTreeView(m_treeView);

    AppearanceSetting* appearance = item ? item->appearanceSetting().get() : nullptr;
    if (!appearance)
        return;
    buildButtons();
    buildBoard();
    setStyle();
    connectAll();
}

QtFamilyTypes::~QtFamilyTypes()
{
    qApp->removeEventFilter(this);
    disconnect();
    // Without buttons the board has no Qt parent to go with.
    if (m_board && !m_board->parent())
        delete m_board;
}

void QtFamilyTypes::buildButtons()
{
    FamilyTypes* picker = item();
    FamilyTypesAppearanceSetting& looks = *picker->appearanceSetting()->familyTypesAppearanceSetting();
    m_addButton
        = new QtFamilyTypeButton(picker->addFamilyTypeButton(), this, looks.addFamilyTypeButtonAppearanceSetting());
    m_editButton
        = new QtFamilyTypeButton(picker->editFamilyTypeButton(), this, looks.editFamilyTypeButtonAppearanceSetting());
    m_familyTypeButton = new QtFamilyTypeButton(picker->familyTypeButton(), this,
        looks.familyTypeButtonAppearanceSetting(), QtFamilyTypeButton::Horizontal, true);

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setColumnStretch(0, 1);
    m_gridLayout->setRowStretch(0, 1);
    m_gridLayout->setRowStretch(1, 1);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_gridLayout->addWidget(m_familyTypeButton, 0, 0, 2, 1);
    m_gridLayout->addWidget(m_addButton, 0, 1, Qt::AlignRight);
    m_gridLayout->addWidget(m_editButton, 1, 1, Qt::AlignRight);
}

void QtFamilyTypes::buildBoard()
{
    // A tool-tip window lies outside the window manager's care. Without the bypass hint, asking to
    // activate it goes to the window manager, which ignores it: the board took the keyboard the
    // first time it opened, and never again once it had closed.
    m_board->setParent(m_familyTypeButton, Qt::ToolTip | Qt::BypassWindowManagerHint);
    m_board->setFocusPolicy(Qt::WheelFocus);
    if (m_treeView)
        m_treeView->setExpandsOnDoubleClick(false);
}

void QtFamilyTypes::adoptTreeView(QtTreeBoard* view)
{
    m_treeView = view;
    if (auto* boardLayout = qobject_cast<QBoxLayout*>(m_board->layout()))
        boardLayout->addWidget(view, 1);
}

void QtFamilyTypes::connectAll()
{
    connect(m_addButton, &QAbstractButton::clicked, this, &QtFamilyTypes::onBtnAddClicked);
    connect(m_editButton, &QAbstractButton::clicked, this, &QtFamilyTypes::onBtnEditClicked);
    connect(m_familyTypeButton, &QAbstractButton::clicked, this, &QtFamilyTypes::onBtnFamilyTypeClicked);
    if (!m_treeView)
        return;
    connect(m_treeView, &QTreeWidget::currentItemChanged, this, &QtFamilyTypes::onCurrentItemChanged);
    connect(m_treeView, &QTreeWidget::itemClicked, this, &QtFamilyTypes::onItemClicked);
    // Inside the picker a click picks: the tree board's own click and double-click reports are off.
    disconnect(m_treeView, &QTreeWidget::itemClicked, m_treeView, nullptr);
    disconnect(m_treeView, &QTreeWidget::itemDoubleClicked, m_treeView, nullptr);
}

void QtFamilyTypes::refresh(EWhatDirty whatDirty)
{
    FamilyTypes* picker = item();
    TOVI_CHECK(picker, "item is nullptr", return );
    if (whatDirty == eAbility)
        setEnabled(picker->enabled());
    else if (whatDirty == eAppearanceSetting)
        setStyle();
}

void QtFamilyTypes::setStyle()
{
    FamilyTypes* picker = item();
    TOVI_CHECK(picker, "item is nullptr", return );
    const AppearanceSetting* appearance = picker->appearanceSetting().get();
    TOVI_CHECK(appearance, "appearenceSetting is nullptr", return );
    const FamilyTypesAppearanceSetting* looks = appearance->familyTypesAppearanceSetting();
    TOVI_CHECK(looks, "familySetting is nullptr", return );
    TOVI_CHECK(m_gridLayout, "gridLayout is nullptr", return );
    m_gridLayout->setSpacing(looks->spacing());
    const SearchBoxAppearanceSetting* search = appearance->searchBoxAppearanceSetting();
    if (search && m_searchView && search->height() > 0)
        m_searchView->setFixedHeight(search->height());
}

void QtFamilyTypes::onBtnFamilyTypeClicked(bool)
{
    toggleBoard();
}

void QtFamilyTypes::toggleBoard()
{
    if (m_board->isVisible())
        closeBoard();
    else
        openBoard();
}

void QtFamilyTypes::openBoard()
{
    if (m_searchView && m_searchView->item()) {
        m_searchView->clear();
        m_searchView->setPlaceholderText(QString::fromStdWString(m_searchView->item()->placeholder()));
    }
    const FamilyTypeButton* add = m_addButton ? m_addButton->item() : nullptr;
    TOVI_CHECK(add && add->appearanceSetting(), "appearenceSetting为空", return );
    const FamilyTypesAppearanceSetting* looks = familySettingOf(add);
    TOVI_CHECK(looks, "familySetting为空", return );
    const QPoint bottomLeft = m_familyTypeButton->mapToGlobal(QPoint(0, m_familyTypeButton->height()));
    m_board->setGeometry(familyTypesBoardGeometry(
        bottomLeft, m_familyTypeButton->width(), looks->spacing(), m_addButton->width(), looks->boardHeight()));
    showBoard();
}

void QtFamilyTypes::showBoard()
{
    m_board->show();
    m_board->raise();
    // A tool-tip window gets no keyboard by itself under X11: it is made the active window.
    m_board->activateWindow();
    if (m_searchView)
        m_searchView->setFocus(Qt::PopupFocusReason);
    qApp->installEventFilter(this);
}

void QtFamilyTypes::hideBoard()
{
    qApp->removeEventFilter(this);
    m_board->hide();
    // The keyboard may have left its highlight elsewhere.
    FamilyTypes* picker = item();
    TreeBoard* tree = picker ? picker->familyTree() : nullptr;
    m_highlightMoved = false;
    if (tree && m_treeView && nodeOf(m_treeView->currentItem()) != tree->currentNode())
        tree->setCurrentNode(tree->currentNode(), false);
}

void QtFamilyTypes::closeBoard()
{
    if (AppearanceSetting::s_isInReplay)
        m_board->show();
    else
        hideBoard();
}

void QtFamilyTypes::onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (!current || m_quietMove)
        return;
    TreeNode* node = nodeOf(current);
    TOVI_CHECK(node, "item() should be haved!", return );
    FamilyTypes* picker = item();
    TOVI_CHECK(picker, "pFamilyTypes为空!", return );
    // Only the mouse and the tree's own current node move the row as a pick. Any other move is Qt
    // leaving a row that is being removed, whose node the tree has forgotten already.
    if (!m_holdingPicks && node != picker->familyTree()->currentNode()) {
        m_highlightMoved = true;
        return;
    }
    // A row the keyboard only highlighted was never picked: the type before is the tree's.
    TreeNode* before = m_highlightMoved ? picker->familyTree()->currentNode() : nodeOf(previous);
    m_highlightMoved = false;
    if (isType(node))
        pick(node, before);
    else
        openOrCloseFamily(node, before);
}

void QtFamilyTypes::pick(TreeNode* node, TreeNode* previous)
{
    FamilyTypes* picker = item();
    picker->assignFamilyTypeButtonInfo(node);
    // The host finds the pick as the current type when it hears of it.
    picker->familyTree()->setCurrentNode(node, false);
    if (m_holdingPicks)
        m_heldPick = {node, previous};
    else
        reportPick(node, previous);
}

void QtFamilyTypes::reportPick(TreeNode* node, TreeNode* previous)
{
    QPointer<QtFamilyTypes> self(this);
    FamilyTypes* picker = item();
    if (ItemEventDispatcher* dispatcher = picker ? picker->eventDispatcher() : nullptr)
        dispatcher->onCurrentFamilyTypeChanged(picker, previous, node);
    if (self)
        closeBoard();
}

void QtFamilyTypes::holdPicksDuringMouseEvent()
{
    if (m_holdingPicks)
        return;
    m_holdingPicks = true;
    // Posted while the event is on its way, the report runs once it has been delivered.
    QTimer::singleShot(0, this, &QtFamilyTypes::reportHeldPick);
}

void QtFamilyTypes::reportHeldPick()
{
    m_holdingPicks = false;
    const HeldPick held = std::exchange(m_heldPick, HeldPick());
    if (TreeNode* node = held.node.get())
        reportPick(node, held.previous.get());
}

void QtFamilyTypes::openOrCloseFamily(TreeNode* family, TreeNode* type)
{
    // A family row is never left current: it opens or closes, and the type stays.
    family->setExpanded(!family->isExpanded());
    TOVI_CHECK(m_treeView, "m_treeFamilyType为空!", return );
    setBackTo(type);
}

void QtFamilyTypes::setBackTo(TreeNode* type)
{
    // The set-back raises nothing, and leaves the picker's caption as it is: the type shows there
    // already, or under the family that `setCurrentFamily` put ahead of it.
    QPointer<QtFamilyTypes> self(this);
    m_quietMove = true;
    item()->familyTree()->setCurrentNode(type, true);
    if (self)
        m_quietMove = false;
}

void QtFamilyTypes::onItemClicked(QTreeWidgetItem* row, int)
{
    FamilyTypes* picker = item();
    TreeNode* node = nodeOf(row);
    if (!picker || !node)
        return;
    TreeBoard* tree = picker->familyTree();
    // A press on the row that the keyboard highlighted changed nothing, so the click acts.
    const bool highlighted = m_highlightMoved && m_treeView && m_treeView->currentItem() == row;
    m_highlightMoved = false;
    if (highlighted && isType(node))
        pick(node, tree->currentNode());
    else if (highlighted)
        openOrCloseFamily(node, tree->currentNode());
    else if (node->isRoot())
        setBackTo(tree->currentNode());
    else
        tree->setCurrentNode(node, true);
}

bool QtFamilyTypes::onBoardKey(QObject* receiver, QKeyEvent& event)
{
    if (!m_treeView || !item() || (receiver != m_searchView && receiver != m_treeView))
        return false;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveHighlight(event.key() == Qt::Key_Down);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const SearchBox* box = m_searchView ? m_searchView->item() : nullptr;
        if (receiver == m_searchView && box && !box->isAutoSearch())
            return false;
        activateHighlight();
        return true;
    }
    default:
        break;
    }
    if (receiver != m_treeView)
        return false;
    // The tree's own keys (Left and Right, Home, a letter) move its current row too: quietly.
    QPointer<QtFamilyTypes> self(this);
    m_quietMove = true;
    const QModelIndex before = m_treeView->currentIndex();
    QCoreApplication::sendEvent(m_treeView, &event);
    if (!self)
        return true;
    m_quietMove = false;
    if (m_treeView->currentIndex() != before)
        m_highlightMoved = true;
    return true;
}

bool QtFamilyTypes::isShown(const QModelIndex& index) const
{
    // The tree lays out only the rows shown: a hidden row, or one in a closed family, has no place.
    return index.isValid() && m_treeView->visualRect(index).isValid();
}

QModelIndex QtFamilyTypes::firstShownRow() const
{
    const QModelIndex first = m_treeView->model()->index(0, 0);
    // Below a row that is not shown lies the first one shown.
    return isShown(first) || !first.isValid() ? first : m_treeView->indexBelow(first);
}

void QtFamilyTypes::moveHighlight(bool down)
{
    const QModelIndex current = m_treeView->currentIndex();
    const QModelIndex target = !isShown(current) ? firstShownRow()
        : down                                   ? m_treeView->indexBelow(current)
                                                 : m_treeView->indexAbove(current);
    if (!target.isValid())
        return;
    QPointer<QtFamilyTypes> self(this);
    m_quietMove = true;
    m_treeView->setCurrentIndex(target);
    if (!self)
        return;
    m_quietMove = false;
    m_highlightMoved = true;
    m_treeView->scrollTo(target);
}

void QtFamilyTypes::activateHighlight()
{
    QModelIndex index = m_treeView->currentIndex();
    if (!isShown(index)) {
        // Nothing highlighted among the rows shown: the first type shown.
        index = firstShownRow();
        while (index.isValid() && !isType(m_treeView->nodeFromIndex(index)))
            index = m_treeView->indexBelow(index);
    }
    TreeNode* node = m_treeView->nodeFromIndex(index);
    if (!node)
        return;
    TreeBoard* tree = item()->familyTree();
    if (!isType(node))
        node->setExpanded(!node->isExpanded());
    else if (node == tree->currentNode())
        closeBoard();
    else
        pick(node, tree->currentNode());
}

void QtFamilyTypes::onBtnAddClicked(bool)
{
    reportToHost(false);
}

void QtFamilyTypes::onBtnEditClicked(bool)
{
    reportToHost(true);
}

void QtFamilyTypes::reportToHost(bool edit)
{
    FamilyTypes* picker = item();
    TOVI_CHECK(picker, "item() should return FamilyTypes!", return );
    ItemEventDispatcher* dispatcher = picker->eventDispatcher();
    TOVI_CHECK(dispatcher, "item() should have the event dispatcher!", return );
    if (edit)
        dispatcher->onEditFamilyType(picker->currentFamilyType());
    else
        dispatcher->onAddFamilyType(picker->currentFamilyType());
}

bool QtFamilyTypes::isInsidePickerOrBoard(const QPoint& globalPosition) const
{
    if (m_board->geometry().contains(globalPosition))
        return true;
    return m_familyTypeButton && m_familyTypeButton->rect().contains(m_familyTypeButton->mapFromGlobal(globalPosition));
}

bool QtFamilyTypes::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_board || !m_board->isVisible())
        return QWidget::eventFilter(watched, event);
    // The tree picks inside its mouse handlers, which go on after a pick.
    if (m_treeView && watched == m_treeView->viewport() && isMouseButtonEvent(event->type()))
        holdPicksDuringMouseEvent();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!isInsidePickerOrBoard(static_cast<QMouseEvent*>(event)->globalPos()))
            closeBoard();
        break;
    case QEvent::Wheel:
        if (!isInsidePickerOrBoard(static_cast<QWheelEvent*>(event)->globalPosition().toPoint()))
            closeBoard();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || !m_searchView || QApplication::activeWindow() != m_searchView->window())
            closeBoard();
        else if (!m_quietMove && onBoardKey(watched, *key))
            return true;
        break;
    }
    case QEvent::ApplicationDeactivate:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        closeBoard();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tovi
