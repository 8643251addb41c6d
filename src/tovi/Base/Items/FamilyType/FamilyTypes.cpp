/*
 * Keeps a two-level tree of families and types together with a picker button that shows the chosen
 * one. Nodes are added to the tree first; setting a current node then updates the tree and gives
 * the button a fresh `Info` built from the captions of the node and its family. The search box and
 * the tree are children of the picker button, which fixes the order in which the parts are made
 * and destroyed. The icon folder is remembered between calls, so a new caption keeps the icon.
 */
#include <tovi/Base/Items/FamilyType/FamilyTypes.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypes.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <plix/Translator.h>

namespace tovi {

namespace {

const wchar_t* const kAddFamilyFolder = L":/images/FamilyType/AddFamily";
const wchar_t* const kEditFamilyFolder = L":/images/FamilyType/EditFamily";
constexpr wchar_t kLineFeed = L'\n';

const std::wstring& captionOf(const TreeNode& node)
{
    // Static, so that the returned reference stays valid for a node without an `Info`.
    static const std::wstring none;
    const Info* info = node.nodeInfo(0);
    return info ? info->caption() : none;
}

}  // namespace

// Members are initialised in the order of their declaration, so `m_familyTypeButton` must stay
// declared ahead of the search box and the tree, which take it as their parent.
FamilyTypes::FamilyTypes(Toolbar* parent)
    : ItemWith("tovi::FamilyTypes::FamilyTypes", Type, parent),
      m_familyTypeButton(plix::makeOwner<FamilyTypeButton>(this)),
      m_addFamilyTypeButton(plix::makeOwner<FamilyTypeButton>(this)),
      m_editFamilyTypeButton(plix::makeOwner<FamilyTypeButton>(this)),
      m_searchBox(plix::makeOwner<SearchBox>(m_familyTypeButton.get())),
      m_familyTree(plix::makeOwner<TreeBoard>(m_familyTypeButton.get()))
{
    m_addFamilyTypeButton->assignInfo(Info(L"", L"", kAddFamilyFolder));
    m_editFamilyTypeButton->assignInfo(Info(L"", L"", kEditFamilyFolder));
    m_searchBox->attachModelData(m_familyTree.get());
}

FamilyTypes::~FamilyTypes()
{
    disconnectFromQtItem();
    // The search box lets go of the tree before the tree is deleted.
    m_searchBox->attachModelData(nullptr);
    // Children go before their parent: the tree and the search box are listed in the picker
    // button, which is therefore reset last.
    m_familyTree.reset();
    m_searchBox.reset();
    m_editFamilyTypeButton.reset();
    m_addFamilyTypeButton.reset();
    m_familyTypeButton.reset();
}

TreeNode* FamilyTypes::addFamily()
{
    TOVI_CHECK(m_familyTree, "m_treeFamilyType为空!", return nullptr);
    if (!m_familyTree->hasQtItem()) {
        auto* view = new QtTreeBoard(m_familyTree.get());
        if (m_qtItem)
            m_qtItem->adoptTreeView(view);
    }
    // Set on each call, so link lines that were switched on in between go off again with the next
    // family.
    m_familyTree->setHasLinkLine(false);
    return m_familyTree->addTree();
}

TreeNode* FamilyTypes::addFamilyType(TreeNode* family)
{
    return family ? family->addSubNode() : nullptr;
}

void FamilyTypes::clearContents()
{
    if (m_familyTree)
        m_familyTree->clear();
}

const TreeNode::Nodes& FamilyTypes::contents() const
{
    static const TreeNode::Nodes none;
    return m_familyTree ? m_familyTree->trees() : none;
}

std::vector<TreeNode*> FamilyTypes::rawContents()
{
    return m_familyTree ? m_familyTree->rawTrees() : std::vector<TreeNode*>();
}

TreeNode* FamilyTypes::currentFamilyType() const
{
    return m_familyTree ? m_familyTree->currentNode() : nullptr;
}

std::wstring FamilyTypes::assignCaption(TreeNode* node) const
{
    if (!node)
        return std::wstring();
    std::wstring caption = captionOf(*node);
    // A type `Single` in a family `Door` gives `Door`, a line feed and `Single`, and the
    // translator gets that joined text as one key. A root, or a child whose family has no `Info`,
    // keeps its own caption alone.
    if (const TreeNode* family = node->parentNode(); family && family->nodeInfo(0))
        caption = captionOf(*family) + kLineFeed + caption;
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", caption);
}

// Changes the button alone; the tree's current node and selection stay as they are, unlike in
// `setCurrentFamilyType`.
void FamilyTypes::assignFamilyTypeButtonInfo(TreeNode* node)
{
    TOVI_CHECK(m_familyTypeButton, "m_familyButton为空!", return );
    if (!node)
        return;
    if (m_iconFolder.empty() && m_familyTypeButton->info())
        m_iconFolder = m_familyTypeButton->info()->iconDir();
    m_familyTypeButton->assignInfo(Info(assignCaption(node), L"", m_iconFolder));
}

void FamilyTypes::setCurrentFamily(TreeNode* family, bool)
{
    TOVI_CHECK(family, "family is nullptr", return );
    TOVI_CHECK(!family->parentNode(), "A family node should be a root node", return );
    const Info* shown = m_familyTypeButton ? m_familyTypeButton->info() : nullptr;
    if (!shown)
        return;
    // A button showing `Single` changes to `Door` above `Single`, with tooltip and icon kept.
    // `shown` must not be read after this call, since `assignInfo` replaces the `Info` it points
    // to.
    m_familyTypeButton->assignInfo(
        Info(captionOf(*family) + kLineFeed + shown->caption(), shown->tooltip(), shown->iconDir()));
    if (!m_familyTree)
        return;
    // Passes true where `setCurrentFamilyType` passes its `notify`, so the caller has no say in it
    // here.
    m_familyTree->setCurrentNode(family, true);
    family->setExpanded(true);
}

void FamilyTypes::setCurrentFamilyType(TreeNode* node, bool notify, const std::wstring& iconFolder)
{
    TOVI_CHECK(node, "pCurType为空!", return );
    // Stored before the button's `Info` is built below, which reads it; an empty folder keeps the
    // previous one.
    if (!iconFolder.empty())
        m_iconFolder = iconFolder;
    node->setSelect(true);
    if (TreeNode* family = node->parentNode())
        family->setExpanded(true);
    if (m_familyTypeButton)
        m_familyTypeButton->assignInfo(Info(assignCaption(node), L"", m_iconFolder));
    // Comes last, so the button already shows the new type when the tree takes `node` as current.
    if (m_familyTree)
        m_familyTree->setCurrentNode(node, notify);
}

void FamilyTypes::disconnectFromQtItem()
{
    // A toolbar lets go of its children's views before it deletes them: this is the last call
    // that finds the tree still bound to a view the picker never adopted.
    if (QtTreeBoard* view = m_familyTree ? m_familyTree->qtItem() : nullptr; view && !view->parentWidget())
        view->destroy();
    // The base call also unbinds the tree from its view, so the look-up above has to come first.
    ItemWith::disconnectFromQtItem();
}

void FamilyTypes::onPostAbilityChanged()
{
    if (m_qtItem)
        m_qtItem->refresh(QtItem::eAbility);
}

void FamilyTypes::onDisconnectFromMyQtItem()
{
    if (m_qtItem)
        m_qtItem->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
