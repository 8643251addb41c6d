/*
 * Ties a colour button to its `ColorControl` item. The constructor copies colour, flags, look and
 * visibility from the item once, and `refresh` repeats the part that is dirty. A click goes the
 * other way: `editItemColor` runs the colour dialog and writes first the colour and then the
 * smart-colour flag into the item. `m_appliedSheets` remembers the last style text, so that a
 * restyle without a change leaves the sheets alone.
 */
#include <tovi/Base/Items/Qt/QtColorControl.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>

#include <QLabel>
#include <QPointer>

namespace tovi {

namespace {

// `%3` and `%4` are used twice: a pressed button returns to the normal fill, a checked one keeps
// the hover fill.
const char* const kButtonSheet = "QPushButton{border: 1px solid %1;border-radius:%2px; background-color:%3;}"
                                 "QPushButton:hover{background-color:%4;}"
                                 "QPushButton:pressed{background-color:%3;}"
                                 "QPushButton:checked{background-color:%4;}";
const char* const kLabelSheet = "QLabel{color:%1}";

QString rgbOf(const Color* color)
{
    // `color` must not be null; unlike the colour in `setInfo`, those of the appearance setting
    // are used without a test.
    return QString::fromStdString(color->rgb());
}

}  // namespace

QtColorControl::QtColorControl(ColorControl* item, QWidget* parent)
    : QtItemWith("tovi::QtColorControl::QtColorControl", item, parent)
{
    item->setQtItem(this);
    setInfo();
    setEnabled(item->enabled());
    setStyle();
    applyVisibility();
    connectSignal();
}

QtColorControl::~QtColorControl() = default;

void QtColorControl::setInfo()
{
    ColorControl* control = item();
    TOVI_CHECK(control, "item is nullptr", return );
    const Color* color = control->color();
    // Without a colour the button stays as it is, its alpha and smart-colour flags included.
    TOVI_CHECK(color, "clr is nullptr", return );
    setColor(QColor(color->red(), color->green(), color->blue(), color->alpha()));
    setAlphaChannelEnabled(control->isAlphaChannelEnabled());
    setSmartColorSupported(control->isSmartColorSupported());
    setSmartColorEnabled(control->isSmartColorEnabled());
}

void QtColorControl::setStyle()
{
    ColorControl* control = item();
    TOVI_CHECK(control, "item is nullptr", return );
    const plix::OwnerPtr<AppearanceSetting>& appearance = control->appearanceSetting();
    TOVI_CHECK(appearance, "appearenceSetting is nullptr", return );
    const ColorControlAppearanceSetting* setting
        = static_cast<const AppearanceSetting&>(*appearance).colorControlAppearanceSetting();
    TOVI_CHECK(setting, "setting is nullptr", return );

    // -1 stands for no given size and leaves the height, or below the width, to the layout.
    if (setting->height != -1)
        setFixedHeight(setting->height);
    if (setting->width != -1)
        setFixedWidth(setting->width);
    // Starts from the label's present font, so that family and weight stay and only the pixel size
    // changes.
    QFont font = colorValueLabel()->font();
    font.setPixelSize(setting->fontSize);
    setColorValueFont(font);
    setIconSize(static_cast<int>(setting->iconSize));

    // Each `arg` call fills the lowest marker left: the border colour goes to `%1`, the radius to
    // `%2`, and the last call fills `%3` and `%4` together.
    const QString buttonSheet = QString::fromLatin1(kButtonSheet)
                                    .arg(rgbOf(setting->borderColor()))
                                    .arg(setting->borderRadius)
                                    .arg(rgbOf(setting->backgroundColor()), rgbOf(setting->hoverColor()));
    const QString labelSheet
        = buttonSheet + QString::fromLatin1(kLabelSheet).arg(QString::fromStdString(setting->textColor()->hex(true)));
    // One comparison covers both sheets, since a change in the button's text changes the label's
    // text too.
    if (labelSheet == m_appliedSheets)
        return;
    m_appliedSheets = labelSheet;
    setStyleSheet(buttonSheet);
    colorValueLabel()->setStyleSheet(labelSheet);
}

void QtColorControl::connectSignal()
{
    // Qt cannot tell two connections of a lambda apart: the first one is kept instead.
    if (m_editOnClick)
        return;
    // The stored connection now tests as true, which is what stops a second call above. With
    // `this` as context the connection ends with the view.
    m_editOnClick = QObject::connect(this, &QPushButton::clicked, this, [this](bool) { editItemColor(); });
}

void QtColorControl::refresh(QtItem::EWhatDirty whatDirty)
{
    ColorControl* control = item();
    if (!control)
        return;
    switch (whatDirty) {
    case QtItem::eInfo:
        setInfo();
        break;
    case QtItem::eVisibility:
    case QtItem::eUnused:
        applyVisibility();
        break;
    case QtItem::eAbility:
        setEnabled(control->enabled());
        break;
    case QtItem::eAppearanceSetting:
        setStyle();
        break;
    default:
        break;
    }
}

void QtColorControl::editItemColor()
{
    TOVI_CHECK(item(), "item is nullptr", return );
    QPointer<QtColorPushButton> self(this);
    // Returns when the dialog is done. `self` has turned null by then if the view was destroyed in
    // the meantime.
    const QColor picked = editColor();
    // The dialog runs its own event loop, and the item reports the colour to the host: the view
    // and its item are looked up anew after each.
    if (!self || !item())
        return;
    // The parts of a `QColor` read here lie between 0 and 255, so the casts lose nothing.
    item()->setColor(static_cast<unsigned char>(picked.red()), static_cast<unsigned char>(picked.green()),
        static_cast<unsigned char>(picked.blue()), static_cast<unsigned char>(picked.alpha()), true);
    if (!self || !item())
        return;
    item()->enableSmartColor(isSmartColorEnabled(), true);
}

// The constructor calls it too, so an item hidden before its view exists gives a hidden view, with
// or without a parent.
void QtColorControl::applyVisibility()
{
    // A view without parent is no window of its own: it only hides.
    ColorControl* control = item();
    if (control && (parentWidget() || !control->visible()))
        setVisible(control->visible());
}

}  // namespace tovi
