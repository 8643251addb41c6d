#include <tovi/Base/Items/Qt/QtList.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/Qt/ViewVisibility.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace tovi {

QtList::QtList(List* item) : QtItemWith<QComboBox, List>("tovi::QtList::QtList", item)
{
    TOVI_CHECK(item, "pList为空!", return );
    item->setQtItem(this);
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(onCurrentIndexChanged(int)));
    if (const AppearanceSetting* appearance = item->appearanceSetting().get()) {
        m_setting = {static_cast<const AppearanceSetting*>(appearance)->listAppearanceSetting(), item};
        m_styledPopup = m_setting && m_setting->usesListView;
    }
    setStyle();
    QtList::refresh(QtItem::eInfo);
    QtList::refresh(QtItem::eAbility);
    if (!item->visible())
        QtList::refresh(QtItem::eVisibility);
    if (!item->displayText().empty()) {
        setEditable(true);
        lineEdit()->setText(QString::fromStdWString(item->displayText()));
        lineEdit()->setReadOnly(true);
        lineEdit()->installEventFilter(this);
        lineEdit()->setFocusPolicy(Qt::NoFocus);
        // A pick writes the entry's caption into the line edit, without a change of index when the
        // entry was current already: the display text goes back in its place.
        connect(this, QOverload<int>::of(&QComboBox::activated), this, &QtList::showDisplayText);
    }
    if (m_styledPopup)
        setView(new QListView(this));
}

void QtList::onCurrentIndexChanged(int index)
{
    List* list = item();
    if (!list)
        return;
    list->SetSelectedIndex(index, false);
    if (ItemEventDispatcher* dispatcher = list->eventDispatcher())
        dispatcher->onCurrentIndexChanged(list, index);
}

void QtList::refresh(QtItem::EWhatDirty whatDirty)
{
    List* list = item();
    if (!list)
        return;
    switch (whatDirty) {
    case QtItem::eInfo:
        fillItems();
        break;
    case QtItem::eVisibility:
        followItemVisibility(*this, list->visible());
        break;
    case QtItem::eAbility:
        setEnabled(list->enabled());
        refreshStyleSheet();
        break;
    case QtItem::eSelection: {
        const QSignalBlocker blocker(this);
        setCurrentIndex(list->GetSelectedIndex());
        showDisplayText();
        break;
    }
    case QtItem::eAppearanceSetting:
        setStyle();
        break;
    default:
        break;
    }
}

void QtList::appendEntry(const Info& entry)
{
    const QSignalBlocker blocker(this);
    addItem(QString::fromStdWString(entry.caption()));
    // The first entry of an empty box becomes current by itself; the box shows the item's index
    // all the same, which may be none or lie past the entries.
    if (List* list = item(); list && list->GetSelectedIndex() != currentIndex())
        setCurrentIndex(list->GetSelectedIndex());
    showDisplayText();
}

void QtList::showDisplayText()
{
    // An editable box puts the current entry's caption into its line edit whenever its entries or
    // its index change; a list with a display text shows that text in its place all the same.
    List* list = item();
    if (list && lineEdit() && lineEdit()->text() != QString::fromStdWString(list->displayText()))
        lineEdit()->setText(QString::fromStdWString(list->displayText()));
}

void QtList::fillItems()
{
    List* list = item();
    const QSignalBlocker blocker(this);
    clear();
    QStringList captions;
    for (const auto& entry : list->items())
        if (entry)
            captions << QString::fromStdWString(entry->caption());
    addItems(captions);
    setCurrentIndex(list->GetSelectedIndex());
    setEnabled(list->enabled());
    showDisplayText();
}

void QtList::setStyle()
{
    TOVI_CHECK(m_setting, "setting is nullptr", return );
    setMinimumWidth(m_setting->minimumWidth);
    setMinimumHeight(m_setting->minimumHeight);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::ClickFocus);
    QFont font = this->font();
    int pixelSize = AppearanceSetting::s_fontSize;
    if (!m_styledPopup && item() && item()->appearanceSetting())
        pixelSize = item()->appearanceSetting()->fontSize();
    if (font.pixelSize() != pixelSize) {
        font.setPixelSize(pixelSize);
        setFont(font);
    }
    refreshStyleSheet();
}

void QtList::refreshStyleSheet()
{
    m_look.request(*this, [this] { applyStyle(); });
}

bool QtList::event(QEvent* event)
{
    m_look.onEvent(*this, event, [this] { applyStyle(); });
    const bool handled = QComboBox::event(event);
    // The frame takes the accent while the list has the keyboard.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && isVisible())
        applyStyle();
    return handled;
}

