/*
 * Keeps a `QCheckBox` and its `Check` item in step in both directions. Towards the view, `refresh`
 * copies the one part that is dirty, and `setCheckStatus` shows a state with the signals blocked,
 * so that it does not come back as a click. Towards the item, `stateChanged` lands in
 * `onCheckStateChanged`, which stores the state and then tells the dispatcher. The style sheet is
 * built in `applyStyle`, which runs through `m_look` alone: `setStyle` asks for it and `event`
 * offers it the events of the box.
 */
#include <tovi/Base/Items/Qt/QtCheck.h>

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/ViewVisibility.h>

#include <QSignalBlocker>

namespace tovi {

namespace {

const wchar_t* const kIconPrefix = L":images/CheckBox/";

QString iconPath(const wchar_t* state, EIconStatus status)
{
    // The state is appended to the prefix: `CheckStatus/Checked` becomes
    // `:images/CheckBox/CheckStatus/Checked`, from which the icon picks the picture for the size
    // and status.
    const Info info(L"", L"", std::wstring(kIconPrefix) + state);
    return QString::fromStdWString(info.icon().get(EIconSize::Size16, status, true));
}

}  // namespace

QtCheck::QtCheck(Check* item) : QtItemWith<QCheckBox, Check>("tovi::QtCheck::QtCheck", item)
{
    TOVI_CHECK(item, "check为空!", return );
    item->setQtItem(this);
    if (item->qtItem() != this) {
        // The check has a view already: this one lets go and drives nothing.
        TOVI_WARN("pItem is nullptr");
        disconnectFromItem();
        return;
    }
    // Connected before the first state is shown, yet that state is not reported, as
    // `setCheckStatus` blocks the signals.
    connect(this, &QCheckBox::stateChanged, this, &QtCheck::onCheckStateChanged, Qt::UniqueConnection);
    QtCheck::refresh(QtItem::eInfo);
    setCheckStatus(item->checkState());
    setFocusPolicy(Qt::NoFocus);
    QtCheck::refresh(QtItem::eAppearanceSetting);
    QtCheck::refresh(QtItem::eAbility);
    // An item hidden before its view exists starts hidden.
    if (!item->visible())
        QtCheck::refresh(QtItem::eVisibility);
}

void QtCheck::setCheckStatus(int state)
{
    // Lasts until the end of the method, so `onCheckStateChanged` does not run for a state that
    // comes from the item. `state` carries the numbers of `Qt::CheckState`: 0 unchecked, 1
    // partial, 2 checked.
    const QSignalBlocker blocker(this);
    setCheckState(Qt::CheckState(state));
}

void QtCheck::onCheckStateChanged(int state)
{
    Check* check = item();
    if (!check)
        return;
    // Stored before the dispatcher is told, so that a handler asking the item finds the new state.
    // A partial state is reported as checked, since 1 differs from `Qt::Unchecked`.
    check->setCheckState(CheckStatus(state), false);
    if (ItemEventDispatcher* dispatcher = check->eventDispatcher())
        dispatcher->onCheckStatusChanged(check, state != Qt::Unchecked);
}

void QtCheck::refresh(QtItem::EWhatDirty whatDirty)
{
    Check* check = item();
    TOVI_CHECK(check, "pItem is nullptr", return );
    switch (whatDirty) {
    case QtItem::eInfo: {
        const Info* info = check->info();
        const QString caption = info ? QString::fromStdWString(info->caption()) : QString();
        if (caption != text())
            setText(caption);
        break;
    }
    case QtItem::eVisibility:
        followItemVisibility(*this, check->visible());
        break;
    case QtItem::eAbility:
        setEnabled(check->enabled());
        break;
    case QtItem::eAppearanceSetting:
        setStyle();
        break;
    default:
        break;
    }
}

void QtCheck::setStyle()
{
    m_look.request(*this, [this] { applyStyle(); });
}

bool QtCheck::event(QEvent* event)
{
    // Comes before the base class, so that a look applied here is in place when the box handles
    // the event.
    m_look.onEvent(*this, event, [this] { applyStyle(); });
    return QCheckBox::event(event);
}

void QtCheck::applyStyle()
{
    // All eight values go into one `arg` call, which fills its markers in a single pass: a percent
    // sign inside a path is not taken for a marker. The disabled rule for an unchecked box stands
    // after the hover rule and wins where both match.
    const QString checked = iconPath(L"CheckStatus/Checked", EIconStatus::Normal);
    const QString unchecked = iconPath(L"CheckStatus/UnChecked", EIconStatus::Normal);
    const QString uncheckedHovered = iconPath(L"CheckStatus/UnChecked", EIconStatus::Hovered);
    const QString checkedDisabled = iconPath(L"CheckStatus/Checked", EIconStatus::Disabled);
    const QString uncheckedDisabled = iconPath(L"CheckStatus/UnChecked", EIconStatus::Disabled);
    const QString partial = iconPath(L"CheckStatus/Partial", EIconStatus::Normal);
    const QString caption = QString::fromStdString(Color::fromCode(ColorCode::Text01).hex(true));
    const QString accent = QString::fromStdString(Color::fromCode(ColorCode::B01).hex(true));
    // The frame is always there, clear until the box has the keyboard, so that the box does not
    // shift when it takes the keyboard.
    const QString sheet
        = QStringLiteral("QCheckBox{color:%7;border:1px solid transparent;border-radius:2px;}"
                         "QCheckBox:focus{border-color:%8;}"
                         "QCheckBox::indicator{width:16px; height:16px;}"
                         "QCheckBox::indicator:checked{ border-image : url(%1)}"
                         "QCheckBox::indicator:unchecked{ border-image : url(%2)}"
                         "QCheckBox::indicator:unchecked:hover{ border-image : url(%3)}"
                         "QCheckBox::indicator:checked:disabled{ border-image : url(%4)}"
                         "QCheckBox::indicator:unchecked:disabled{ border-image : url(%5)}"
                         "QCheckBox::indicator:indeterminate{ border-image : url(%6)}")
              .arg(checked, unchecked, uncheckedHovered, checkedDisabled, uncheckedDisabled, partial, caption, accent);
    // Setting a sheet makes Qt style the box anew even if the text is the same. Colours and
    // picture paths are part of the text, so a change in them still gets through.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

}  // namespace tovi
