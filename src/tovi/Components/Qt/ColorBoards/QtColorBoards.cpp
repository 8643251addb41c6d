/*
 * Fills the boards of a colour picker and passes picked colours on by signal. The preset board
 * lays out shades of each preset hue and a grey ramp; a pick there is also noted in
 * ColorBoardsState, the one state that the boards share. The board of commonly used colours takes
 * that noted pick when its add button is clicked, appends it to the shared list and shows the list
 * in its well. The list is kept in the state rather than in a board, so it outlives the board that
 * filled it.
 */
#include <tovi/Components/Qt/ColorBoards/QtColorBoards.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Components/ColorPicker.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Translator.h>

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tovi {

namespace {

constexpr double kShadeStep = 0.13333333333333333;
constexpr double kShadeFloor = 0.2;
constexpr int kDarkerShades = 7;
constexpr int kPalerShades = 6;
constexpr int kBoardMargin = 8;
constexpr int kBoardSpacing = 8;
constexpr int kHintHeight = 28;
constexpr int kHintMarkSide = 12;
constexpr int kTitlePixelSize = 12;
constexpr int kHintPixelSize = 10;
const QColor kHintText(127, 127, 127, 255);

const char* const kPresetHues[] = {"#f5222d", "#fa541c", "#fa8c16", "#faad14", "#fadb14", "#a0d911", "#52c41a",
    "#13c2c2", "#1890ff", "#2f54eb", "#722ed1", "#eb2f96"};

QString translated(const QString& text)
{
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", text);
}

QLabel* labelOfPixelSize(const QString& text, int pixelSize)
{
    auto* label = new QLabel(text);
    // Plain text keeps Qt from reading markup into a translated string.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

QFrame* separatorLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

ColorBoardsState::ColorBoardsState()
{
    for (const char* name : kPresetHues)
        presetColors.emplace_back(QString::fromLatin1(name));
}

// Made on the first call and kept until the process ends; every caller gets the same object by
// reference and may change it.
ColorBoardsState& ColorBoardsState::get()
{
    static ColorBoardsState state;
    return state;
}

// Gives one row of shades of a hue, from dark to pale. The front cells keep the saturation and
// raise the brightness from 0.2 of the hue's own to all of it: cell 6 has 6 * 0.1333 + 0.2 = 1,
// the hue itself. The back cells keep the brightness and are filled from the end, where the
// saturation is 0.2 of the hue's own and grows by 0.1333 with each step inwards.
std::vector<QColor> QtPresetColorBoard::shadesOf(const QColor& hue)
{
    qreal h = 0;
    qreal s = 0;
    qreal v = 0;
    hue.getHsvF(&h, &s, &v);
    std::vector<QColor> shades(kShades);
    for (int j = 0; j < kDarkerShades; ++j)
        shades[j] = QColor::fromHsvF(h, s, (j * kShadeStep + kShadeFloor) * v, 1.0).toRgb();
    for (int j = 0; j < kPalerShades; ++j)
        shades[kShades - 1 - j] = QColor::fromHsvF(h, (j * kShadeStep + kShadeFloor) * s, v, 1.0).toRgb();
    return shades;
}

QtColorWell::Colors QtPresetColorBoard::greyRamp()
{
    const QColor black(QStringLiteral("#000000"));
    qreal h = 0;
    qreal s = 0;
    qreal v = 0;
    // Black has no hue, which Qt reports as -1 and also accepts back in fromHsvF. Its saturation
    // is 0, so every cell built from these values is a grey.
    black.getHsvF(&h, &s, &v);
    // One ramp from black to white runs through both rows, so that no two cells show one grey.
    constexpr int kCells = 2 * kShades;
    QtColorWell::Colors rows(2, std::vector<QColor>(kShades));
    // The brightness is i / (kCells - 1), since v is 0: exactly 0 in the first cell and 1 in the
    // last. The product with 1 - v comes first and is a floating-point number, so the division
    // does not truncate.
    for (int i = 0; i < kCells; ++i)
        rows[i / kShades][i % kShades] = QColor::fromHsvF(h, s, v + (1 - v) * i / (kCells - 1), 1.0).toRgb();
    return rows;
}

QtPresetColorBoard::QtPresetColorBoard()
{
    QtColorWell::Colors shades;
    // The well gets one row for each hue in the list at this moment; a hue added to the state
    // later does not reach a board already built.
    for (const QColor& hue : ColorBoardsState::get().presetColors)
        shades.push_back(shadesOf(hue));
    m_shades = new QtColorWell(this, static_cast<int>(shades.size()), kShades, shades);
    m_greys = new QtColorWell(this, 2, kShades, greyRamp());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBoardMargin, kBoardMargin, kBoardMargin, 0);
    layout->setSpacing(kBoardSpacing);
    layout->addWidget(m_shades);
    layout->addWidget(separatorLine());
    layout->addWidget(m_greys);
    layout->addWidget(separatorLine());

    // The handler captures the well by value because the loop variable is gone when a cell is
    // selected, and row and column mean nothing without their well.
    for (QtColorWell* well : {m_shades, m_greys})
        connect(well, &QtWellArray::selected, this, [this, well](int row, int column) { pick(well, row, column); });
}

// Records the pick before the signal goes out, so a receiver already finds it in the state. The
// flag marks a pick that has not yet been added to the commonly used colours.
void QtPresetColorBoard::pick(const QtColorWell* well, int row, int column)
{
    ColorBoardsState& state = ColorBoardsState::get();
    state.pickedColor = well->colorAt(row, column);
    state.picked = true;
    emit picked(state.pickedColor);
}

QtCommonlyUsedColorBoard::QtCommonlyUsedColorBoard(ColorPicker* owner) : m_owner(owner)
{
    buildBoard();
}

void QtCommonlyUsedColorBoard::buildBoard()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBoardMargin, 6, kBoardMargin, kBoardMargin);
    layout->setSpacing(7);
    layout->addWidget(makeTitleRow());
    // Without its two buttons the board ends at the title row, with neither hint nor well; the
    // click handlers that use those are connected only when the buttons exist.
    if (!m_addButton)
        return;
    layout->addWidget(m_hint = makeHint());

    const int columns = QtPresetColorBoard::kShades;
    // The cells start with invalid colours, which stand for blank ones. The selection handler
    // tests for this, so a click on a blank cell picks nothing.
    m_well = new QtColorWell(this, kRows, columns, QtColorWell::Colors(kRows, std::vector<QColor>(columns)));
    layout->addWidget(m_well);
    connect(m_well, &QtWellArray::selected, this, [this](int row, int column) {
        const QColor color = m_well->colorAt(row, column);
        if (color.isValid())
            emit picked(color);
    });
    fillWell();
}

