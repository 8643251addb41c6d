/*
 * Builds the footer row from the pallet's footer model and keeps one button current, on screen and
 * in the model alike. The constructor runs build() once to create the widgets and fill m_labels
 * and m_buttons; refresh() later recolours and updates states but adds no items. A button's
 * position in m_buttons is the index the model stores, and setCurrentButton() is where it changes.
 */
#include "QtPalletFooter.h"

#include <tovi/Base/Check.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Util/Utility/Utility.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace tovi {

namespace {

QColor qColorOf(const Color& color)
{
    return QColor(color.red(), color.green(), color.blue(), color.alpha());
}

/// The height the row's layout gives `widget`: its hint within its own bounds. A footer button's
/// fixed size is its height, whatever its hint says.
int heightInRow(const QWidget& widget)
{
    // A fixed size sets both bounds, so a button fixed at 28 counts as 28 even with a hint of 20.
    return std::clamp(widget.sizeHint().height(), widget.minimumHeight(), widget.maximumHeight());
}

}  // namespace

QtPalletFooter::QtPalletFooter(Pallet* pallet) : m_pallet(pallet)
{
    build();
}

QtPalletFooter::~QtPalletFooter() = default;

void QtPalletFooter::build()
{
    QWidget* shell = m_pallet ? m_pallet->qtWidget() : nullptr;
    setObjectName(shell ? QStringLiteral("QtPalletFooter#") + shell->objectName() : QStringLiteral("QtPalletFooter"));
    if (!m_pallet)
        return;
    const PalletFooter& footer = m_pallet->footer();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(footer.spacing);
    layout->setContentsMargins(
        footer.layoutMargins.left, footer.layoutMargins.top, footer.layoutMargins.right, footer.layoutMargins.bottom);
    int tallest = 0;
    for (const PalletFooter::LeftItem& item : footer.leftItems) {
        QWidget* widget = nullptr;
        if (item.first == std::uint8_t(PalletFooter::EItemKind::Label)) {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            // Font and text have to be set before heightInRow() asks for the size hint below, or
            // the row would be measured without them.
            Utility::setFont(label);
            label->setText(QString::fromStdWString(item.second));
            m_labels.push_back(label);
            widget = label;
        } else if (item.first == std::uint8_t(PalletFooter::EItemKind::Button)) {
            auto* button = new QtPalletButton(this, item.second);
            m_buttons.push_back(button);
            widget = button;
        } else {
            continue;
        }
        layout->addWidget(widget, 0, Qt::AlignLeft);
        tallest = std::max(tallest, heightInRow(*widget));
    }
    layout->addStretch();
    for (const std::wstring& text : footer.rightButtons) {
        auto* button = new QtPalletButton(this, text);
        m_buttons.push_back(button);
        layout->addWidget(button, 0, Qt::AlignRight);
        tallest = std::max(tallest, heightInRow(*button));
    }
    if (!m_buttons.empty()) {
        // The index counts buttons only: with a label and button A at the left and button B at the
        // right, A is 0 and B is 1. An index out of range, such as -1, selects the first button,
        // and setCurrentButton() writes 0 back to the model.
        const int index = footer.currentButtonIndex;
        const bool inRange = index >= 0 && index < int(m_buttons.size());
        setCurrentButton(m_buttons[inRange ? std::size_t(index) : 0]);
    }
    // The tallest item, labels too, so that a footer of labels alone still shows them.
    setFixedHeight(footer.layoutMargins.top + footer.layoutMargins.bottom + tallest);
    applyColors();
}

void QtPalletFooter::applyColors()
{
    if (!m_pallet)
        return;
    const PalletFooter& footer = m_pallet->footer();
    const QColor background = qColorOf(footer.backgroundColor());
    Utility::setBackground(this, background);
    for (QLabel* label : m_labels) {
        Utility::setBackground(label, background);
        Utility::setTextColor(label, qColorOf(footer.textColor()));
    }
}

int QtPalletFooter::indexOf(const QtPalletButton* button) const
{
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), button);
    return found == m_buttons.end() ? -1 : int(found - m_buttons.begin());
}

// Null clears the selection but leaves the model's index as it was.
void QtPalletFooter::setCurrentButton(QtPalletButton* button)
{
    if (button == m_current)
        return;
    if (m_current)
        m_current->setSelected(false);
    m_current = button;
    if (!button)
        return;
    button->setSelected(true);
    const int index = indexOf(button);
    if (m_pallet && m_pallet->footer().currentButtonIndex != index)
        m_pallet->rFooter().currentButtonIndex = index;
}

void QtPalletFooter::selectNextButton()
{
    if (m_buttons.empty())
        return;
    // With three buttons, 1 leads to 2 and 2 back to 0; no current button gives -1, which also
    // leads to 0.
    const int index = indexOf(m_current);
    const bool last = index < 0 || index + 1 >= int(m_buttons.size());
    setCurrentButton(m_buttons[last ? 0 : std::size_t(index + 1)]);
}

void QtPalletFooter::selectPreviousButton()
{
    if (m_buttons.empty())
        return;
    // With three buttons, 0 leads to 2, and so does the -1 of no current button.
    const int index = indexOf(m_current);
    setCurrentButton(m_buttons[index <= 0 ? m_buttons.size() - 1 : std::size_t(index - 1)]);
}

void QtPalletFooter::focusCurrentButton()
{
    if (m_current)
        m_current->setFocus(Qt::TabFocusReason);
}

// The button becomes current before the handler is called, so the handler finds the clicked
// button's index in the model. Without a handler, a click closes.
void QtPalletFooter::onButtonClicked(QtPalletButton* button)
{
    setCurrentButton(button);
    Pallet* pallet = m_pallet;
    if (!pallet)
        return;
    IPalletEventHandler* handler = pallet->eventHandler();
    if (!handler) {
        Q_EMIT onClose();
        return;
    }
    // The handler may destroy this footer while it runs; the pointer then turns null, and the
    // signal must not be emitted from a dead object.
    QPointer<QtPalletFooter> alive(this);
    const bool close = handler->onFooterButtonClicked(pallet);
    if (close && alive)
        Q_EMIT onClose();
}

void QtPalletFooter::refresh()
{
    applyColors();
    if (!m_pallet)
        return;
    const std::map<std::wstring, bool>& states = m_pallet->footer().buttonStates;
    for (QtPalletButton* button : m_buttons) {
        TOVI_CHECK(button, "button为空", continue);
        // States are keyed by the button's text, so buttons with equal text share one state. A
        // button without an entry is passed the selected flag it already has.
        const auto state = states.find(button->text().toStdWString());
        if (state != states.end())
            button->setAvailable(state->second);
        else
            button->setSelected(button->selected());
    }
}

}  // namespace tovi
