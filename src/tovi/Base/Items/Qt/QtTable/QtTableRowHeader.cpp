#include <tovi/Base/Items/Qt/QtTable/QtTableRowHeader.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtTable/QtTable.h>
#include <tovi/Base/Items/Table/Table.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace tovi {

namespace {

constexpr int kHeaderSpacing = 2;
constexpr int kHeaderRightMargin = 2;
const wchar_t* const kExpandedArrow = L":/images/Arrow/Down";
const wchar_t* const kCollapsedArrow = L":/images/Arrow/Right";

/// The caption, elided on the right whenever its space is too narrow for it.
class QtTableRowCaption : public QLabel {
public:
    QtTableRowCaption(QWidget* parent, const QString& caption) : QLabel(parent), m_fullText(caption)
    {
        setTextFormat(Qt::PlainText);
        setText(caption);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        const QFontMetrics metrics(font());
        const int room = width();
        setText(metrics.boundingRect(m_fullText).width() >= room ? metrics.elidedText(m_fullText, Qt::ElideRight, room)
                                                                 : m_fullText);
    }

private:
    QString m_fullText;
};

/// The row's header buttons in as many fixed slots as the table gives every row.
class QtTableRowHeaderButtonList : public QWidget {
public:
    QtTableRowHeaderButtonList(QWidget* parent, TableRow* row) : QWidget(parent)
    {
        // Set after its margins, as the cell holder's: a layout made on its widget posts a request.
        auto* layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(kHeaderSpacing);
        layout->setSizeConstraint(QLayout::SetMinimumSize);
        setLayout(layout);
        TOVI_CHECK(row, "row为空", return );
        TOVI_CHECK(row->appearanceSetting(), "appearanceSetting为空", return );
        const ButtonAppearanceSetting* setting = row->appearanceSetting()->buttonAppearanceSetting();
        const int slotCount = row->buttonCount();
        int placed = 0;
        for (const plix::OwnerPtr<TableRowHeaderButton>& button : row->buttons()) {
            if (placed == slotCount)
                break;
            layout->addWidget(new QtTableRowHeaderButton(button.get(), this, setting));
            ++placed;
        }
        for (; placed < slotCount; ++placed) {
            auto* slot = new QWidget(this);
            slot->setFixedSize(QtTableRowHeader::kSlotSide, QtTableRowHeader::kSlotSide);
            layout->addWidget(slot);
        }
    }
};

}  // namespace

QtTableRowHeaderButton::QtTableRowHeaderButton(
    TableRowHeaderButton* button, QWidget* parent, const ButtonAppearanceSetting* setting)
    : QtButtonEx("tovi::QtTableRowHeaderButton::QtTableRowHeaderButton", button, setting, Horizontal, parent)
{
    refreshAll();
    connect(this, &QAbstractButton::clicked, this, [this] {
        auto* button = static_cast<TableRowHeaderButton*>(item());
        auto* row = button ? itemCast<TableRow>(button->parent()) : nullptr;
        ItemEventDispatcher* dispatcher = row ? row->eventDispatcher() : nullptr;
        if (dispatcher)
            dispatcher->onClicked(row, row->buttonIndex(button));
    });
}

void QtTableRowHeaderButton::setStyle()
{
    QtButtonEx::setStyle();
    fixSize(this, QSize(QtTableRowHeader::kSlotSide, QtTableRowHeader::kSlotSide));
}

QtTableRowHeader::QtTableRowHeader(QtTableRow* row, QWidget* parent) : QWidget(parent), m_row(row)
{
    TableRow* tableRow = this->row();
    TOVI_CHECK(tableRow, "row为空", return );
    TOVI_CHECK(tableRow->appearanceSetting(), "appearanceSetting为空", return );
    const AppearanceSetting& setting = *tableRow->appearanceSetting();
    const TableAppearanceSetting* look = setting.tableAppearanceSetting();
    TOVI_CHECK(look, "tableAppearanceSetting为空", return );

    // Set once filled, as the cell holder's: a layout made on its widget posts it a request at once.
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(look->indentation * (tableRow->tableRowDepth() + 1), 0, kHeaderRightMargin, 0);
    layout->setSpacing(kHeaderSpacing);

    m_expander = new QLabel(this);
    m_expander->setFixedSize(kSlotSide, kSlotSide);
    updateExpanderIcon();
    layout->addWidget(m_expander);

    const QString caption = tableRow->info() ? QString::fromStdWString(tableRow->info()->caption()) : QString();
    m_caption = new QtTableRowCaption(this, caption);
    QFont font;
    font.setPixelSize(setting.fontSize());
    m_caption->setFont(font);
    layout->addWidget(m_caption);

    const int slotCount = tableRow->buttonCount();
    const int buttons = static_cast<int>(tableRow->buttons().size());
    if (slotCount > 0 && buttons > 0 && buttons <= slotCount) {
        m_buttons = new QtTableRowHeaderButtonList(this, tableRow);
        layout->addWidget(m_buttons, 0, Qt::AlignRight);
    }
    setLayout(layout);
    // Made in its cell holder, the header already draws under the table's sheet and is not
    // polished yet, so its own sheet is only kept until the polish; set on a parentless header,
    // it made the table restyle the header and its labels again when it took the header in.
    const Color& background = tableRow->tableRowDepth() == 0 ? look->rowBackgroundColor : look->backgroundColor;
    setStyleSheet(QStringLiteral("QWidget { color: ") + QString::fromStdString(look->textColor.hex(true))
        + QStringLiteral(";background-color: ") + QString::fromStdString(background.hex(true)) + QStringLiteral(";}"));
}

TableRow* QtTableRowHeader::row() const
{
    return m_row ? m_row->item() : nullptr;
}

void QtTableRowHeader::updateExpanderIcon()
{
    TableRow* tableRow = row();
    if (!tableRow || !m_expander || tableRow->rawTableRows().empty())
        return;
    const Icon arrow(tableRow->expanded() ? kExpandedArrow : kCollapsedArrow);
    m_expander->setPixmap(QPixmap(QString::fromStdWString(arrow.get(EIconSize::Size16, EIconStatus::Normal, true))));
}

void QtTableRowHeader::mousePressEvent(QMouseEvent*)
{
    TableRow* tableRow = row();
    TOVI_CHECK(tableRow, "row为空", return );
    // The row tells its view, which updates this arrow.
    tableRow->setExpanded(!tableRow->expanded());
}

void QtTableRowHeader::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    TableRow* tableRow = row();
    TOVI_CHECK(tableRow, "row为空", return );
    TOVI_CHECK(tableRow->appearanceSetting(), "apperanceSetting为空", return );
    const TableAppearanceSetting* look = tableRow->appearanceSetting()->tableAppearanceSetting();
    TOVI_CHECK(look, "tableAppearanceSetting为空", return );
    QPainter painter(this);
    const Color& line = look->borderColor;
    painter.setPen(QColor(line.red(), line.green(), line.blue(), line.alpha()));
    painter.drawLine(width() - 1, 0, width() - 1, height());
}

}  // namespace tovi
