/*
 * Keeps a checkable button and its item in step and shows the checked state in one of two ways.
 * With an indicator, a label ahead of the icon carries a tick picture, reloaded in the icon
 * refresh and drawn for the current state in the icon update. Without one, the label stays null
 * and the selection step adds checked colours to the style sheet instead. That null test decides
 * the path in each override, so the label has to be made before the first refresh.
 */
#include "QtCheckButton.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/CheckButton.h>

#include <QBoxLayout>
#include <QLabel>

namespace tovi {

QtCheckButton::QtCheckButton(
    ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle)
    : QtButtonEx("tovi::QtCheckButton::QtCheckButton", item, setting, layoutStyle, parent)
{
    // The base constructor cannot reach this override, so it is called here, ahead of
    // `refreshAll`, which sizes and fills the indicator.
    QtCheckButton::initialize();
    refreshAll();
    if (auto* check = itemCast<CheckButton>(item))
        setChecked(check->isChecked());
}

QtCheckButton::~QtCheckButton() = default;

void QtCheckButton::initialize()
{
    TOVI_CHECK(item(), "item为空", return );
    auto* check = itemCast<CheckButton>(item());
    TOVI_CHECK(check, "checkButton为空", return );
    if (check->hasIndicator()) {
        auto* box = qobject_cast<QBoxLayout*>(layout());
        TOVI_CHECK(box, "layout为空", return );
        m_checkLabel = new QLabel;
        m_checkLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->insertWidget(0, m_checkLabel, 0, Qt::AlignCenter);
    }
    // Linked with or without an indicator. The item is looked up on each toggle instead of being
    // captured, so a toggle without a check item does nothing.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (auto* button = itemCast<CheckButton>(item()))
            button->setCheck(checked);
    });
}

void QtCheckButton::refreshIcon(const Info* info)
{
    QtButtonEx::refreshIcon(info);
    if (!m_checkLabel)
        return;
    TOVI_CHECK(item(), "item为空", return );
    auto* check = itemCast<CheckButton>(item());
    TOVI_CHECK(check, "checkButton为空", return );
    TOVI_CHECK(m_appearanceSetting, "appearanceSetting is nullptr!!!", return );
    // Sized before the early return, so the layout of a hidden button already reserves the
    // indicator's room.
    fixSize(m_checkLabel, QSize(m_appearanceSetting->checkBoxPixelSize(), m_appearanceSetting->checkBoxPixelSize()));
    if (!lookApplicable())
        return;
    // The folder is the item's path with the state appended and no separator added between them.
    const Info folder(
        L"", L"", check->checkIconPath() + (check->isChecked() ? L"CheckStatus/Checked" : L"CheckStatus/UnChecked"));
    const int size = m_appearanceSetting->checkBoxPixelSize();
    m_checkIcon = loadIcon(folder, size, size);
}

void QtCheckButton::updateIcon()
{
    QtButtonEx::updateIcon();
    if (!m_checkLabel)
        return;
    TOVI_CHECK(m_appearanceSetting, "appearanceSetting is nullptr!!!", return );
    if (!lookApplicable())
        return;
    const int size = m_appearanceSetting->checkBoxPixelSize();
    applyPixmap(m_checkLabel, statePixmap(m_checkIcon, QSize(size, size), 255));
}

void QtCheckButton::setSelection(bool selected)
{
    QtButtonEx::setSelection(selected);
    // With an indicator the tick alone tells the state, and the sheet stays as the base left it.
    if (m_checkLabel)
        return;
    const ButtonAppearanceSetting* setting = m_appearanceSetting.get();
    TOVI_CHECK(setting, "setting is null", return );
    // Without indicator the checked state shows in the selected colours.
    const QString width = QString::number(setting->borderWidth()) + QStringLiteral("px");
    const auto hex = [](const Color* color) {
        return color ? QString::fromStdString(color->hex(true)) : QStringLiteral("transparent");
    };
    // Appended last, so these rules win over earlier ones of equal specificity. With border width
    // 1 and no border colour the first rule reads `border: 1px solid transparent`.
    setButtonSheet(buttonSheet()
        + QStringLiteral("QPushButton:checked{border: %1 solid %2;}"
                         "QPushButton:checked{border-radius:%3px;}"
                         "QPushButton:checked{background-color:%4;}")
              .arg(width, hex(setting->selectedBorderColor()), QString::number(setting->borderRadius()),
                  hex(setting->selectedColor())));
}

}  // namespace tovi
