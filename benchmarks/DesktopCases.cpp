// Resizing a desktop of 200 areas that each show a label, against nested `QSplitter`s of labels.

#include "Harness.h"

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/Qt/QtDesktop.h>
#include <tovi/Util/Utility/Utility.h>

#include <QLabel>
#include <QSplitter>

#include <memory>
#include <vector>

namespace bench {
namespace {

constexpr int kColumns = 10;
constexpr int kRowsPerColumn = 20;
/// The sizes the window takes one after another.
const QSize kSizes[] = {{1600, 1000}, {1400, 900}, {1800, 1100}, {1200, 800}, {1700, 950}, {1500, 1050}, {1300, 850},
    {1750, 1000}, {1450, 920}, {1650, 980}};

// Both sides take their captions from here, so they lay out the same text: column 3, row 7 gives
// "区域 3-7".
QString textOf(int column, int row)
{
    return QStringLiteral("区域 %1-%2").arg(column).arg(row);
}

/// An area's label.
class Label : public tovi::ArrangementAreaContent {
public:
    Label(const std::wstring& key, const QString& text) : ArrangementAreaContent(key), m_label(new QLabel(text)) { }
    // Detaches first, while `m_label` still exists and this class's overrides still answer for any
    // callback from the area; only then is the label deleted.
    ~Label() override
    {
        if (tovi::ArrangementArea* area = arrangementArea())
            area->disconnectFromArrangementAreaContent();
        delete m_label;
    }
    QWidget* qtWidget() const override { return m_label; }
    void onPostGeometryChanged() override { tovi::Utility::refreshQtWidgetGeometry(this); }
    void onPostVisibilityChanged() override { m_label->setVisible(arrangementArea() && arrangementArea()->visible()); }
    void onPostConnectedWithArrangementArea() override
    {
        // Qt leaves a widget hidden after it gets a new parent, so the label is shown again once
        // it is in place.
        tovi::Utility::setQtWidgetParent(this);
        m_label->show();
    }
    // Without a parent the label is no longer deleted along with a parent widget, so `m_label`
    // stays valid and the destructor remains its only owner.
    void onPreDisconnectedFromArrangementArea() override { m_label->setParent(nullptr); }

private:
    QLabel* m_label;
};

/// The root content: the desktop widget, a top-level window here.
class Root : public tovi::ArrangementAreaContent {
public:
    Root() : ArrangementAreaContent(L"BenchDesktop") { }
    ~Root() override
    {
        if (tovi::ArrangementArea* area = arrangementArea())
            area->disconnectFromArrangementAreaContent();
    }
    QWidget* qtWidget() const override { return m_desktop; }
    void onPostGeometryChanged() override { }
    void onPostVisibilityChanged() override { }
    // The desktop widget exists only while this content is connected: `qtWidget()` answers null
    // before this call and again after the disconnect.
    void onPostConnectedWithArrangementArea() override { m_desktop = new tovi::QtDesktop(this); }
    void onPreDisconnectedFromArrangementArea() override
    {
        if (m_desktop)
            m_desktop->discard();
        m_desktop = nullptr;
    }

private:
    tovi::QtDesktop* m_desktop = nullptr;
};

// Sums separate measurements. Each resize settles before the next begins, so repaints of two sizes
// never merge, and the quiet wait after each one is not in the total.
double resizeAll(QWidget* window)
{
    double total = 0;
    for (const QSize& size : kSizes)
        total += timeUntilPainted("resize", [&] { window->resize(size); });
    return total;
}

// Builds one column area with ten stacks of twenty areas each and times the resizes. The order of
// the locals matters: they are destroyed in reverse, so the labels detach while `desktop` still
// exists, and `root` goes after it.
Results ours()
{
    Looks looks(tovi::ETheme::Light);
    Root root;
    tovi::DesktopArrangementArea desktop;
    desktop.setArrangementAreaContent(&root);
    tovi::ArrangementArea* columns = desktop.addArrangementArea(tovi::ELayoutPattern::Column);
    std::vector<std::unique_ptr<Label>> labels;
    for (int column = 0; column < kColumns; ++column) {
        tovi::ArrangementArea* stack = columns->addArrangementArea(tovi::ELayoutPattern::Row);
        for (int row = 0; row < kRowsPerColumn; ++row) {
            labels.push_back(std::make_unique<Label>(
                L"BenchLabel" + std::to_wstring(column) + L"-" + std::to_wstring(row), textOf(column, row)));
            // The area gets a plain pointer; `labels` keeps the ownership, so it has to hold every
            // label for as long as the areas are in use.
            stack->addArrangementArea(tovi::ELayoutPattern::Row)->setArrangementAreaContent(labels.back().get());
        }
    }
    // Not null only because `setArrangementAreaContent(&root)` above has connected the root, which
    // created its widget.
    QWidget* window = root.qtWidget();
    window->resize(kSizes[0]);
    window->show();
    Application::get()->settle(Application::get()->now());
    Results results {{"resize", resizeAll(window)}};
    // `root` outlives `desktop`, so it is disconnected here, while its area still exists.
    desktop.disconnectFromArrangementAreaContent();
    return results;
}

Results baseline()
{
    QSplitter window(Qt::Horizontal);
    for (int column = 0; column < kColumns; ++column) {
        // `addWidget` hands each label to its stack and each stack to `window`, so the one
        // splitter on the call stack frees the whole tree.
        auto* stack = new QSplitter(Qt::Vertical);
        for (int row = 0; row < kRowsPerColumn; ++row)
            stack->addWidget(new QLabel(textOf(column, row)));
        window.addWidget(stack);
    }
    window.resize(kSizes[0]);
    window.show();
    Application::get()->settle(Application::get()->now());
    return {{"resize", resizeAll(&window)}};
}

Register desktop("desktop", [](bool isOurs, int) { return isOurs ? ours() : baseline(); });

}  // namespace
}  // namespace bench
