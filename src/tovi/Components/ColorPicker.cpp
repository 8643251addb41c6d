#include <tovi/Components/ColorPicker.h>

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/StyleSheet/StyleSheetComposer.h>
#include <tovi/Components/Qt/ColorBoards/QtColorBoards.h>
#include <tovi/Components/Qt/ColorBoards/QtColorPicker.h>
#include <tovi/Components/Qt/QtOriginColorPicker.h>
#include <tovi/Components/WorkBench.h>

#include <plix/OwnedRange.h>
#include <plix/Translator.h>
#include <plix/UniqueString.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace tovi {

namespace {

constexpr int kButtonSide = 20;

/// The add and delete buttons of the frequent colours: a plus and a minus, each with a tooltip
/// that says what it does.
struct ButtonLook {
    const wchar_t* icon;
    const wchar_t* tooltip;
};
const ButtonLook kButtonLooks[] = {
    {L":/images/ColorPicker/Add", L"把选中的颜色加入常用颜色"},
    {L":/images/ColorPicker/Delete", L"删除当前的常用颜色"},
};

std::wstring translated(const wchar_t* text)
{
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(text));
}

}  // namespace

ColorPicker* ColorPicker::getInstance()
{
    static ColorPicker picker;
    return &picker;
}

ColorPicker::ColorPicker()
{
    m_toolbar = plix::makeOwner<Toolbar>(plix::UniqueString::Find("AddCommonUsedColorPickerToolBar"));
    m_toolbar->setEventHandler(this);

    m_buttonAppearance = plix::makeOwner<ButtonAppearanceSetting>();
    m_buttonAppearance->setWidth(kButtonSide);
    m_buttonAppearance->setHeight(kButtonSide);
    m_buttonAppearance->setBackgroundColor(255, 255, 255, 255);
    m_buttonAppearance->setIconSize(EIconSize::Size16);

    for (const ButtonLook& look : kButtonLooks) {
        auto button = plix::makeOwner<FamilyTypeButton>(m_toolbar.get());
        button->assignInfo(Info(std::wstring(), translated(look.tooltip), look.icon));
        m_buttons.push_back(std::move(button));
    }
    dialog();
}

ColorPicker::~ColorPicker()
{
    // At unload the application may be gone, and its windows with it: they are left alone then.
    if (QCoreApplication::instance())
        retireWindows();
    m_picked = nullptr;
    m_buttons.clear();
    m_toolbar.reset();
}

QtOriginColorPicker* ColorPicker::dialog() const
{
    if (m_dialog || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return m_dialog;
    // The one picker is never a const object; only some of its readers are const.
    m_dialog = new QtOriginColorPicker(const_cast<ColorPicker*>(this));
    m_dialog->setOption(QColorDialog::ShowAlphaChannel, m_alphaChannelEnabled);
    retireWithApplication();
    return m_dialog;
}

void ColorPicker::retireWithApplication() const
{
    // An application object calls its post routines first thing in its destructor, while windows
    // can still be deleted, and forgets them then: a later application object needs its own.
    if (m_retiringWith == QCoreApplication::instance())
        return;
    m_retiringWith = QCoreApplication::instance();
    qAddPostRoutine([] { getInstance()->retireWindows(); });
}

void ColorPicker::retireWindows()
{
    delete m_popup.data();
    delete m_dialog.data();
}

Color ColorPicker::color() const
{
    if (!dialog())
        return Color(0, 0, 0, 255);
    const QColor current = m_dialog->currentColor();
    return Color(static_cast<unsigned char>(current.red()), static_cast<unsigned char>(current.green()),
        static_cast<unsigned char>(current.blue()), static_cast<unsigned char>(current.alpha()));
}

void ColorPicker::setColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
{
    if (dialog())
        m_dialog->setCurrentColor(QColor(red, green, blue, alpha));
}

void ColorPicker::enableAlphaChannel(bool enabled)
{
    if (!dialog())
        return;
    m_dialog->setOption(QColorDialog::ShowAlphaChannel, enabled);
    m_alphaChannelEnabled = enabled;
}

bool ColorPicker::isAlphaChannelEnabled() const
{
    return dialog() && m_alphaChannelEnabled;
}

void ColorPicker::show(bool modal)
{
    if (!dialog())
        return;
    applyTheme();
    if (modal)
        m_dialog->exec();
    else
        m_dialog->QWidget::show();
}

void ColorPicker::close()
{
    if (m_popup)
        m_popup->close();
    if (m_dialog)
        m_dialog->close();
}

std::vector<FamilyTypeButton*> ColorPicker::buttons() const
{
    return plix::pointersOf(m_buttons);
}

void ColorPicker::applyTheme()
{
    // The dialog takes the application's composed sheet, as every colour dialog does; the
    // buttons of the popup sit on its background.
    if (m_dialog && WorkBench::exists()) {
        if (const StyleSheetComposer* composer = WorkBench::get()->styleSheetComposer()) {
            const QString sheet = QString::fromStdString(composer->toString());
            if (m_dialog->styleSheet() != sheet)
                m_dialog->setStyleSheet(sheet);
        }
    }
    m_buttonAppearance->setBackgroundColor(Color::fromCode(ColorCode::PanelM));
    m_buttonAppearance->setBorderColor(Color::fromCode(ColorCode::PanelM));
    m_buttonAppearance->setHoverColor(Color::fromCode(ColorCode::Panel03));
}

void ColorPicker::popup(const QRect& anchor, PickHandler picked)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (m_popup && !m_popup->isVisible()) {
        // Closed a moment ago, it deletes itself soon: a new one takes its place, and the old one
        // no longer speaks for the picker.
        QObject::disconnect(m_popup, &QtColorPicker::picked, nullptr, nullptr);
        QObject::disconnect(m_popup, &QObject::destroyed, nullptr, nullptr);
        m_popup = nullptr;
    }
    m_picked = std::move(picked);
    applyTheme();
    if (!m_popup) {
        retireWithApplication();
        m_popup = new QtColorPicker(this, nullptr);
        m_popup->setWindowFlags(Qt::Popup);
        m_popup->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(m_popup, &QtColorPicker::picked, m_popup, [this](const QColor& color) { onPicked(color); });
        // The host's handler goes with the popup, so nothing it captured is called later.
        QObject::connect(m_popup, &QObject::destroyed, [this] { m_picked = nullptr; });
    }
    m_popup->applyTheme();
    m_popup->adjustSize();
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(anchor.topLeft(), m_popup->size());
    m_popup->move(QtColorPicker::popupPosition(anchor, m_popup->size(), area));
    m_popup->show();
    m_popup->activateWindow();
    m_popup->presetBoard()->shadeWell()->setFocus(Qt::PopupFocusReason);
}

QtColorPicker* ColorPicker::shownPopup() const
{
    return m_popup && m_popup->isVisible() ? m_popup.data() : nullptr;
}

void ColorPicker::onPicked(const QColor& color)
{
    const Color picked(static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
        static_cast<unsigned char>(color.blue()), static_cast<unsigned char>(color.alpha()));
    setColor(picked.red(), picked.green(), picked.blue(), picked.alpha());
    // The handler may close the popup or pop it up again with another handler: it runs from a copy.
    const PickHandler handler = m_picked;
    if (handler)
        handler(picked);
}

}  // namespace tovi
