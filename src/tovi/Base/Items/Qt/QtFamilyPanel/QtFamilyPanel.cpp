#include <tovi/Base/Items/Qt/QtFamilyPanel/QtFamilyPanel.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtFamilyPanel/HistoryBoard.h>
#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <QBoxLayout>
#include <QEvent>

namespace tovi {

namespace {

constexpr int kMoreButtonWidth = 20;
constexpr int kButtonRowSpacing = 4;
constexpr int kPromptTop = 20;

/// Moves a part's view out of the toolbar's layout, which placed it first, into `layout`.
void adopt(QBoxLayout* layout, QWidget* view)
{
    if (QWidget* parent = view->parentWidget(); parent && parent->layout())
        parent->layout()->removeWidget(view);
    layout->addWidget(view);
}

}  // namespace

QtFamilyPanel::QtFamilyPanel(FamilyPanel* item) : QtItemWith("tovi::QtFamilyPanel::QtFamilyPanel", item)
{
    if (item)
        item->setQtItem(this);
    setFocusPolicy(Qt::ClickFocus);
    initialize();
}

QtFamilyPanel::~QtFamilyPanel()
{
    m_historyBoard.reset();
    disconnect();
    disconnectFromItem();
}

void QtFamilyPanel::initialize()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    FamilyPanel* panel = item();
    TOVI_CHECK(panel, "pFamilyControl is nullptr", return );
    if (!addSearchBox(*panel) || !addButtonRow(*panel) || !addTree(*panel) || !addPrompt(*panel))
        return;
    m_historyBoard = plix::makeOwner<HistoryBoard>(m_searchBox);
    registerEventFilter();
    registerSlots();
    // The host may have switched the panel or its tree off before this view was built.
    refresh(eAbility);
}

bool QtFamilyPanel::addSearchBox(FamilyPanel& panel)
{
    SearchBox* box = panel.getSearchBox();
    TOVI_CHECK(box, "pSearchBox is nullptr", return false);
    m_searchBox = box->qtItem();
    TOVI_CHECK(m_searchBox, "m_searchBox is nullptr", return false);
    adopt(m_mainLayout, m_searchBox);
    return true;
}