QWidget* QtCommonlyUsedColorBoard::makeTitleRow()
{
    auto* title = new QWidget;
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(labelOfPixelSize(translated(QStringLiteral("常用颜色")), kTitlePixelSize), 0, Qt::AlignLeft);
    row->addStretch();

    const std::vector<FamilyTypeButton*> buttons = m_owner ? m_owner->buttons() : std::vector<FamilyTypeButton*>();
    // A null owner gives an empty list and leaves here too, so m_owner is not null past this
    // check.
    TOVI_CHECK(buttons.size() >= 2, "the size of color picker btns should not less than two", return title);
    const ButtonAppearanceSetting* look = m_owner->getButtonAppearanceSetting();
    // The buttons are shared by every board: the newest board's views take them over.
    for (FamilyTypeButton* button : {buttons[0], buttons[1]})
        button->disconnectFromQtItem();
    m_addButton = new QtFamilyTypeButton(buttons[0], title, look);
    m_deleteButton = new QtFamilyTypeButton(buttons[1], title, look);
    row->addWidget(m_addButton, 0, Qt::AlignRight);
    row->addWidget(m_deleteButton, 0, Qt::AlignRight);
    connect(m_addButton, &QPushButton::clicked, this, &QtCommonlyUsedColorBoard::onAddColorBtnClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &QtCommonlyUsedColorBoard::onDeleteColorBtnClicked);
    return title;
}

