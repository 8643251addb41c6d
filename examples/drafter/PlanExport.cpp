/*
 * Draws a private copy of the plan through a PlanView that is never shown, into an image that is
 * saved after the last band. A repeating timer drives the steps, and the object deletes itself
 * after the result is announced. One static pointer admits a single running export.
 */
#include "PlanExport.h"

#include "Notices.h"

#include <QApplication>

namespace {

const QSize kPictureSize(1200, 800);
constexpr int kBands = 20;
constexpr int kBandMilliseconds = 60;
constexpr int kRingSize = 96;
constexpr int kRingWidth = 8;
/// How long the full ring stays up once the picture is written.
constexpr int kLingerMilliseconds = 600;

QString shown(const char* text)
{
    return QApplication::translate("Drafter", text);
}

}  // namespace

void PlanExport::start(const FloorPlan& plan, QWidget* over, const QString& file)
{
    if (s_running)
        return;
    s_running = new PlanExport(plan, over, file);
}

PlanExport::PlanExport(const FloorPlan& plan, QWidget* over, const QString& file)
    : QObject(qApp), m_plan(plan), m_view(m_plan), m_file(file)
{
    // The view scales the plan to its own size, so it must match the picture before any band is
    // drawn.
    m_view.resize(kPictureSize);
    m_picture = QImage(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    m_picture.fill(Qt::transparent);
    if (over) {
        // Until the first band is drawn the ring says what is going on instead of a figure.
        m_ring = new drox::ArcProgressBar(kRingSize, kRingWidth, over, shown(QT_TRANSLATE_NOOP("Drafter", "导出中")));
        m_ring->setValue(-1);
        m_ring->move((over->width() - kRingSize) / 2, (over->height() - kRingSize) / 2);
        m_ring->show();
        m_ring->raise();
    }
    connect(&m_steps, &QTimer::timeout, this, [this] { drawNextBand(); });
    m_steps.start(kBandMilliseconds);
}

PlanExport::~PlanExport()
{
    // The ring may have gone already with its parent widget; the QPointer is then null.
    delete m_ring.data();
    // During the linger a newer export may have taken the slot, which must stay its own.
    if (s_running == this)
        s_running = nullptr;
}

void PlanExport::drawNextBand()
{
    // Multiplying before dividing makes neighbouring bands share an edge: band 0 covers 0 to 40,
    // band 19 covers 760 to 800.
    const int top = kPictureSize.height() * m_band / kBands;
    const int bottom = kPictureSize.height() * (m_band + 1) / kBands;
    m_view.render(&m_picture, QPoint(0, top), QRegion(0, top, kPictureSize.width(), bottom - top));
    ++m_band;
    if (m_ring)
        m_ring->setValue(100 * m_band / kBands);
    if (m_band == kBands)
        finish();
}

void PlanExport::finish()
{
    m_steps.stop();
    if (m_picture.save(m_file))
        notices::announce(shown(QT_TRANSLATE_NOOP("Drafter", "已导出到 %1")).arg(m_file).toStdWString(),
            tovi::AnnouncementLevel::Success);
    else
        notices::announce(shown(QT_TRANSLATE_NOOP("Drafter", "无法写入 %1")).arg(m_file).toStdWString(),
            tovi::AnnouncementLevel::Error);
    // Freed before the linger, so another export can start while this ring is still up.
    s_running = nullptr;
    QTimer::singleShot(kLingerMilliseconds, this, [this] { delete this; });
}
