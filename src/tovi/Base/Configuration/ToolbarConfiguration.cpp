#include "ToolbarConfiguration.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/IToolbarWatcher.h>
#include <tovi/Base/Configuration/XmlAttributes.h>
#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <optional>

namespace tovi {

namespace {

const QString kId = QStringLiteral("ID");
const QString kCaption = QStringLiteral("Caption");
const QString kVisible = QStringLiteral("Visible");

// A boolean attribute whose other texts are a broken invariant of the file: the property stays.
void applyOrAssert(const XmlAttributes& attributes, const QString& name, const std::function<void(bool)>& apply)
{
    if (!attributes.has(name))
        return;
    const std::optional<bool> value = attributes.boolean(name);
    if (!value)
        TOVI_FAIL(return );
    apply(*value);
}

// A boolean attribute whose other texts are reported with `warning`: the property stays.
void applyOrWarn(
    const XmlAttributes& attributes, const QString& name, const char* warning, const std::function<void(bool)>& apply)
{
    if (!attributes.has(name))
        return;
    const std::optional<bool> value = attributes.boolean(name);
    TOVI_CHECK(value, warning, return );
    apply(*value);
}

void applyVisible(Item& item, const XmlAttributes& attributes)
{
    applyOrWarn(attributes, kVisible, "Don't know this attribute!", [&item](bool on) { item.setVisible(on); });
}

// The board that menu entries of `parent` go into: a board itself, or a drop-down button's own.
DropDownBoard* boardOf(Item* parent)
{
    if (DropDownBoard* board = itemCast<DropDownBoard>(parent))
        return board;
    if (DropDownButton* button = itemCast<DropDownButton>(parent))
        return button->dropDownBoard();
    return nullptr;
}

// The caption of the drop-down button of the drop-down menu command registered under `key`.
const std::wstring* commandCaptionOf(const std::wstring& key)
{
    ToolDefinition* definition = ToolDefinitionManager::get()->toolDefinitionBy(key);
    if (!definition || definition->type() != DropdownMenuToolDefinition::Type())
        return nullptr;
    const ButtonControl* control = static_cast<DropdownMenuToolDefinition*>(definition)->dropdownButtonControl();
    return control && control->info() ? &control->info()->caption() : nullptr;
}

}  // namespace

Item* ToolbarConfiguration::topItem() const
{
    Item* item = m_itemStack.empty() ? nullptr : m_itemStack.back().get();
    TOVI_CHECK(item, "The item stack is emtpy!");
    return item;
}

void ToolbarConfiguration::parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader)
{
    switch (token) {
    case QXmlStreamReader::StartElement:
        m_itemStack.emplace_back(startElement(reader.name(), XmlAttributes(reader.attributes())));
        break;
    case QXmlStreamReader::EndElement:
        if (!m_itemStack.empty())
            m_itemStack.pop_back();
        break;
    case QXmlStreamReader::EndDocument:
        TOVI_ASSERT(m_itemStack.empty());
        break;
    default:
        break;
    }
}

Item* ToolbarConfiguration::startElement(const QStringRef& name, const XmlAttributes& attributes)
{
    using Build = Item* (ToolbarConfiguration::*)(Item * parent, const XmlAttributes& attributes);
    struct Element {
        QString name;
        Build build;
        const char* failure;  // reported when the element made nothing; null when it reports its own
    };
    static const Element kElements[] = {
        {QStringLiteral("Toolbar"), &ToolbarConfiguration::addToolbar, "Failed to add the toolbar!"},
        {QStringLiteral("Block"), &ToolbarConfiguration::addBlock, "Failed to add the Block!"},
        {QStringLiteral("Button"), &ToolbarConfiguration::addButton, "Failed to add the ButtonEx!"},
        {QStringLiteral("DropdownMenu"), &ToolbarConfiguration::addDropdownMenu, nullptr},
        {QStringLiteral("DropdownMenuEntry"), &ToolbarConfiguration::addDropdownMenuEntry, nullptr},
        {QStringLiteral("NameValuePairs"), &ToolbarConfiguration::addNameValuePairs,
            "Failed to add the NameValuePairs!"},
        {QStringLiteral("NameValuePair"), &ToolbarConfiguration::addNameValuePair, "Failed to add the NameValuePair!"},
        {QStringLiteral("ProgressBar"), &ToolbarConfiguration::addProgressBar, "Failed to add the ProgressBar!"},
        {QStringLiteral("Text"), &ToolbarConfiguration::addText, "Failed to add the Text!"},
        {QStringLiteral("WorkspaceTabBar"), &ToolbarConfiguration::addWorkspaceTabBar,
            "Failed to add the WorkspaceTabBar!"},
        {QStringLiteral("WorkspaceTab"), &ToolbarConfiguration::addWorkspaceTab, "Failed to add the WorkspaceTab!"},
    };
    Item* parent = m_itemStack.empty() ? nullptr : m_itemStack.back().get();
    for (const Element& element : kElements) {
        if (name != element.name)
            continue;
        Item* made = (this->*element.build)(parent, attributes);
        if (!made && element.failure)
            TOVI_WARN(element.failure);
        return made;
    }
    TOVI_WARN("An unknown xml node found!");
    return nullptr;
}