QWidget* QtCommonlyUsedColorBoard::makeHint()
{
    auto* hint = new QWidget;
    hint->setFixedHeight(kHintHeight);
    auto* outer = new QVBoxLayout(hint);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* mark = new QLabel;
    mark->setFixedSize(kHintMarkSide, kHintMarkSide);
    mark->setStyleSheet(QStringLiteral("QLabel{border:1px dotted #7F7F7F;}"));
    row->addWidget(mark);
    QLabel* text = labelOfPixelSize(translated(QStringLiteral("点击\"+\"添加常用颜色")), kHintPixelSize);
    Utility::setTextColor(text, kHintText);
    text->setAutoFillBackground(false);
    row->addWidget(text);
    row->addStretch();
    // The row belongs to no widget until now; adding it to the outer layout makes hint the parent
    // of the mark and the text.
    outer->addLayout(row);
    outer->addStretch();
    return hint;
}

// Copies the shared list into the grid row by row and blanks the cells after its end. Either the
// well or the hint is visible afterwards, depending on whether the list has a colour.
void QtCommonlyUsedColorBoard::fillWell()
{
    const std::vector<QColor>& colors = ColorBoardsState::get().commonlyUsedColors;
    const int columns = m_well->columns();
    for (int row = 0; row < m_well->rows(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t index = static_cast<std::size_t>(row) * columns + column;
            m_well->setColorAt(row, column, index < colors.size() ? colors[index] : QColor());
        }
    }
    m_well->setVisible(!colors.empty());
    m_hint->setVisible(colors.empty());
}

void QtCommonlyUsedColorBoard::onAddColorBtnClicked()
{
    m_hint->hide();
    ColorBoardsState& state = ColorBoardsState::get();
    if (!state.picked)
        return;
    // One pick can be added once: a second click does nothing to the list until the preset board
    // records another pick.
    state.picked = false;
    state.commonlyUsedColors.push_back(state.pickedColor);
    // The new colour's place in the list gives its cell: with 13 columns, index 14 lands in row 14
    // / 13 = 1, column 14 % 13 = 1.
    const int last = static_cast<int>(state.commonlyUsedColors.size()) - 1;
    const int columns = m_well->columns();
    TOVI_CHECK(m_well->setColorAt(last / columns, last % columns, state.pickedColor), "colorArr的size不对", return );
    m_well->setCurrent(last / columns, last % columns);
    m_well->show();
    m_well->setFocus();
}

void QtCommonlyUsedColorBoard::onDeleteColorBtnClicked()
{
    std::vector<QColor>& colors = ColorBoardsState::get().commonlyUsedColors;
    if (colors.empty())
        return;
    // The current cell's colour goes, or the newest one when the current cell is blank.
    const int columns = m_well->columns();
    const int current = m_well->currentRow() * columns + m_well->currentColumn();
    const int last = static_cast<int>(colors.size()) - 1;
    const int removed = current >= 0 && current <= last ? current : last;
    colors.erase(colors.begin() + removed);
    // The colours after the removed one each move up a cell, so the whole grid is written again.
    fillWell();
    if (colors.empty())
        return;
    // The selection stays on the same cell, which now holds the following colour, so repeated
    // clicks delete onwards. After the last colour goes it steps back: removing index 2 of three
    // leaves two, and min(2, 1) selects index 1.
    const int next = std::min(removed, static_cast<int>(colors.size()) - 1);
    m_well->setCurrent(next / columns, next % columns);
    m_well->setFocus();
}

QtCustomizeColorBoard::QtCustomizeColorBoard()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBoardMargin, kBoardMargin, kBoardMargin, 0);
    layout->setSpacing(kBoardSpacing);
    layout->addWidget(new QLabel(QStringLiteral("This is a label")));
}

}  // namespace tovi
