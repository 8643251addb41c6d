/*
 * Builds the buttons of a `CheckGroup` once, in the constructor, and keeps buttons and group in
 * step from then on. `m_buttons` holds them in the order they were made, and a button's place
 * there is the index used towards the group. A click or toggle arrives in `onGroupBoxItemClicked`,
 * which writes the group's state first and then tells the dispatcher. The other way,
 * `refreshCheckStates` copies the group's states onto the buttons with their signals blocked, so
 * that nothing is reported back.
 */
#include <tovi/Base/Items/Qt/QtCheckGroup.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtButton/QtCheckButton.h>
#include <tovi/Base/Items/Qt/ViewVisibility.h>
#include <tovi/Base/Items/Toolbar.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace tovi {

namespace {

/// The look of one icon button of a button list.
plix::OwnerPtr<ButtonAppearanceSetting> buttonListLook()
{
    // The colours are read from the codes at the time of the call and stored in the look, so a
    // look made earlier does not change by itself. The caller owns the result.
    auto look = plix::makeOwner<ButtonAppearanceSetting>();
    look->setIconSize(EIconSize::Size24);
    look->setArrowSize(EIconSize::Size16);
    look->setPadding(Region {2, 2, 2, 2});
    look->setBorderWidth(true);
    look->setFontSize(12);
    look->setSpacing(0);
    look->setBorderRadius(2);
    // One fill, one border colour and one text colour serve hovered, pressed and selected alike,
    // so a selected button does not change under the mouse.
    const Color hovered = Color::fromCode(ColorCode::B02);
    const Color hoveredBorder = Color::fromCode(ColorCode::B01);
    const Color text = Color::fromCode(ColorCode::Text01);
    look->setBackgroundColor(Color::fromCode(ColorCode::Input01));
    look->setHoverColor(hovered);
    look->setPressedColor(hovered);
    look->setSelectedColor(hovered);
    look->setDisabledColor(Color::fromCode(ColorCode::Input01, true));
    look->setBorderColor(Color::fromCode(ColorCode::PanelM));
    look->setHoveredBorderColor(hoveredBorder);
    look->setPressedBorderColor(hoveredBorder);
    look->setSelectedBorderColor(hoveredBorder);
    look->setDisabledBorderColor(Color::fromCode(ColorCode::PanelM, true));
    look->setTextColor(text);
    look->setHoveredTextColor(text);
    look->setPressedTextColor(text);
    look->setSelectedTextColor(text);
    look->setDisabledTextColor(Color::fromCode(ColorCode::Text01, true));
    return look;
}

/// Shows `checked` on `button` without a report. Radio buttons let go of their mark only
/// while they are not exclusive among themselves.
void showChecked(QAbstractButton& button, bool checked)
{
    const QSignalBlocker blocker(&button);
    const bool autoExclusive = button.autoExclusive();
    button.setAutoExclusive(false);
    button.setChecked(checked);
    // Puts back what this kind of button had before: by Qt's defaults true for a radio button,
    // false for a check box.
    button.setAutoExclusive(autoExclusive);
}

/// The theme's pictures of a box or radio button in each state: the platform's own indicator
/// keeps a white face in the dark theme.
QString indicatorSheet(const QString& widget, const std::wstring& folder)
{
    // Joins folder and state, so `:/images/Radio/CheckStatus/` and `Checked` give the path of the
    // checked radio picture.
    const auto picture = [&folder](const wchar_t* state, EIconStatus status) {
        const Info face(L"", L"", folder + state);
        return QString::fromStdWString(face.icon().get(EIconSize::Size16, status, true));
    };
    // `%1` stands in six places and is filled in all of them by the one `arg` call. A checked
    // button has no hover rule and keeps its normal checked picture under the mouse.
    return QStringLiteral("%1::indicator{width:16px;height:16px;}"
                          "%1::indicator:unchecked{image:url(%2);}"
                          "%1::indicator:unchecked:hover{image:url(%3);}"
                          "%1::indicator:unchecked:disabled{image:url(%4);}"
                          "%1::indicator:checked{image:url(%5);}"
                          "%1::indicator:checked:disabled{image:url(%6);}")
        .arg(widget, picture(L"UnChecked", EIconStatus::Normal), picture(L"UnChecked", EIconStatus::Hovered),
            picture(L"UnChecked", EIconStatus::Disabled), picture(L"Checked", EIconStatus::Normal),
            picture(L"Checked", EIconStatus::Disabled));
}

}  // namespace