Item* ToolbarConfiguration::addToolbar(Item*, const XmlAttributes&)
{
    return getToolbar();
}

Item* ToolbarConfiguration::addBlock(Item* parent, const XmlAttributes& attributes)
{
    Toolbar* toolbar = itemCast<Toolbar>(parent);
    if (!toolbar)
        TOVI_FAIL(return nullptr);
    Block* block = toolbar->addBlock();
    Block::BlockAppearanceSetting& setting = block->rBlockAppearanceSetting();
    const std::pair<QString, int Block::BlockAppearanceSetting::*> spacings[] = {
        {QStringLiteral("FixedWidth"), &Block::BlockAppearanceSetting::fixedWidth},
        {QStringLiteral("LeftSpacing"), &Block::BlockAppearanceSetting::leftSpacing},
        {QStringLiteral("TopSpacing"), &Block::BlockAppearanceSetting::topSpacing},
        {QStringLiteral("RightSpacing"), &Block::BlockAppearanceSetting::rightSpacing},
        {QStringLiteral("BottomSpacing"), &Block::BlockAppearanceSetting::bottomSpacing},
        {QStringLiteral("SpacingBetweenControls"), &Block::BlockAppearanceSetting::spacingBetweenControls},
        {QStringLiteral("SpacingShrink"), &Block::BlockAppearanceSetting::spacingShrink},
    };
    for (const auto& [name, field] : spacings) {
        if (attributes.has(name))
            setting.*field = attributes.integer(name);
    }
    if (attributes.has(QStringLiteral("Workspace")))
        block->setWorkspace(attributes.wideText(QStringLiteral("Workspace")));
    return block;
}

Item* ToolbarConfiguration::addButton(Item* parent, const XmlAttributes& attributes)
{
    return makeButton(parent, EItemType::PushButton, attributes);
}

Item* ToolbarConfiguration::addDropdownMenu(Item* parent, const XmlAttributes& attributes)
{
    if (attributes.isTrue(QStringLiteral("InlineMenu"))) {
        Item* board = addInlineMenu(parent, attributes);
        TOVI_CHECK(board, "Failed to add the dropdownBoard!");
        return board;
    }
    const EItemType kind
        = attributes.isTrue(QStringLiteral("AsComboBox")) ? EItemType::ComboBoxButton : EItemType::DropDownButton;
    ButtonEx* button = makeButton(parent, kind, attributes);
    TOVI_CHECK(button, "Failed to add the ButtonEx!");
    return button;
}

Item* ToolbarConfiguration::addInlineMenu(Item* parent, const XmlAttributes& attributes)
{
    DropDownBoard* parentBoard = itemCast<DropDownBoard>(parent);
    if (!parentBoard) {
        if (DropDownButton* button = itemCast<DropDownButton>(parent)) {
            parentBoard = button->dropDownBoard();
            TOVI_CHECK(parentBoard, "parent 为空", return nullptr);
        } else if (itemCast<ButtonEx>(parent)) {
            return nullptr;
        } else {
            TOVI_WARN("配置出错，不允许在此处创建内联菜单");
            return nullptr;
        }
    }
    auto owner = plix::makeOwner<DropDownBoard>(parentBoard);
    DropDownBoard* board = owner.get();
    parentBoard->addMenuItem(std::move(owner));
    board->setIsInline(true);

    const std::wstring key = attributes.wideText(kId);
    board->setUserData(plix::Any(key));
    const std::wstring caption = attributes.wideText(kCaption);
    if (!caption.empty())
        board->setCaption(caption);
    if (attributes.isTrue(QStringLiteral("HasCaption")) && !key.empty()) {
        if (const std::wstring* commandCaption = commandCaptionOf(key))
            board->setCaption(*commandCaption);
    }
    return board;
}

