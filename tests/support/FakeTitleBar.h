/*
 * Gives a window under test a small real title bar widget and lets the test see what the window
 * did with it. A ScopedWindowHosting swaps the window class's hosting for one whose factory makes
 * a FakeTitleBar, counts it and remembers it in `last`, while ownership goes to the caller; its
 * destructor puts the earlier hosting back. The bar records couplings, icon updates and clicks on
 * its blank part.
 */
#pragma once

#include <tovi/Components/Qt/Window/IQtWindowTitleBar.h>
#include <tovi/Components/Qt/Window/QtWindow.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace tovi::test {

/// A title bar of a caption and one button, the button at its right end. It counts what the
/// window asks of it.
class FakeTitleBar : public IQtWindowTitleBar {
public:
    FakeTitleBar() : m_widget(new QWidget)
    {
        m_widget->setObjectName(QStringLiteral("FakeTitleBar"));
        m_widget->setAutoFillBackground(true);
        QPalette palette = m_widget->palette();
        palette.setColor(QPalette::Window, QColor(0x2b, 0x57, 0x9a));
        m_widget->setPalette(palette);
        auto* layout = new QHBoxLayout(m_widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch();
        button = new QPushButton(QStringLiteral("x"), m_widget);
        button->setFixedSize(40, 24);
        layout->addWidget(button);
    }
    // The widget may already have gone with a Qt parent; the QPointer is then null and the delete
    // does nothing. `button` is a child of the widget and dies with it.
    ~FakeTitleBar() override { delete m_widget; }

    WindowTitleBar* windowTitleBar() override { return nullptr; }
    QWidget* qtWidget() const override { return m_widget; }
    void coupleWith(ArrangementArea* area) override { coupled = area; }
    void uncoupleFrom(ArrangementArea*) override { coupled = nullptr; }
    bool hasNothingAt(int x, int y) const override
    {
        if (!m_widget)
            return false;
        const QPoint local = m_widget->mapFromGlobal(QPoint(x, y));
        // Blank means inside the bar and over no child: the caption left of the 40 pixel button
        // counts, the button does not.
        return m_widget->rect().contains(local) && !m_widget->childAt(local);
    }
    void mouseClickOnBlank() override { ++blankClicks; }
    void updateIconBy(bool maximized) override { iconUpdates.push_back(maximized); }
    void respondTo(const Preferences* preferences) override { responded = preferences; }

    QPushButton* button = nullptr;
    ArrangementArea* coupled = nullptr;
    const Preferences* responded = nullptr;
    int blankClicks = 0;
    std::vector<bool> iconUpdates;

private:
    QPointer<QWidget> m_widget;
};

/// Installs windows' hosting with fake title bars while it lives; `last` is the bar made last.
class ScopedWindowHosting {
public:
    explicit ScopedWindowHosting(QWidget* mainWindow = nullptr)
    {
        QtWindow::Hosting hosting;
        hosting.mainWindow = [mainWindow] { return mainWindow; };
        // The factory captures `this`, so it may not be called once this object is gone; `last` is
        // borrowed and dangles after its bar is destroyed.
        hosting.makeTitleBar = [this](QtWindow&, const std::wstring&, const std::wstring&, bool) {
            ++made;
            auto bar = plix::makeOwner<FakeTitleBar>();
            last = bar.get();
            return plix::OwnerPtr<IQtWindowTitleBar>(std::move(bar));
        };
        m_previous = QtWindow::setHosting(hosting);
    }
    ~ScopedWindowHosting() { QtWindow::setHosting(std::move(m_previous)); }
    ScopedWindowHosting(const ScopedWindowHosting&) = delete;
    ScopedWindowHosting& operator=(const ScopedWindowHosting&) = delete;

    FakeTitleBar* last = nullptr;
    int made = 0;

private:
    QtWindow::Hosting m_previous;
};

}  // namespace tovi::test
