/*
 * Builds the widget of one property row from its item and keeps its colours and width in step with
 * it. The constructor puts the views that the two static factories return into a horizontal
 * layout; either may be null, and the later methods allow for that. refresh then sorts the
 * changes: new info sets the name's text and the widths of the name and the row, while ability and
 * look only recolour the background. Painting draws the frame and the divider from the name's
 * current width, so it follows what applyInfo last fixed.
 */
#include <tovi/Base/Items/Qt/QtNameValuePair.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Base/Items/Qt/ViewMaker.h>
#include <tovi/Base/Items/Text.h>

#include <QHBoxLayout>
#include <QPainter>

namespace tovi {

namespace {

/// The root's appearance, read only: nothing is created on first use here.
const AppearanceSetting* appearanceOf(const Item* item)
{
    return item && item->appearanceSetting() ? item->appearanceSetting().get() : nullptr;
}

}  // namespace

QtNameValuePair::QtNameValuePair(NameValuePair* item)
    : QtItemWith<QWidget, NameValuePair>("tovi::QtNameValuePair::QtNameValuePair", item)
{
    // The item must not be null, since it is dereferenced here without a check.
    item->setQtItem(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_qtName = makeQtName(item, this);
    if (!m_qtName) {
        TOVI_WARN("m_qtName为空");
    } else {
        m_qtName->setFixedWidthToWrapText(2);
        layout->addWidget(m_qtName, 0);
    }
    m_qtValue = makeQtValue(item, this);
    // A value view that is no widget is kept in m_qtValue but not laid out, so clearContents still
    // destroys it.
    if (QWidget* value = m_qtValue ? m_qtValue->castQWidget() : nullptr)
        layout->addWidget(value, 0);
}

QtNameValuePair::~QtNameValuePair()
{
    // Must run in this body: the QWidget base destructor that follows deletes the children.
    handBackCarriedWidgets(*this);
}

QtText* QtNameValuePair::makeQtName(NameValuePair* row, QWidget* /*parent*/)
{
    TOVI_CHECK(row, "Failed to make the Qt name!", return nullptr);
    if (!row->name())
        return nullptr;
    return new QtText(row->name(), nullptr);
}

QtItem* QtNameValuePair::makeQtValue(NameValuePair* row, QWidget* parent)
{
    Item* value = row ? row->value() : nullptr;
    const ViewRow* kind = viewRowFor(value);
    AppearanceSetting* appearance = value && value->appearanceSetting() ? value->appearanceSetting().get() : nullptr;
    // The cast to const selects the read-only accessor; the maker below still gets the non-const
    // appearance.
    const ButtonAppearanceSetting* buttons
        = appearance ? static_cast<const AppearanceSetting*>(appearance)->buttonAppearanceSetting() : nullptr;
    QtItem* view = nullptr;
    // Only a ButtonEx value needs the button look. Without it no view is made, while other kinds
    // are made with a null `buttons`.
    if (kind && kind->make && itemCast<ButtonEx>(value) && !buttons)
        TOVI_WARN("setting is nullptr");
    else if (kind && kind->make)
        view = kind->make(value, ViewPlace {parent, appearance, buttons, 0});
    if (!view)
        TOVI_WARN("Failed to make the Qt value!");
    return view;
}

void QtNameValuePair::refresh(QtItem::EWhatDirty whatDirty)
{
    switch (whatDirty) {
    case QtItem::eInfo:
        refreshBackground();
        applyInfo();
        break;
    case QtItem::eAbility:
    case QtItem::eAppearanceSetting:
        refreshBackground();
        break;
    default:
        break;
    }
}

void QtNameValuePair::refreshBackground()
{
    const AppearanceSetting* appearance = appearanceOf(item());
    const Color* background = appearance ? appearance->toolbarAppearanceSetting().backgroundColor.get() : nullptr;
    if (!background)
        return;
    const QString sheet
        = QStringLiteral("QWidget{background-color:%1};").arg(QString::fromStdString(background->hex(true)));
    // Setting a style sheet restyles the children too, so an unchanged one is skipped.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void QtNameValuePair::applyInfo()
{
    NameValuePair* row = item();
    if (!row)
        return;
    if (row->info() && row->name())
        row->name()->setText(row->info()->caption(), false);
    int nameWidth = 0;
    if (m_qtName) {
        const QString name = QString::fromStdWString(m_qtName->text());
        if (!name.isEmpty()) {
            QFont font(QString::fromStdWString(AppearanceSetting::s_fontFamily));
            font.setPixelSize(12);
            // Every character counts as wide as one full CJK glyph: if that advances 12 pixels, a
            // name of four gets 48. Narrower letters leave spare room.
            nameWidth = QFontMetrics(font).horizontalAdvance(QChar(0x5B57)) * name.size();
            m_qtName->setFixedWidth(nameWidth);
        } else {
            m_qtName->hide();
        }
    }
    int valueWidth = 0;
    if (Item* value = row->value()) {
        const AppearanceSetting* appearance = appearanceOf(row);
        // Returning here or below keeps the row's earlier width, though the name's is already set.
        if (!appearance)
            return;
        if (itemCast<List>(value)) {
            const ListAppearanceSetting* list = appearance->listAppearanceSetting();
            if (!list)
                return;
            valueWidth = list->minimumWidth;
        } else {
            const ButtonAppearanceSetting* button = appearance->buttonAppearanceSetting();
            if (!button)
                return;
            valueWidth = button->padding().left + button->padding().right + button->iconWidthPixel();
        }
    }
    // The 4 is the layout's spacing, dropped when there is no name. Name 48, paddings 4 and 4 and
    // icon 16 give 48 + 24 + 4 = 76.
    setFixedWidth(nameWidth + valueWidth + (nameWidth != 0 ? 4 : 0));
}

void QtNameValuePair::paintEvent(QPaintEvent* /*event*/)
{
    const AppearanceSetting* appearance = appearanceOf(item());
    const TextAppearanceSetting* text = appearance ? appearance->textAppearanceSetting() : nullptr;
    if (!text || !text->borderColor)
        return;
    const Color& color = *text->borderColor;
    QPainter painter(this);
    painter.setPen(QPen(QColor(color.red(), color.green(), color.blue(), color.alpha()), 1, Qt::SolidLine,
        Qt::SquareCap, Qt::BevelJoin));
    // A one-pixel outline covers one pixel more than the rectangle's size, so one less keeps the
    // right and bottom edges inside the widget.
    const QRect frame(0, 0, width() - 1, height() - 1);
    painter.drawRect(frame);
    // Past the name and the gap: a name of 48 puts the line at x = 52.
    const int divider = (m_qtName ? m_qtName->width() : 0) + 4;
    painter.drawLine(divider, frame.top(), divider, frame.height());
}

void QtNameValuePair::clearContents()
{
    if (m_qtName)
        m_qtName->destroy();
    if (m_qtValue)
        m_qtValue->destroy();
    // Nulled so that a second call, or a later paint or refresh, does not touch the destroyed
    // views.
    m_qtName = nullptr;
    m_qtValue = nullptr;
}

}  // namespace tovi