Item* ToolbarConfiguration::addDropdownMenuEntry(Item* parent, const XmlAttributes& attributes)
{
    if (attributes.isTrue(QStringLiteral("AsSeparator"))) {
        DropDownBoard* board = boardOf(parent);
        TOVI_CHECK(board, "Failed to get the DropDownBoard!", return nullptr);
        board->addSeparator();
        return nullptr;  // a separator has no children
    }
    const EItemType kind
        = attributes.isTrue(QStringLiteral("WantToMarkTheSelected")) ? EItemType::CheckButton : EItemType::PushButton;
    ButtonEx* button = makeButton(parent, kind, attributes);
    TOVI_CHECK(button, "Failed to add the ButtonEx!");
    return button;
}

ButtonEx* ToolbarConfiguration::makeButton(Item* parent, EItemType kind, const XmlAttributes& attributes)
{
    ButtonEx* button = nullptr;
    if (Block* block = itemCast<Block>(parent)) {
        button = block->addButton(kind);
    } else if (DropDownBoard* board = boardOf(parent)) {
        plix::OwnerPtr<ButtonEx> owner = ButtonEx::make(kind, board);
        button = owner.get();
        if (owner)
            board->addMenuItem(std::move(owner));
    } else {
        TOVI_FAIL();
    }
    if (!button)
        return nullptr;

    applyOrAssert(attributes, QStringLiteral("HasText"), [button](bool on) { button->showText(on); });
    applyOrAssert(attributes, QStringLiteral("HasIcon"), [button](bool on) { button->showIcon(on); });
    if (CheckButton* check = itemCast<CheckButton>(button)) {
        applyOrWarn(attributes, QStringLiteral("SupportMultiSelection"), "Invalid XML attribute value!",
            [check](bool on) { check->setCheckType(on ? CheckButton::Independent : CheckButton::Exclusive); });
        applyOrWarn(attributes, QStringLiteral("CheckState"), "Invalid XML attribute value!",
            [check](bool on) { check->setCheck(on); });
    }
    tellWatcher(attributes, button);
    return button;
}

void ToolbarConfiguration::tellWatcher(const XmlAttributes& attributes, ButtonEx* button) const
{
    if (attributes.has(kId) && m_watcher)
        m_watcher->onAdded(attributes.wideText(kId), button);
}

Item* ToolbarConfiguration::addNameValuePairs(Item* parent, const XmlAttributes&)
{
    Toolbar* toolbar = itemCast<Toolbar>(parent);
    if (!toolbar)
        TOVI_FAIL(return nullptr);
    return toolbar->addNameValuePairs();
}

Item* ToolbarConfiguration::addNameValuePair(Item* parent, const XmlAttributes& attributes)
{
    Block* block = itemCast<Block>(parent);
    if (!block)
        TOVI_FAIL(return nullptr);
    // "ValueHasBorder" reads the other way round: a bordered value is no tag-name row.
    bool tagName = true;
    applyOrWarn(attributes, QStringLiteral("ValueHasBorder"), "Don't know this attribute!",
        [&tagName](bool bordered) { tagName = !bordered; });
    const QString value = attributes.text(QStringLiteral("Value"));
    const std::optional<EItemType> kind = value == QLatin1String("List") ? std::optional(EItemType::List)
        : value == QLatin1String("PushButton")                           ? std::optional(EItemType::PushButton)
                                                                         : std::nullopt;
    TOVI_CHECK(kind, "item为空!", return nullptr);
    Item* item = block->addNameValuePair(
        plix::makeOwner<Info>(attributes.wideText(kCaption), std::wstring(), std::wstring()), *kind, tagName);
    TOVI_CHECK(item, "item为空!", return nullptr);
    if (attributes.has(kId)) {
        if (ButtonEx* button = itemCast<ButtonEx>(item))
            tellWatcher(attributes, button);
        else
            item->setUserData(plix::Any(attributes.wideText(kId)));
    }
    return item;
}

