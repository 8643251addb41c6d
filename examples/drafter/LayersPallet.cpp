/*
 * Puts four pages in a pallet and shows the one whose header tab is current. The pallet and its
 * pages are built when an arrangement area is connected, and the pallet is dropped when the area
 * goes, so the other methods allow for its absence. Refreshing the summary reads the active plan
 * for both the counts and the schedule, while a change of preferences restyles the texts and
 * builds the schedule again.
 */
#include "LayersPallet.h"

#include "PlanDocument.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Qt/QtTable/QtTable.h>
#include <tovi/Base/Items/Table/Table.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Util/Utility/Utility.h>

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <map>

namespace {

QString shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text);
}

/// A page's text, in the theme's ink and with room around it.
QLabel* page(QStackedWidget* pages)
{
    auto* label = new QLabel(pages);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(10);
    pages->addWidget(label);
    return label;
}

// Makes a new Info at each call, since the header nodes and rows take over the one they are given.
plix::OwnerPtr<tovi::Info> captioned(const QString& caption)
{
    return plix::makeOwner<tovi::Info>(caption.toStdWString());
}

}  // namespace

// The plan manager is held by reference and must outlive the pallet.
LayersPallet::LayersPallet(PlanDisplayManager& plans) : ArrangementAreaContent(L"DrafterLayers"), m_plans(plans) { }

LayersPallet::~LayersPallet()
{
    // The view goes before the table, since it was built on a raw pointer to it. If Qt has deleted
    // the view already, the guarded pointer is null and the delete does nothing.
    delete m_scheduleView;
    m_schedule = nullptr;
    if (arrangementArea())
        arrangementArea()->disconnectFromArrangementAreaContent();
    m_pallet = nullptr;
}

// Null before an area is connected and after it is disconnected; callers must check.
QWidget* LayersPallet::qtWidget() const
{
    return m_pallet ? m_pallet->qtWidget() : nullptr;
}

void LayersPallet::onPostGeometryChanged()
{
    tovi::Utility::refreshQtWidgetGeometry(this);
}

void LayersPallet::onPostVisibilityChanged()
{
    // Without an area the widget is hidden.
    if (QWidget* widget = qtWidget())
        widget->setVisible(arrangementArea() && arrangementArea()->visible());
}

void LayersPallet::onPostOpacityChanged()
{
    if (QWidget* widget = qtWidget(); widget && arrangementArea())
        widget->setWindowOpacity(static_cast<double>(arrangementArea()->opacity()));
}

void LayersPallet::onEvent(tovi::ArrangementAreaEvent* event)
{
    if (event && event->type() == tovi::ArrangementAreaEvent::EType::PreferencesChanged && m_pallet) {
        m_pallet->refresh();
        restyle();
        m_library.restyle();
        refreshSchedule();
    }
}

void LayersPallet::onPostConnectedWithArrangementArea()
{
    m_pallet = plix::makeOwner<tovi::Pallet>(arrangementArea(), true);
    tovi::PalletHeader& header = m_pallet->rHeader();
    // The order of the tabs must match the order in which the pages are added below, because
    // onHeaderTabChanged uses the tab index as the page index: 0 summary, 1 hotkeys, 2 furniture,
    // 3 schedule.
    for (const char* caption : {QT_TRANSLATE_NOOP("Drafter", "概况"), QT_TRANSLATE_NOOP("Drafter", "快捷键"),
             QT_TRANSLATE_NOOP("Drafter", "家具"), QT_TRANSLATE_NOOP("Drafter", "明细")}) {
        plix::OwnerPtr<tovi::Info> tab = plix::makeOwner<tovi::Info>(shown(caption).toStdWString());
        header.addTab(tab);
    }
    header.currentTabIndex = 0;
    header.bottomBorder = true;
    m_pallet->setWantBorder(true);
    m_pallet->setEventHander(this);

    auto* pages = new QStackedWidget;
    m_pages = pages;
    m_summary = page(pages);
    m_hotkeys = page(pages);
    m_hotkeys->setText(shown(QT_TRANSLATE_NOOP("Drafter",
        "在平面图上输入字母，再按空格：\nWA  墙\nDR  门\nTB  桌子\nNP  新建平面图\nNV  "
        "新建视图\n\n拖动标题可让本面板浮动或停靠到别处，双击标题送回原处。")));
    pages->addWidget(m_library.page());
    auto* schedule = new QWidget(pages);
    m_scheduleLayout = new QVBoxLayout(schedule);
    m_scheduleLayout->setContentsMargins(0, 8, 0, 0);
    pages->addWidget(schedule);
    restyle();
    // Comes after m_scheduleLayout is set, since refreshSchedule returns early without it and the
    // fourth page would start empty.
    refreshSummary();
    m_pallet->setQtContent(pages, true);
    m_pallet->show();
    tovi::Utility::setQtWidgetParent(this);
}

