#pragma once

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/Items/EItemType.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

class QXmlStreamAttributes;

namespace plix {
class UniqueString;
}

namespace tovi {

class ButtonEx;
class IToolbarWatcher;
class Item;
class Toolbar;
class WorkspaceTabBar;
class XmlAttributes;

/// Reads a toolbar file into an item tree and tells the watcher of every button that names a
/// command. The vocabulary, in short (the full one is in the configuration guide):
///
///     <Toolbar>
///       <Block Workspace="Model" LeftSpacing="4">
///         <Button ID="Save" HasText="False"/>
///         <DropdownMenu ID="Open">
///           <DropdownMenuEntry ID="OpenRecent"/>
///           <DropdownMenuEntry AsSeparator="True"/>
///           <DropdownMenu InlineMenu="True" Caption="Views">
///             <DropdownMenuEntry ID="Grid" WantToMarkTheSelected="True" CheckState="True"/>
///           </DropdownMenu>
///         </DropdownMenu>
///         <ProgressBar Minimum="0" Maximum="100" Value="40"/>
///         <Text Text="Ready" Readonly="True"/>
///       </Block>
///     </Toolbar>
///
/// Every element stands for exactly one entry of the reader's stack, an empty one when it made
/// nothing, so an element that fails (reported once, with why) takes its children with it and
/// leaves its siblings alone. Whatever was built before a syntax error stays.
class TOVI_EXPORT ToolbarConfiguration : public Configuration {
public:
    /// The item of the innermost open element; null, with the warning "The item stack is emtpy!",
    /// when there is none or that element made nothing.
    Item* topItem() const;

protected:
    explicit ToolbarConfiguration(const IToolbarWatcher* watcher) : m_watcher(watcher) { }
    ~ToolbarConfiguration() = default;

    void parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader) override;

    /// The toolbar that a "Toolbar" element stands for, or null.
    virtual Toolbar* getToolbar() = 0;
    /// The tab bar that a "WorkspaceTabBar" element stands for, or null.
    virtual WorkspaceTabBar* getWorkspaceTabBar(const QXmlStreamAttributes& attributes) = 0;

    /// Null, for an element that makes nothing because of `why`, which its failure warning names.
    std::nullptr_t refuse(const QString& why);
    /// Null, for an element that makes nothing because it stands elsewhere than `where` (such as
    /// "a Block"); its failure warning names both places.
    std::nullptr_t misplaced(const char* where);

private:
    /// An open element: the item it made (none when it failed) and its name.
    struct Entry {
        plix::WeakPtr<Item> item;
        QString name;
    };
    /// A button that names a command, and the command's key.
    struct Named {
        std::wstring key;
        plix::WeakPtr<ButtonEx> button;
    };

    Item* startElement(const QStringRef& name, const XmlAttributes& attributes);
    /// The failure warning `text` of the element at hand, with the reason it failed when known.
    QString failure(const char* text) const;
    Item* addToolbar(Item* parent, const XmlAttributes& attributes);
    Item* addBlock(Item* parent, const XmlAttributes& attributes);
    Item* addButton(Item* parent, const XmlAttributes& attributes);
    Item* addDropdownMenu(Item* parent, const XmlAttributes& attributes);
    Item* addInlineMenu(Item* parent, const XmlAttributes& attributes);
    Item* addDropdownMenuEntry(Item* parent, const XmlAttributes& attributes);
    Item* addNameValuePairs(Item* parent, const XmlAttributes& attributes);
    Item* addNameValuePair(Item* parent, const XmlAttributes& attributes);
    Item* addProgressBar(Item* parent, const XmlAttributes& attributes);
    Item* addText(Item* parent, const XmlAttributes& attributes);
    Item* addWorkspaceTabBar(Item* parent, const XmlAttributes& attributes);
    Item* addWorkspaceTab(Item* parent, const XmlAttributes& attributes);
    ButtonEx* makeButton(Item* parent, EItemType kind, const XmlAttributes& attributes);
    /// Keeps the command that `button` names, if any, for `tellWatcher`.
    void noteCommand(const XmlAttributes& attributes, ButtonEx* button);
    /// Tells the watcher of the button just made once its entry is on the stack, so that the
    /// watcher may take the button away again: its entry then turns empty.
    void tellWatcher();

    const IToolbarWatcher* m_watcher;
    std::vector<Entry> m_itemStack;  // one entry per open element
    QString m_element;  // the name of the element being started
    QString m_refusal;  // why it made nothing, when it says
    Named m_named;  // the button of the element being started, until the watcher is told
};

/// Reads a component's own toolbar file and makes its toolbar.
class TOVI_EXPORT MajorToolbarConfiguration final : public ToolbarConfiguration {
public:
    /// The toolbar made gets `toolbarKey` as its unique key.
    MajorToolbarConfiguration(const IToolbarWatcher* watcher, const plix::UniqueString* toolbarKey);
    ~MajorToolbarConfiguration();

    /// Hands over whatever toolbar was built, also from a file with errors; empty when the file
    /// had no "Toolbar" element.
    plix::OwnerPtr<Toolbar> read(const std::wstring& fileName, bool relative);

protected:
    Toolbar* getToolbar() override;
    WorkspaceTabBar* getWorkspaceTabBar(const QXmlStreamAttributes& attributes) override;

private:
    const plix::UniqueString* m_toolbarKey;
    plix::OwnerPtr<Toolbar> m_toolbar;
};

/// Reads an add-in toolbar file of the host into an existing toolbar: its blocks are added, and its
/// workspace tabs go to the tab bar the toolbar already has.
class TOVI_EXPORT MinorToolbarConfiguration final : public ToolbarConfiguration {
public:
    MinorToolbarConfiguration(const IToolbarWatcher* watcher, Toolbar* toolbar)
        : ToolbarConfiguration(watcher), m_toolbar(toolbar)
    {
    }

    /// Reads the file at `path`, a full path.
    bool read(const std::wstring& path);

protected:
    Toolbar* getToolbar() override { return m_toolbar; }
    WorkspaceTabBar* getWorkspaceTabBar(const QXmlStreamAttributes& attributes) override;

private:
    Toolbar* m_toolbar;
};

}  // namespace tovi
