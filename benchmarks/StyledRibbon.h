#pragma once

#include <QStackedWidget>
#include <QWidget>

#include <vector>

class QToolButton;

namespace bench {

/// The plain-Qt baseline of a ribbon: `QToolButton`s with a 32-pixel icon and a caption, each
/// with a style sheet of its own for its normal, hovered, pressed and disabled looks, in pages of
/// 5 groups of 10, one page shown.
class StyledRibbon {
public:
    explicit StyledRibbon(int buttons);

    void build();
    void selectPage(int page) { m_pages->setCurrentIndex(page); }
    /// Replaces every button's sheet by the one of the theme.
    void switchTheme(bool dark);
    QWidget* window() { return &m_window; }

    /// The sheet of a button in a theme; about 600 characters.
    static QString sheet(bool dark);

private:
    int m_buttons;
    QWidget m_window;
    QStackedWidget* m_pages = nullptr;
    std::vector<QToolButton*> m_all;
};

}  // namespace bench
