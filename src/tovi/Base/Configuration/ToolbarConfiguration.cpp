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
#include <utility>

namespace tovi {

namespace {

const QString kId = QStringLiteral("ID");
const QString kCaption = QStringLiteral("Caption");
const QString kVisible = QStringLiteral("Visible");

// Where elements may stand.
const char* const kInToolbar = "a Toolbar";
const char* const kInBlock = "a Block";
const char* const kInBlockOrMenu = "a Block, a DropdownMenu or an inline menu";
const char* const kInMenu = "a DropdownMenu or an inline menu";
const char* const kInTabBar = "a WorkspaceTabBar";

// The warning for the boolean attributes whose other texts leave the property as it was.
const char* const kInvalidValue = "Invalid XML attribute value!";

// A boolean attribute whose other texts are reported with `warning` and the text: the property stays.
void applyOrWarn(
    const XmlAttributes& attributes, const QString& name, const char* warning, const std::function<void(bool)>& apply)
{
    if (!attributes.has(name))
        return;
    const std::optional<bool> value = attributes.boolean(name);
    TOVI_CHECK(value,
        QStringLiteral("%1 %2=\"%3\" is neither True nor False").arg(warning, name, attributes.text(name)), return );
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
    Item* item = m_itemStack.empty() ? nullptr : m_itemStack.back().item.get();
    TOVI_CHECK(item, "The item stack is emtpy!");
    return item;
}

std::nullptr_t ToolbarConfiguration::refuse(const QString& why)
{
    m_refusal = why;
    return nullptr;
}

std::nullptr_t ToolbarConfiguration::misplaced(const char* where)
{
    QString parent = QStringLiteral("the top of the file");
    if (!m_itemStack.empty()) {
        const Entry& top = m_itemStack.back();
        const Item* item = top.item.get();
        parent = top.name;
        if (!item)
            parent += QStringLiteral(", which made nothing");
        else if (item->type() == EItemType::ComboBoxButton)
            parent += QStringLiteral(", a combo box");
    }
    return refuse(QStringLiteral("%1 stands in %2; this one stands in %3.").arg(m_element, where, parent));
}

QString ToolbarConfiguration::failure(const char* text) const
{
    return m_refusal.isEmpty() ? QString::fromUtf8(text) : QStringLiteral("%1 %2").arg(text, m_refusal);
}

void ToolbarConfiguration::parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader)
{
    switch (token) {
    case QXmlStreamReader::StartElement: {
        Item* made = startElement(reader.name(), XmlAttributes(reader.attributes()));
        m_itemStack.push_back({plix::WeakPtr<Item>(made), reader.name().toString()});
        tellWatcher();
        break;
    }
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
    Item* parent = m_itemStack.empty() ? nullptr : m_itemStack.back().item.get();
    m_element = name.toString();
    m_refusal.clear();
    for (const Element& element : kElements) {
        if (name != element.name)
            continue;
        Item* made = (this->*element.build)(parent, attributes);
        if (!made && element.failure)
            TOVI_WARN(failure(element.failure));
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
        return misplaced(kInToolbar);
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
        TOVI_CHECK(board, failure("Failed to add the dropdownBoard!"));
        return board;
    }
    const EItemType kind
        = attributes.isTrue(QStringLiteral("AsComboBox")) ? EItemType::ComboBoxButton : EItemType::DropDownButton;
    ButtonEx* button = makeButton(parent, kind, attributes);
    TOVI_CHECK(button, failure("Failed to add the ButtonEx!"));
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
            return misplaced(kInMenu);
        } else {
            TOVI_WARN("配置出错，不允许在此处创建内联菜单");
            return misplaced(kInMenu);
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
        if (!board) {
            misplaced(kInMenu);
            TOVI_WARN(failure("Failed to get the DropDownBoard!"));
            return nullptr;
        }
        board->addSeparator();
        return nullptr;  // a separator has no children
    }
    const EItemType kind
        = attributes.isTrue(QStringLiteral("WantToMarkTheSelected")) ? EItemType::CheckButton : EItemType::PushButton;
    ButtonEx* button = makeButton(parent, kind, attributes);
    TOVI_CHECK(button, failure("Failed to add the ButtonEx!"));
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
        return misplaced(kInBlockOrMenu);
    }
    if (!button)
        return nullptr;

    applyOrWarn(attributes, QStringLiteral("HasText"), kInvalidValue, [button](bool on) { button->showText(on); });
    applyOrWarn(attributes, QStringLiteral("HasIcon"), kInvalidValue, [button](bool on) { button->showIcon(on); });
    if (CheckButton* check = itemCast<CheckButton>(button)) {
        applyOrWarn(attributes, QStringLiteral("SupportMultiSelection"), kInvalidValue,
            [check](bool on) { check->setCheckType(on ? CheckButton::Independent : CheckButton::Exclusive); });
        applyOrWarn(attributes, QStringLiteral("CheckState"), kInvalidValue, [check](bool on) { check->setCheck(on); });
    }
    noteCommand(attributes, button);
    return button;
}

