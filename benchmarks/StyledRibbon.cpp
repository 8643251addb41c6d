/*
 * Builds the plain-Qt counterpart of the ribbon, with the same captions, icon folder and page
 * sizes as the library's side. `build()` creates the pages and notes each button in `m_all`, which
 * `switchTheme` walks to restyle them one by one. `selectPage` needs `build()` first, because
 * `m_pages` is null until then.
 */
#include "StyledRibbon.h"

#include "Ribbon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace bench {

StyledRibbon::StyledRibbon(int buttons) : m_buttons(buttons)
{
    m_window.resize(kRibbonWidth, kRibbonHeight);
}

QString StyledRibbon::sheet(bool dark)
{
    // The places run in threes of background, text and border: 1 to 3 normal, 4 to 6 hover, 7 to 9
    // pressed, 10 to 12 disabled, 13 to 15 checked. In the dark set the fourth value, #3A3D43, is
    // thus the hover background. A new colour must keep this order in both calls below.
    static const QString form
        = QStringLiteral("QToolButton { background-color: %1; color: %2; border: 1px solid %3; border-radius: 4px;"
                         " padding: 2px 4px 2px 4px; margin: 0px; font-family: \"Noto Sans\"; font-size: 12px;"
                         " min-width: 52px; max-width: 64px; min-height: 58px; text-align: center; }\n"
                         "QToolButton:hover { background-color: %4; color: %5; border: 1px solid %6;"
                         " border-radius: 4px; }\n"
                         "QToolButton:pressed { background-color: %7; color: %8; border: 1px solid %9;"
                         " padding-top: 3px; padding-left: 5px; border-radius: 4px; }\n"
                         "QToolButton:disabled { background-color: %10; color: %11; border: 1px solid %12;"
                         " border-radius: 4px; }\n"
                         "QToolButton:checked { background-color: %13; color: %14; border: 1px solid %15; }\n");
    if (dark)
        return form.arg("#2B2D31", "#E6E7EA", "#2B2D31", "#3A3D43", "#FFFFFF", "#4A4E56", "#1F2124", "#FFFFFF",
            "#3D7EFF", "#2B2D31", "#6B6F78", "#2B2D31", "#24324D", "#FFFFFF", "#3D7EFF");
    return form.arg("#F7F8FA", "#1D2129", "#F7F8FA", "#E8EBF0", "#1D2129", "#D5DAE3", "#D9DEE7", "#1D2129", "#3D7EFF",
        "#F7F8FA", "#A8ADB7", "#F7F8FA", "#E3ECFF", "#1D2129", "#3D7EFF");
}

void StyledRibbon::build()
{
    auto* column = new QVBoxLayout(&m_window);
    column->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget;
    column->addWidget(m_pages);
    // Starts in the light theme, as `OurRibbon` does, so a switch to dark changes every button on
    // either side.
    const QString light = sheet(false);
    const QIcon icon(QString::fromStdWString(kIconFolder) + QStringLiteral("32x32.png"));
    // With 63 buttons the first page gets five full groups and the second gets one of 10 and one
    // of 3. With none there is no page at all.
    for (int first = 0; first < m_buttons; first += kButtonsPerPage) {
        auto* page = new QWidget;
        auto* groups = new QHBoxLayout(page);
        groups->setContentsMargins(4, 4, 4, 4);
        for (int block = first; block < std::min(m_buttons, first + kButtonsPerPage); block += kButtonsPerBlock) {
            auto* group = new QWidget;
            auto* row = new QHBoxLayout(group);
            row->setContentsMargins(8, 0, 0, 0);
            row->setSpacing(4);
            for (int index = block; index < std::min(m_buttons, block + kButtonsPerBlock); ++index) {
                auto* button = new QToolButton;
                button->setIcon(icon);
                button->setIconSize(QSize(32, 32));
                button->setText(QString::fromStdWString(captionOf(index)));
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                button->setStyleSheet(light);
                row->addWidget(button);
                // Does not own the button: the layouts place it under `m_window`, which deletes
                // it.
                m_all.push_back(button);
            }
            groups->addWidget(group);
        }
        // Takes up the spare width, so the groups stay together on the left, also on a page that
        // is not full.
        groups->addStretch();
        // The first page added becomes the current one, so page 0 shows without a call to
        // `selectPage`.
        m_pages->addWidget(page);
    }
    m_window.show();
}

void StyledRibbon::switchTheme(bool dark)
{
    // The text is composed once, but each button still applies it as a sheet of its own.
    const QString themed = sheet(dark);
    for (QToolButton* button : m_all)
        button->setStyleSheet(themed);
}

}  // namespace bench