Item* ToolbarConfiguration::addProgressBar(Item* parent, const XmlAttributes& attributes)
{
    Block* block = itemCast<Block>(parent);
    if (!block)
        TOVI_FAIL(return nullptr);
    ProgressBar* bar = block->addProgressBar();
    const QString minimum = QStringLiteral("Minimum");
    const QString maximum = QStringLiteral("Maximum");
    if (attributes.has(minimum) && attributes.has(maximum))
        bar->setRange(attributes.integer(minimum), attributes.integer(maximum));
    if (attributes.has(QStringLiteral("Value")))
        bar->setValue(attributes.integer(QStringLiteral("Value")));
    applyVisible(*bar, attributes);
    return bar;
}

Item* ToolbarConfiguration::addText(Item* parent, const XmlAttributes& attributes)
{
    Block* block = itemCast<Block>(parent);
    if (!block)
        TOVI_FAIL(return nullptr);
    Text* text = block->addText();
    if (attributes.has(QStringLiteral("Text")))
        text->setText(attributes.wideText(QStringLiteral("Text")), false);
    applyOrAssert(attributes, QStringLiteral("Readonly"), [text](bool on) { text->setReadonly(on); });
    return text;
}

Item* ToolbarConfiguration::addWorkspaceTabBar(Item*, const XmlAttributes& attributes)
{
    return getWorkspaceTabBar(attributes.raw());
}

Item* ToolbarConfiguration::addWorkspaceTab(Item* parent, const XmlAttributes& attributes)
{
    WorkspaceTabBar* bar = itemCast<WorkspaceTabBar>(parent);
    if (!bar)
        TOVI_FAIL(return nullptr);
    WorkspaceTab* tab = bar->addWorkspaceTab();
    if (attributes.has(QStringLiteral("Key")))
        tab->setWorkspaceKey(attributes.wideText(QStringLiteral("Key")));
    if (attributes.has(kCaption))
        tab->setCaption(attributes.wideText(kCaption));
    applyOrAssert(attributes, QStringLiteral("AsCurrent"), [bar, tab](bool current) {
        if (current)
            bar->setCurrentIndex(tab->index(), false);
    });
    applyVisible(*tab, attributes);
    return tab;
}

MajorToolbarConfiguration::MajorToolbarConfiguration(
    const IToolbarWatcher* watcher, const plix::UniqueString* toolbarKey)
    : ToolbarConfiguration(watcher), m_toolbarKey(toolbarKey)
{
}

MajorToolbarConfiguration::~MajorToolbarConfiguration() = default;

plix::OwnerPtr<Toolbar> MajorToolbarConfiguration::read(const std::wstring& fileName, bool relative)
{
    Configuration::read(fileName, relative);
    return std::move(m_toolbar);
}

Toolbar* MajorToolbarConfiguration::getToolbar()
{
    if (m_toolbar)
        TOVI_FAIL(return nullptr);
    m_toolbar = plix::makeOwner<Toolbar>(m_toolbarKey);
    return m_toolbar.get();
}

WorkspaceTabBar* MajorToolbarConfiguration::getWorkspaceTabBar(const QXmlStreamAttributes&)
{
    Toolbar* toolbar = itemCast<Toolbar>(topItem());
    if (!toolbar)
        TOVI_FAIL(return nullptr);
    return toolbar->addWorkspaceTabBar();
}

bool MinorToolbarConfiguration::read(const std::wstring& path)
{
    return Configuration::read(path, false);
}

WorkspaceTabBar* MinorToolbarConfiguration::getWorkspaceTabBar(const QXmlStreamAttributes&)
{
    Toolbar* toolbar = itemCast<Toolbar>(topItem());
    if (toolbar) {
        for (const plix::OwnerPtr<Item>& item : toolbar->contents()) {
            if (item->type() == EItemType::WorkspaceTabBar)
                return static_cast<WorkspaceTabBar*>(item.get());
        }
    }
    TOVI_FAIL(return nullptr);
}

}  // namespace tovi
