/*
 * Builds a fixed-size bar with an optional prompt and a finish button, and reports a click through
 * the notification centre instead of to its parent. The button's handler captures nothing, so
 * whoever reacts to the click must listen on the channel. Position, colours and native window are
 * each set on request: a parent that resizes, changes theme or moves to another window has to call
 * the matching method again.
 */
#include <tovi/Components/Qt/Canvas/QtOkCancelButtons.h>

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Base/Check.h>
#include <tovi/NotificationCenter/EventArgs/OkCancelEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/Util/OwnNativeWindow.h>

#include <plix/Translator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace tovi {
namespace {

constexpr int kSpacing = 16;
constexpr int kPromptPixelSize = 12;
constexpr int kButtonWidth = 48;
constexpr int kButtonHeight = 20;

const QString& promptText()
{
    // Translated once, on the first call, and kept for the life of the process.
    static const QString text = plix::TranslatorManager::Get()->Translate("ZantheraFramework", QString("按照范围选取"));
    return text;
}

const QString& finishText()
{
    static const QString text = plix::TranslatorManager::Get()->Translate("ZantheraFramework", QString("完成"));
    return text;
}

QString colorOf(ColorCode code)
{
    return QString::fromStdString(Color::fromCode(code).hex(true));
}

}  // namespace

QtOkCancelButtons::QtOkCancelButtons(QWidget* parent, bool withPrompt) : QWidget(parent)
{
    setObjectName("backgroundWidget");
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_TranslucentBackground);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(kSpacing, 0, kSpacing, 0);
    if (withPrompt) {
        m_prompt = new QLabel(this);
        m_prompt->setTextFormat(Qt::PlainText);
        QFont font = m_prompt->font();
        font.setPixelSize(kPromptPixelSize);
        m_prompt->setFont(font);
        m_prompt->setText(promptText());
        layout->addWidget(m_prompt);
    }
    // makeButton also fills m_finish, which the connection and setStyle below both use.
    layout->addWidget(makeButton());
    QObject::connect(m_finish, &QPushButton::clicked, [] {
        OkCancelEventArgs args(true);
        NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
    });
    setStyle();
}

QtOkCancelButtons::~QtOkCancelButtons() = default;

QPushButton* QtOkCancelButtons::makeButton()
{
    m_finish = new QPushButton(finishText(), this);
    m_finish->setObjectName("finish");
    m_finish->setFixedSize(kButtonWidth, kButtonHeight);
    return m_finish;
}

void QtOkCancelButtons::setPrompt(const std::wstring& prompt)
{
    // A bar built without a prompt has no label, and the call does nothing.
    if (!m_prompt)
        return;
    if (prompt.empty()) {
        m_prompt->hide();
        return;
    }
    m_prompt->setText(promptText());
    m_prompt->show();
}

void QtOkCancelButtons::takeNativeWindow()
{
    giveOwnNativeWindow(this);
}

void QtOkCancelButtons::renewNativeWindow()
{
    // internalWinId is zero while the widget has no native window, and unlike winId it does not
    // create one by asking.
    if (!internalWinId())
        return;
    // Visibility is read before hide() clears it, so that a hidden bar stays hidden and a shown
    // one comes back once the new window exists.
    const bool shown = isVisible();
    hide();
    destroy();
    giveOwnNativeWindow(this);
    setVisible(shown);
}

void QtOkCancelButtons::adjustPosition()
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    // In a parent 800 wide, x is (800 - 168) / 2 = 316. A parent narrower than the bar gives a
    // negative x, and the bar sticks out on both sides.
    move((parent->width() - width()) / 2, kTopMargin);
}

void QtOkCancelButtons::popUp()
{
    adjustPosition();
    show();
}

// The colours are written into the style sheets as text, so they stay as they were until the next
// call. The object name in the selector keeps the background and border off the child widgets.
void QtOkCancelButtons::setStyle()
{
    setStyleSheet(QString("QWidget#backgroundWidget{background-color: %1; border:1px solid %2;}")
                      .arg(colorOf(ColorCode::PanelM), colorOf(ColorCode::Line01)));
    if (m_prompt)
        m_prompt->setStyleSheet(QString("QLabel{color:%1;}").arg(colorOf(ColorCode::Text01)));
    m_finish->setStyleSheet(QString("QPushButton { border:none; border-radius:2px;}"
                                    "QPushButton{color:%1;}"
                                    "QPushButton{background-color: %2;}")
                                .arg(colorOf(ColorCode::TopT2), colorOf(ColorCode::B01)));
}

// A plain QWidget subclass that overrides paintEvent must draw PE_Widget itself, or the background
// and border of its style sheet do not appear.
void QtOkCancelButtons::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

}  // namespace tovi
