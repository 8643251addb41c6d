#include "QtMessageBoard.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Translator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace tovi {

namespace {

constexpr int kIconSide = 16;
constexpr int kIconSpacing = 8;
/// The room a front icon takes beside the texts.
constexpr int kIconRoom = 24;
constexpr int kTextSpacing = 4;

QColor qColorOf(ColorCode code)
{
    const Color& color = Color::fromCode(code);
    return QColor(color.red(), color.green(), color.blue(), color.alpha());
}

/// The position of the footer button "取消" among the footer's buttons, or -1.
int cancelButtonIndex(const PalletFooter& footer)
{
    const std::wstring cancel = plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(L"取消"));
    int index = 0;
    for (const PalletFooter::LeftItem& item : footer.leftItems) {
        if (item.first != std::uint8_t(PalletFooter::EItemKind::Button))
            continue;
        if (item.second == cancel)
            return index;
        ++index;
    }
    for (const std::wstring& text : footer.rightButtons) {
        if (text == cancel)
            return index;
        ++index;
    }
    return -1;
}

}  // namespace

QtMessageBoard::QtMessageBoard(MessageBoard* board) : m_board(board)
{
    setObjectName(QStringLiteral("ToviMessageBoard"));
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    const Margins& m = board->contentMargins;
    row->setContentsMargins(m.left, m.top, m.right, m.bottom);
    Utility::setBackground(this, Color::fromCode(ColorCode::PanelM));
    if (const Info* icon = board->getFrontIcon()) {
        auto* label = new QLabel(this);
        const QPixmap picture(QString::fromStdWString(icon->icon().get(EIconSize::Size16, EIconStatus::Normal, true)));
        if (!picture.isNull())
            label->setPixmap(picture.scaled(kIconSide, kIconSide));
        label->setFixedSize(kIconSide, kIconSide);
        row->addWidget(label, 0, Qt::AlignLeft | Qt::AlignVCenter);
        row->setSpacing(kIconSpacing);
    }
    auto* column = new QWidget(this);
    auto* texts = new QVBoxLayout(column);
    texts->setSpacing(kTextSpacing);
    texts->setContentsMargins(0, 0, 0, 0);
    row->addWidget(column, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel = makeTextLabel(column, board->text(), int(ColorCode::Text01));
    texts->addWidget(m_textLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    if (!board->auxiliaryText().empty()) {
        m_auxiliaryLabel = makeTextLabel(column, board->auxiliaryText(), int(ColorCode::Text03));
        texts->addWidget(m_auxiliaryLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    }
}

QtMessageBoard::~QtMessageBoard() = default;

QLabel* QtMessageBoard::makeTextLabel(QWidget* parent, const std::wstring& text, int colorCode)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The font first: the height is measured with it.
    Utility::setFont(label);
    label->setFixedWidth(m_board->getContentWidth());
    label->setText(QString::fromStdWString(text));
    label->setFixedHeight(std::max(0, label->heightForWidth(m_board->getContentWidth())));
    Utility::setTextColor(label, qColorOf(ColorCode(colorCode)));
    return label;
}

int QtMessageBoard::popup(int x, int y)
{
    Pallet* pallet = m_board ? m_board->pallet() : nullptr;
    if (!pallet)
        return 0;
    pallet->setEventHander(this);
    pallet->rHeader().caption = m_board->caption();
    int height = std::max(m_textLabel->height(), kIconSide);
    // The space between the texts too: without it the layout takes it from the labels and cuts
    // off the bottom of the second text.
    if (m_auxiliaryLabel)
        height += kTextSpacing + m_auxiliaryLabel->height();
    int width = m_textLabel->width() + (m_board->getFrontIcon() ? kIconRoom : 0);
    const Margins& m = m_board->contentMargins;
    setFixedSize(width + m.left + m.right, height + m.top + m.bottom);
    pallet->setQtContent(this, true);
    pallet->rFooter().rightButtons = m_board->buttons();
    pallet->rFooter().currentButtonIndex = m_board->currentButton();
    pallet->setX(x);
    pallet->setY(y);
    // The window takes the size of this widget: the size an earlier popup left behind is not
    // the user's (the board cannot be resized) and would keep a narrower board at the old width.
    pallet->setWidth(0);
    pallet->setHeight(0);
    pallet->setWantBorder(true);

    QPointer<QtMessageBoard> alive(this);
    pallet->show(true);
    // A handler run by the modal loop may have destroyed the board, and its pallet with it.
    if (!alive || !m_board)
        return -1;
    // The loop may end with the window still up: the application quits, which ends every loop.
    // The board has answered then, and goes as it would have closed.
    if (QWidget* window = pallet->qtWidget(); window && window->isVisible())
        window->hide();
    // The widget outlives the window, which the next popup replaces.
    setParent(nullptr);
    pallet->setEventHander(nullptr);
    if (pallet->header().clickedButtonIndex != -1)
        return cancelButtonIndex(pallet->footer());
    if (m_board->buttonClicked() != -1)
        return m_board->buttonClicked();
    // Escape or the window's close: a button the user only moved the highlight to is no answer.
    const int cancel = cancelButtonIndex(pallet->footer());
    return cancel != -1 ? cancel : m_board->currentButton();
}

void QtMessageBoard::onHeaderButtonClicked(Pallet* pallet)
{
    if (pallet)
        pallet->hide(false);
}

bool QtMessageBoard::onFooterButtonClicked(Pallet* pallet)
{
    if (pallet && m_board)
        m_board->setButtonClicked(pallet->footer().currentButtonIndex);
    return true;
}

}  // namespace tovi