bool QtFamilyPanel::addButtonRow(FamilyPanel& panel)
{
    ButtonEx* cloud = panel.getCloudButton();
    TOVI_CHECK(cloud, "pButton is nullptr", return false);
    m_cloudButton = cloud->qtItem();
    TOVI_CHECK(m_cloudButton, "m_cloudButton is nullptr", return false);
    ButtonEx* more = panel.getContextButton();
    TOVI_CHECK(more, "pContextButton is nullptr", return false);
    m_contextButton = more->qtItem();
    TOVI_CHECK(m_contextButton, "m_contextButton is nullptr", return false);

    auto* row = new QFrame(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(kButtonRowSpacing, 0, kButtonRowSpacing, 0);
    rowLayout->setSpacing(kButtonRowSpacing);
    adopt(rowLayout, m_cloudButton);
    m_contextButton->setFixedWidth(kMoreButtonWidth);
    adopt(rowLayout, m_contextButton);
    m_mainLayout->addWidget(row);
    return true;
}

bool QtFamilyPanel::addTree(FamilyPanel& panel)
{
    TreeBoard* tree = panel.getFamilyTree();
    TOVI_CHECK(tree, "pFamilyTree is nullptr", return false);
    m_familyTree = tree->qtItem();
    TOVI_CHECK(m_familyTree, "m_familyTree is nullptr", return false);
    m_familyTree->setObjectName(QStringLiteral("QtFamilyPanel/FamilyTree"));
    tree->setEnableHovered(true);
    adopt(m_mainLayout, m_familyTree);
    return true;
}

bool QtFamilyPanel::addPrompt(FamilyPanel& panel)
{
    Text* prompt = panel.getPrompt();
    TOVI_CHECK(prompt, "pPrompt is nullptr", return false);
    QtText* text = prompt->qtItem();
    TOVI_CHECK(text, "pQtText is nullptr", return false);
    m_prompt = new QFrame(this);
    auto* promptLayout = new QVBoxLayout(m_prompt);
    promptLayout->setContentsMargins(0, kPromptTop, 0, 0);
    text->setTextAlignment(Qt::AlignCenter);
    adopt(promptLayout, text);
    // The text's widget is only as wide as its lines: centred in the frame, not against its edge.
    promptLayout->setAlignment(text, Qt::AlignHCenter);
    promptLayout->addStretch();
    m_prompt->hide();
    m_mainLayout->addWidget(m_prompt);
    return true;
}

void QtFamilyPanel::registerEventFilter()
{
    TOVI_CHECK(m_familyTree, "m_familyTree is nullptr", return );
    m_familyTree->installEventFilter(this);
    installEventFilter(this);
}

void QtFamilyPanel::registerSlots()
{
    TOVI_CHECK(m_searchBox, "m_searchBox is nullptr", return );
    TOVI_CHECK(m_cloudButton, "m_cloudButton is nullptr", return );
    connect(m_searchBox.data(), &QLineEdit::textChanged, this, &QtFamilyPanel::onTextChanged, Qt::UniqueConnection);
    // The cloud button's click carries the search term: it leaves the ordinary click road. Only
    // that road is cut; the button keeps its other connections.
    disconnect(m_cloudButton.data(), &QAbstractButton::clicked, m_cloudButton.data(), nullptr);
    connect(m_cloudButton.data(), &QAbstractButton::clicked, this, &QtFamilyPanel::onClicked, Qt::UniqueConnection);
}

void QtFamilyPanel::refresh(EWhatDirty whatDirty)
{
    FamilyPanel* panel = item();
    if (!panel || whatDirty != eAbility)
        return;
    m_disabledByTree = false;
    setEnabled(panel->enabled());
    for (QtButtonEx* button : {m_cloudButton, m_contextButton})
        if (button)
            button->setEnabled(panel->enabled());
    // A tree switched off while the panel was off told nothing (its widget was off already); it
    // still holds the panel now.
    followTree();
}

void QtFamilyPanel::onClicked()
{
    FamilyPanel* panel = item();
    if (!panel || !m_searchBox)
        return;
    panel->onCloudButtonClicked(m_searchBox->text().trimmed().toStdWString());
}

void QtFamilyPanel::onTextChanged(const QString& text)
{
    ButtonEx* cloud = m_cloudButton ? m_cloudButton->item() : nullptr;
    if (!cloud)
        return;
    const std::wstring caption = text.isEmpty() ? familyPanelTexts::cloudLibrary() : familyPanelTexts::searchCloud();
    cloud->assignInfo(Info(caption, caption));
}

void QtFamilyPanel::followTree()
{
    const TreeBoard* tree = m_familyTree ? m_familyTree->item() : nullptr;
    if (!tree)
        return;
    // The tree's own switches count, its item's and its widget's, not what a disabled panel makes
    // of the tree's widget: enabling a tree inside a disabled panel changes nothing that Qt would
    // report.
    const bool treeOn = tree->enabled() && !m_familyTree->testAttribute(Qt::WA_ForceDisabled);
    if (!treeOn && isEnabled()) {
        m_disabledByTree = true;
        setEnabled(false);
    } else if (treeOn && m_disabledByTree) {
        m_disabledByTree = false;
        setEnabled(true);
    }
}

void QtFamilyPanel::followEnabledChange()
{
    // A tree switched off while something above the panel was off told nothing (its widget was
    // off already); it still holds the panel as that comes back on.
    if (isEnabled())
        followTree();
    for (QtButtonEx* button : {m_cloudButton, m_contextButton})
        if (button && button->isEnabled() != isEnabled())
            button->setEnabled(isEnabled());
}

bool QtFamilyPanel::eventFilter(QObject* watched, QEvent* event)
{
    TOVI_CHECK(m_prompt, "m_prompt is nullptr", return QFrame::eventFilter(watched, event));
    const QEvent::Type type = event->type();
    if (m_familyTree && watched == m_familyTree.data()) {
        if (type == QEvent::Show)
            m_prompt->hide();
        else if (type == QEvent::Hide)
            m_prompt->show();
        else if (type == QEvent::EnabledChange)
            followTree();
    } else if (watched == this) {
        if (type == QEvent::Show)
            m_prompt->setVisible(m_familyTree && m_familyTree->isHidden());
        else if (type == QEvent::EnabledChange)
            followEnabledChange();
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace tovi