QtCheckGroup::QtCheckGroup(CheckGroup* item)
    : QtItemWith<QGroupBox, CheckGroup>("tovi::QtCheckGroup::QtCheckGroup", item)
{
    // `item` must not be null: it is used from here on without a test.
    item->setQtItem(this);
    BuildCheckGroup();
    SetStyle();
    setEnabled(item->enabled());
    // A group hidden before its view exists starts hidden.
    if (!item->visible())
        followItemVisibility(*this, false);
}

// Meant to run once: it appends to `m_buttons` and sets the layout, which Qt accepts only for a
// widget that has none yet.
void QtCheckGroup::BuildCheckGroup()
{
    CheckGroup* group = item();
    QBoxLayout* layout = group->GetDirection() == ECheckGroupDirection::Horizontal
        ? static_cast<QBoxLayout*>(new QHBoxLayout)
        : static_cast<QBoxLayout*>(new QVBoxLayout);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    const bool exclusive = group->IsExclusive();
    const auto& entries = group->GetItemInfos();
    for (int index = 0; index < int(entries.size()); ++index) {
        // A null entry still gives a check box or radio button, with an empty caption; in a button
        // list it gives no button at all.
        const QString caption = entries[index] ? QString::fromStdWString(entries[index]->caption()) : QString();
        QAbstractButton* button = nullptr;
        switch (int(group->GetCheckGroupStyle())) {
        case 0:
            button = new QCheckBox(caption, this);
            break;
        case 1:
            button = new QRadioButton(caption, this);
            break;
        case 2:
            if (entries[index])
                button = GenerateButtonListItem(*entries[index]);
            break;
        default:
            TOVI_WARN("Not known checkGroup type");
            // The style is the same for all entries, so this is reached at the first one, before
            // any button exists. The layout has no owner yet and would leak.
            delete layout;
            return;
        }
        // Reached with null when a button list has a null entry or `GenerateButtonListItem` could
        // not make its button; the other entries are still built.
        if (!button)
            continue;
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(16);
        // An exclusive group starts from its selected index, an open one from its states.
        button->setChecked(exclusive ? index == group->GetSelectedIndex() : group->GetCheckStatus(index));
        // The starting state was set above, before the connections below, so it is not reported as
        // a user's choice.
        setChildQtObjectName(button, index);
        // `clicked` comes from a click and not from `setChecked`, so an exclusive group also hears
        // a click on the button already marked. `toggled` follows each change of state, from code
        // as well, which is why `showChecked` blocks the signals.
        if (exclusive)
            connect(button, &QAbstractButton::clicked, this, &QtCheckGroup::onGroupBoxItemClicked);
        else
            connect(button, &QAbstractButton::toggled, this, &QtCheckGroup::onGroupBoxItemClicked);
        layout->addWidget(button, 1);
        m_buttons.push_back(button);
    }
    layout->addStretch();
    setLayout(layout);
    // Holds until `applyStyle` sets the full sheet, which replaces this one as a whole.
    QGroupBox::setStyleSheet(QStringLiteral("border:none;"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

QAbstractButton* QtCheckGroup::GenerateButtonListItem(const Info& entry)
{
    CheckGroup* group = item();
    const Item* root = group->root();
    // A button list works only in a group whose root is a `Toolbar` with a button part in its
    // appearance setting. Otherwise the result is null and the entry is passed over.
    TOVI_CHECK(itemCast<Toolbar>(root), "pToolbar is nullptr", return nullptr);
    const auto& appearance = root->appearanceSetting();
    const ButtonAppearanceSetting* setting
        = appearance ? static_cast<const AppearanceSetting&>(*appearance).buttonAppearanceSetting() : nullptr;
    TOVI_CHECK(setting, "pAppearance is nullptr", return nullptr);

    auto button = plix::makeOwner<CheckButton>(group);
    button->setHasIndicator(false);
    button->assignCustomizeAppearanceSetting(buttonListLook());
    // The caption is emptied on a separate `Info`, so the button shows no text while the group's
    // entry keeps its own.
    Info face(&entry);
    face.setCaption(L"");
    button->assignInfo(face);
    // The group takes the item before the view is made, and the view is built on the pointer read
    // back from the group, which is the one that keeps the item alive.
    group->AddButtonItem(button);
    TOVI_CHECK(
        !group->GetButtonItems().empty() && group->GetButtonItems().back(), "pRawBtn is nullptr", return nullptr);
    // The toolbar's button setting serves as the view's base look, while the item carries the
    // list's look as its customised one.
    return new QtCheckButton(group->GetButtonItems().back().get(), this, setting, QtButtonEx::Horizontal);
}

void QtCheckGroup::onGroupBoxItemClicked(bool checked)
{
    auto* sender = qobject_cast<QAbstractButton*>(this->sender());
    CheckGroup* group = item();
    if (!sender || !group)
        return;
    const auto found = std::find(m_buttons.rbegin(), m_buttons.rend(), sender);
    // The distance to the reverse end counts from the front, starting at 1. With three buttons and
    // the second as sender it is 2, which gives index 1; a sender that is not in the list gives
    // -1.
    const int index = found == m_buttons.rend() ? -1 : int(std::distance(found, m_buttons.rend())) - 1;
    // In an open group the toggled button already shows its new state, so there is only the group
    // to update and the dispatcher to tell.
    if (!group->IsExclusive()) {
        group->SetCheckStatus(index, checked, false);
        if (ItemEventDispatcher* dispatcher = group->eventDispatcher())
            dispatcher->onCheckStatusChanged(group, index, checked);
        return;
    }
    // The marks are set by hand because check boxes do not exclude one another. It also restores
    // the mark of a check box that was clicked while marked and has just turned itself off: a
    // click on index 1 of three leaves false, true, false.
    for (int position = 0; position < int(m_buttons.size()); ++position)
        showChecked(*m_buttons[position], position == index);
    group->SetSelectedIndex(index, false);
    if (ItemEventDispatcher* dispatcher = group->eventDispatcher())
        dispatcher->onCheckStatusChanged(group, index, true);
}

void QtCheckGroup::refreshCheckStates()
{
    CheckGroup* group = item();
    if (!group)
        return;
    for (int index = 0; index < int(m_buttons.size()); ++index)
        showChecked(*m_buttons[index],
            group->IsExclusive() ? index == group->GetSelectedIndex() : group->GetCheckStatus(index));
}

void QtCheckGroup::refresh(QtItem::EWhatDirty whatDirty)
{
    CheckGroup* group = item();
    if (!group)
        return;
    switch (whatDirty) {
    case QtItem::eAbility:
        setEnabled(group->enabled());
        break;
    case QtItem::eSelection:
        refreshCheckStates();
        break;
    case QtItem::eAppearanceSetting:
        // The icon buttons take their colours from the looks of their items and the other kinds
        // from the group's sheet, so a restyle has to renew both.
        renewButtonListLooks();
        SetStyle();
        break;
    default:
        break;
    }
}

// Check boxes and radio buttons fail the cast to `QtButtonEx` and are passed over. Each icon
// button gets a look of its own, since the item takes it over.
void QtCheckGroup::renewButtonListLooks()
{
    // The look of a button list is made of the current theme's colours: a new theme needs a new look.
    for (QAbstractButton* button : m_buttons)
        if (auto* view = dynamic_cast<QtButtonEx*>(button); view && view->item())
            view->item()->assignCustomizeAppearanceSetting(buttonListLook());
}

void QtCheckGroup::SetStyle()
{
    // The sheet is set when `m_look` runs the callback, which it may do here or at one of the
    // events that `event` passes to it.
    m_look.request(*this, [this] { applyStyle(); });
}

bool QtCheckGroup::event(QEvent* event)
{
    m_look.onEvent(*this, event, [this] { applyStyle(); });
    return QGroupBox::event(event);
}

void QtCheckGroup::applyStyle()
{
    // `arg` applies to the first literal alone; the indicator sheets are added afterwards with
    // their own values already filled in.
    const QString sheet = QStringLiteral("QGroupBox{border:none;} QCheckBox,QRadioButton{color:%1;}")
                              .arg(QString::fromStdString(Color::fromCode(ColorCode::Text01).hex(true)))
        + indicatorSheet(QStringLiteral("QCheckBox"), L":/images/CheckBox/CheckStatus/")
        + indicatorSheet(QStringLiteral("QRadioButton"), L":/images/Radio/CheckStatus/");
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

}  // namespace tovi
