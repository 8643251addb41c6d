#include <tovi/Components/Qt/ColorBoards/QtColorBoards.h>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace tovi {

namespace {

constexpr double kShadeStep = 0.13333333333333333;
constexpr double kShadeFloor = 0.2;
constexpr double kGreyStep = 0.08333333333333333;
constexpr int kDarkerShades = 7;
constexpr int kPalerShades = 6;
constexpr int kBoardMargin = 8;
constexpr int kBoardSpacing = 8;

const char* const kPresetHues[] = {"#f5222d", "#fa541c", "#fa8c16", "#faad14", "#fadb14", "#a0d911", "#52c41a",
    "#13c2c2", "#1890ff", "#2f54eb", "#722ed1", "#eb2f96"};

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

ColorBoardsState& ColorBoardsState::get()
{
    static ColorBoardsState state;
    return state;
}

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
    black.getHsvF(&h, &s, &v);
    std::vector<QColor> ramp(kShades);
    for (int i = 0; i < kShades; ++i)
        ramp[i] = QColor::fromHsvF(h, s, v + i * kGreyStep, 1.0).toRgb();
    return {std::vector<QColor>(kShades, black), ramp};
}

QtPresetColorBoard::QtPresetColorBoard()
{
    QtColorWell::Colors shades;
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

    for (QtColorWell* well : {m_shades, m_greys})
        connect(well, &QtWellArray::selected, this, [this, well](int row, int column) { pick(well, row, column); });
}

void QtPresetColorBoard::pick(const QtColorWell* well, int row, int column)
{
    ColorBoardsState& state = ColorBoardsState::get();
    state.pickedColor = well->colorAt(row, column);
    state.picked = true;
}

QtCustomizeColorBoard::QtCustomizeColorBoard()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBoardMargin, kBoardMargin, kBoardMargin, 0);
    layout->setSpacing(kBoardSpacing);
    layout->addWidget(new QLabel(QStringLiteral("This is a label")));
}

}  // namespace tovi
