#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class Info;
class QtNameValuePair;
class Text;

/// One row of a property grid: a read-only name `Text` made from the row's `Info`, and one
/// value item whose class follows from the kind given when the row is made. A row stands in a
/// grid, in a grid's block or alone in a toolbar `Block`; there its view is a `QtNameValuePair`.
class TOVI_EXPORT NameValuePair : public ItemWith<QtNameValuePair, Item> {
public:
    static constexpr EItemType Type = EItemType::NameValuePair;

    /// `name` is taken and must not be empty. A kind the row cannot make leaves it without value.
    NameValuePair(Item* parent, plix::OwnerPtr<Info>& name, EItemType valueKind, bool isTagNameType);
    ~NameValuePair() override;

    Text* name() const { return m_name.get(); }
    /// The value item, or null when its kind was not supported.
    Item* value() const { return m_value.get(); }
    bool isTagNameType() const { return m_isTagNameType; }

protected:
    void onDisconnectFromMyQtItem() override;

private:
    void makeName(bool isTagNameType);
    void makeValue(EItemType kind);

    plix::OwnerPtr<Info> m_nameInfo;
    plix::OwnerPtr<Text> m_name;
    plix::OwnerPtr<Item> m_value;
    bool m_isTagNameType;
};

}  // namespace tovi