void ToolbarConfiguration::noteCommand(const XmlAttributes& attributes, ButtonEx* button)
{
    if (attributes.has(kId) && m_watcher)
        m_named = {attributes.wideText(kId), button};
}

void ToolbarConfiguration::tellWatcher()
{
    const Named named = std::exchange(m_named, {});
    if (ButtonEx* button = named.button.get())
        m_watcher->onAdded(named.key, button);
}

Item* ToolbarConfiguration::addNameValuePairs(Item* parent, const XmlAttributes&)
{
    Toolbar* toolbar = itemCast<Toolbar>(parent);
    if (!toolbar)
        return misplaced(kInToolbar);
    return toolbar->addNameValuePairs();
}

Item* ToolbarConfiguration::addNameValuePair(Item* parent, const XmlAttributes& attributes)
{
    Block* block = itemCast<Block>(parent);
    if (!block)
        return misplaced(kInBlock);
    // "ValueHasBorder" reads the other way round: a bordered value is no tag-name row.
    bool tagName = true;
    applyOrWarn(attributes, QStringLiteral("ValueHasBorder"), "Don't know this attribute!",
        [&tagName](bool bordered) { tagName = !bordered; });
    const QString value = attributes.text(QStringLiteral("Value"));
    const std::optional<EItemType> kind = value == QLatin1String("List") ? std::optional(EItemType::List)
        : value == QLatin1String("PushButton")                           ? std::optional(EItemType::PushButton)
                                                                         : std::nullopt;
    if (!kind) {
        TOVI_WARN("item为空!");
        return refuse(QStringLiteral("Value=\"%1\" is neither List nor PushButton.").arg(value));
    }
    Item* item = block->addNameValuePair(
        plix::makeOwner<Info>(attributes.wideText(kCaption), std::wstring(), std::wstring()), *kind, tagName);
    TOVI_CHECK(item, "item为空!", return nullptr);
    if (attributes.has(kId)) {
        if (ButtonEx* button = itemCast<ButtonEx>(item))
            noteCommand(attributes, button);
        else
            item->setUserData(plix::Any(attributes.wideText(kId)));
    }
    return item;
}

Item* ToolbarConfiguration::addProgressBar(Item* parent, const XmlAttributes& attributes)
{
    Block* block = itemCast<Block>(parent);
    if (!block)
        return misplaced(kInBlock);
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
        return misplaced(kInBlock);
    Text* text = block->addText();
    if (attributes.has(QStringLiteral("Text")))
        text->setText(attributes.wideText(QStringLiteral("Text")), false);
    applyOrWarn(attributes, QStringLiteral("Readonly"), kInvalidValue, [text](bool on) { text->setReadonly(on); });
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
        return misplaced(kInTabBar);
    WorkspaceTab* tab = bar->addWorkspaceTab();
    if (attributes.has(QStringLiteral("Key")))
        tab->setWorkspaceKey(attributes.wideText(QStringLiteral("Key")));
    if (attributes.has(kCaption))
        tab->setCaption(attributes.wideText(kCaption));
    applyOrWarn(attributes, QStringLiteral("AsCurrent"), kInvalidValue, [bar, tab](bool current) {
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
        return refuse(QStringLiteral("A toolbar file holds one Toolbar."));
    m_toolbar = plix::makeOwner<Toolbar>(m_toolbarKey);
    return m_toolbar.get();
}

WorkspaceTabBar* MajorToolbarConfiguration::getWorkspaceTabBar(const QXmlStreamAttributes&)
{
    Toolbar* toolbar = itemCast<Toolbar>(topItem());
    if (!toolbar)
        return misplaced(kInToolbar);
    return toolbar->addWorkspaceTabBar();
}

bool MinorToolbarConfiguration::read(const std::wstring& path)
{
    return Configuration::read(path, false);
}

WorkspaceTabBar* MinorToolbarConfiguration::getWorkspaceTabBar(const QXmlStreamAttributes&)
{
    Toolbar* toolbar = itemCast<Toolbar>(topItem());
    if (!toolbar)
        return misplaced(kInToolbar);
    for (const plix::OwnerPtr<Item>& item : toolbar->contents()) {
        if (item->type() == EItemType::WorkspaceTabBar)
            return static_cast<WorkspaceTabBar*>(item.get());
    }
    return refuse(QStringLiteral("The toolbar has no workspace tab bar for its tabs."));
}

}  // namespace tovi
