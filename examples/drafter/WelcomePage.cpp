#include "WelcomePage.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/Util/Utility/Utility.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kPageSheet = R"(
QWidget#welcome { background: transparent; }
QLabel#title { font-size: 30px; font-weight: 600; color: %1; }
QLabel#subtitle { font-size: 14px; color: %2; }
QPushButton#start { font-size: 14px; color: #FFFFFF; background: #1F6BD0; border: 2px solid #1F6BD0;
                    border-radius: 6px; padding: 8px 26px; }
QPushButton#start:hover { background: #2A78DE; border-color: #2A78DE; }
QPushButton#start:focus { border-color: %1; }
QLabel#hint { font-size: 12px; color: %2; }
)";

/// The page's sheet with the text colours of the theme the user chose.
QString pageSheet()
{
    const bool dark = tovi::BaseUtil::currentTheme() == tovi::ETheme::Dark;
    return QString::fromLatin1(kPageSheet)
        .arg(QLatin1String(dark ? "#E6E8EB" : "#1F2329"), QLatin1String(dark ? "#A0A7B1" : "#636B77"));
}

QString shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text);
}

/// The page's button, which has the keyboard: the letters typed on it are typed hotkeys, and Space
/// completes them rather than pressing the button, which Return does.
class StartButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (tovi::HotkeyManager::get()->takeTypedKey(event)) {
            event->accept();
            return;
        }
        const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
        if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            event->accept();
            click();
            return;
        }
        // Space alone presses nothing, and does not reach the window, which the library minimises on it.
        if (event->key() == Qt::Key_Space) {
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

/// The page's widget, which takes the colours of the theme each time it comes on the screen: the
/// theme may have changed while the welcome stage was away, and the page's area stays visible
/// all that time.
class Page : public QWidget {
public:
    /// Sets the sheet of the current theme, unless it is set already.
    void applyTheme()
    {
        const bool dark = tovi::BaseUtil::currentTheme() == tovi::ETheme::Dark;
        if (m_styled && dark == m_dark)
            return;
        m_styled = true;
        m_dark = dark;
        setStyleSheet(pageSheet());
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        applyTheme();
        QWidget::showEvent(event);
        // The keyboard goes to the page's button, as it does at the start: N, P and Space start a
        // plan, as the hint says, and so does Return. Without a widget to take it, Space would reach
        // the main window, which the library minimises on Space in the welcome stage.
        if (auto* start = findChild<QPushButton*>(QStringLiteral("start")))
            start->setFocus(Qt::OtherFocusReason);
    }

private:
    bool m_styled = false;
    bool m_dark = false;
};

}  // namespace

WelcomePage::WelcomePage(std::function<void()> startPlan)
    : ArrangementAreaContent(L"DrafterWelcome"), m_startPlan(std::move(startPlan))
{
}

WelcomePage::~WelcomePage()
{
    if (arrangementArea())
        arrangementArea()->disconnectFromArrangementAreaContent();
    delete m_widget.data();
}

void WelcomePage::onPostConnectedWithArrangementArea()
{
    auto* page = new Page;
    page->setObjectName(QStringLiteral("welcome"));
    page->applyTheme();
    auto* layout = new QVBoxLayout(page);
    layout->addStretch(2);
    auto* title = new QLabel(shown(QT_TRANSLATE_NOOP("Drafter", "欢迎使用 Drafter")), page);
    title->setObjectName(QStringLiteral("title"));
    auto* subtitle
        = new QLabel(shown(QT_TRANSLATE_NOOP("Drafter", "画墙、开门、摆家具：一个小小的平面图编辑器。")), page);
    subtitle->setObjectName(QStringLiteral("subtitle"));
    auto* start = new StartButton(shown(QT_TRANSLATE_NOOP("Drafter", "新建平面图")), page);
    start->setObjectName(QStringLiteral("start"));
    start->setCursor(Qt::PointingHandCursor);
    auto* hint = new QLabel(shown(QT_TRANSLATE_NOOP("Drafter", "提示：输入 N、P 再按空格，也能新建平面图。")), page);
    hint->setObjectName(QStringLiteral("hint"));
    for (QWidget* widget : std::initializer_list<QWidget*> {title, subtitle, start, hint})
        layout->addWidget(widget, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    QObject::connect(start, &QPushButton::clicked, page, [this] { m_startPlan(); });
    m_widget = page;
    tovi::Utility::setQtWidgetParent(this);
    m_widget->setVisible(m_widget->parentWidget() != nullptr);
}

void WelcomePage::onPreDisconnectedFromArrangementArea()
{
    if (m_widget)
        m_widget->deleteLater();
    m_widget.clear();
}

void WelcomePage::onPostGeometryChanged()
{
    tovi::Utility::refreshQtWidgetGeometry(this);
}

void WelcomePage::onPostVisibilityChanged()
{
    if (!m_widget || !arrangementArea())
        return;
    m_widget->setVisible(arrangementArea()->visible());
}

void WelcomePage::onEvent(tovi::ArrangementAreaEvent* event)
{
    if (event && event->type() == tovi::ArrangementAreaEvent::EType::PreferencesChanged && m_widget)
        static_cast<Page*>(m_widget.data())->applyTheme();
}