void QtList::applyStyle()
{
    // A look waiting for the next show went with the item's tree, if the item has gone.
    if (!item())
        return;
    TOVI_CHECK(m_setting, "m_appearanceSetting为空!", return );
    TOVI_CHECK(m_setting->borderColor, "borderColor为空", return );
    TOVI_CHECK(m_setting->backgroundColor, "listCtlBgColor为空", return );
    TOVI_CHECK(m_setting->textColor, "textColor为空", return );
    const QString border = QString::fromStdString(colorText(m_setting->borderColor.get()));
    const QString background = QString::fromStdString(colorText(m_setting->backgroundColor.get()));
    const QString text = QString::fromStdString(colorText(m_setting->textColor.get()));

    QString font;
    if (m_styledPopup)
        font = QStringLiteral("font-size:12px;font-family:%1;")
                   .arg(QString::fromStdWString(AppearanceSetting::s_fontFamily));
    const QString frameColour = hasFocus() ? QString::fromStdString(Color::fromCode(ColorCode::B01).hex(true)) : border;
    QString frame = QStringLiteral("border-width:%1px;border-style: solid;border-radius:%2px;border-color:%3;")
                        .arg(m_setting->borderWidth)
                        .arg(m_setting->borderRadius)
                        .arg(frameColour);
    // A list in a tag-named row sits flush in its tag.
    auto* row = item() ? itemCast<NameValuePair>(item()->parent()) : nullptr;
    if (row && row->isTagNameType())
        frame = QStringLiteral("border: none;");
    QString arrow;
    if (const AppearanceSetting* appearance = item() ? item()->appearanceSetting().get() : nullptr)
        arrow = QString::fromStdWString(static_cast<const AppearanceSetting*>(appearance)
                                            ->nameValuePairsAppearanceSetting()
                                            .arrowIconPath(NameValuePairsAppearanceSetting::ArrowState::On));
    QString popupRows;
    if (m_styledPopup)
        popupRows
            = QStringLiteral("QComboBox QAbstractItemView::item { min-height:%1px;}").arg(m_setting->minimumHeight + 4);

    const QString sheet = QStringLiteral(
        "QComboBox {%1%2background-color:%3;color:%4;}"
        "QComboBox::drop-down {border:none;}"
        "QComboBox::down-arrow {image:url(%5)}"
        "QComboBox QAbstractItemView {color:%4;background-color:%3;border-width:%6px;border-style: solid; "
        "border-color:%7;}%8")
                              .arg(font, frame, background, text, arrow)
                              .arg(m_setting->borderWidth)
                              .arg(border, popupRows);
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

std::string QtList::colorText(const Color* color) const
{
    if (!color)
        return {};
    if (item() && !item()->enabled()) {
        Color faded = *color;
        faded.setAlpha(76);
        return faded.rgba();
    }
    return color->rgba();
}

void QtList::adjustPopupWidth()
{
    List* list = item();
    if (!list)
        return;
    // The widest caption in pixels: a short Chinese caption can be wider than a long Latin one.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const auto& entry : list->items())
        if (entry)
            widest = std::max(widest, metrics.boundingRect(QString::fromStdWString(entry->caption())).width());
    const int own = width();
    const int popupWidth = widest < own ? std::max(widest + iconSize().width(), own) : widest;
    if (view())
        view()->setFixedWidth(popupWidth);
}

void QtList::showPopup()
{
    adjustPopupWidth();
    QComboBox::showPopup();
}

void QtList::setPopupShown(bool shown)
{
    if (shown == m_popupShown)
        return;
    m_popupShown = shown;
    if (!shown) {
        forgetPopup();
        hidePopup();
        return;
    }
    showPopup();
    if (QAbstractItemView* popup = view()) {
        popup->installEventFilter(this);
        popup->viewport()->installEventFilter(this);
        popup->window()->installEventFilter(this);
    }
}

void QtList::forgetPopup()
{
    m_openingClick.invalidate();
    if (QAbstractItemView* popup = view()) {
        popup->removeEventFilter(this);
        popup->viewport()->removeEventFilter(this);
        popup->window()->removeEventFilter(this);
    }
}

bool QtList::isOpeningRelease(QObject* watched, const QEvent* event)
{
    QAbstractItemView* popup = view();
    if (event->type() != QEvent::MouseButtonRelease || !m_openingClick.isValid() || !popup
        || (watched != popup->viewport() && watched != popup->window()))
        return false;
    // As for a click on the arrow: a release this soon after the press ends the opening click; it
    // neither picks the row under it nor closes the popup.
    const bool opening = m_openingClick.elapsed() < QApplication::doubleClickInterval();
    m_openingClick.invalidate();
    return opening;
}

bool QtList::eventFilter(QObject* watched, QEvent* event)
{
    if (lineEdit() && watched == lineEdit()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            setPopupShown(!m_popupShown);
            if (m_popupShown)
                m_openingClick.start();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return QComboBox::eventFilter(watched, event);
        }
    }
    if (isOpeningRelease(watched, event))
        return true;
    if (view() && watched == view() && event->type() == QEvent::Hide && m_popupShown) {
        // The popup closed by itself (a pick or a click outside): the next click opens it again.
        m_popupShown = false;
        forgetPopup();
    }
    return QComboBox::eventFilter(watched, event);
}

void QtList::wheelEvent(QWheelEvent* /*event*/) { }

}  // namespace tovi