void LayersPallet::onPreDisconnectedFromArrangementArea()
{
    if (m_pallet)
        m_pallet->hide(true);
    m_pallet = nullptr;
}

void LayersPallet::onHeaderTabChanged(tovi::Pallet* pallet)
{
    if (pallet && m_pages)
        m_pages->setCurrentIndex(pallet->header().currentTabIndex);
}

void LayersPallet::refreshSummary()
{
    // Done ahead of the early returns, so that the schedule also follows when no plan is active
    // and its rows must go.
    refreshSchedule();
    if (!m_summary)
        return;
    const FloorPlan* plan = m_plans.activePlan();
    if (!plan) {
        m_summary->setText(shown(QT_TRANSLATE_NOOP("Drafter", "没有打开的平面图。")));
        return;
    }
    m_summary->setText(shown(QT_TRANSLATE_NOOP("Drafter", "墙：%1\n门：%2\n家具：%3"))
                           .arg(plan->walls.size())
                           .arg(plan->doors.size())
                           .arg(plan->furniture.size()));
}

void LayersPallet::refreshSchedule()
{
    if (!m_scheduleLayout)
        return;
    // Assigning a new table below destroys the old one, so the view that points to it has to go
    // first.
    delete m_scheduleView;
    m_schedule = plix::makeOwner<tovi::Table>();
    // The row headers take the first column, under a corner two header rows high; the size
    // spans the two columns below it.
    m_schedule->addTableHeaderNode(captioned(QString()))->setPosition(0, 0, 2, 1);
    tovi::TableHeaderNode* size
        = m_schedule->addTableHeaderNode(captioned(shown(QT_TRANSLATE_NOOP("Drafter", "尺寸（厘米）"))));
    // Positions read row, column, row span, column span: (0, 1, 1, 2) covers columns 1 and 2 of
    // the top row, and the width and depth captions sit under it at (1, 1) and (1, 2).
    size->setPosition(0, 1, 1, 2);
    size->addTableHeaderNode(captioned(shown(QT_TRANSLATE_NOOP("Drafter", "宽"))))->setPosition(1, 1, 1, 1);
    size->addTableHeaderNode(captioned(shown(QT_TRANSLATE_NOOP("Drafter", "深"))))->setPosition(1, 2, 1, 1);
    m_schedule->setColumnWidth({90, 70, 70});
    const FloorPlan* plan = m_plans.activePlan();
    // Each piece is named by its family and counted within it: "Chair 1" after "Table 2".
    std::map<QString, int> numbers;
    // With no active plan the loop runs over an empty list, leaving a schedule of headers alone.
    for (const FloorPlan::Piece& piece : plan ? plan->furniture : std::vector<FloorPlan::Piece>()) {
        // The count is kept under the untranslated family name and starts from the map's default
        // 0, so two tables and a chair are numbered 1, 2 and 1. Only the displayed name is
        // translated.
        const QString name
            = QStringLiteral("%1 %2").arg(shown(piece.family.toUtf8().constData())).arg(++numbers[piece.family]);
        tovi::TableRow* row = m_schedule->addTableRow(captioned(name));
        // A plan unit is a centimetre, as the header says, so lengths go in unconverted: 140.0
        // shows as "140". QString::number keeps six significant digits, so 123.4567 would show as
        // "123.457".
        for (const double length : {piece.place.width(), piece.place.height()}) {
            auto* cell = static_cast<tovi::Text*>(row->addCell(plix::makeOwner<tovi::Text>(row)));
            cell->setText(QString::number(length).toStdWString(), false);
            cell->setReadonly(true);
        }
    }
    // Made after the rows are filled in, because rows added later would not reach the view. The
    // view gets a plain pointer, and m_schedule keeps ownership.
    m_scheduleView = new tovi::QtTable(m_schedule.get());
    m_scheduleLayout->addWidget(m_scheduleView);
}

void LayersPallet::restyle()
{
    const bool dark = tovi::BaseUtil::currentTheme() == tovi::ETheme::Dark;
    const QString sheet
        = QStringLiteral("QLabel { color: %1; font-size: 12px; }").arg(QLatin1String(dark ? "#E6E8EB" : "#1F2329"));
    // The labels belong to Qt and may be gone, in which case their guarded pointers are null and
    // are skipped.
    for (QLabel* label : {m_summary.data(), m_hotkeys.data()})
        if (label)
            label->setStyleSheet(sheet);
}
