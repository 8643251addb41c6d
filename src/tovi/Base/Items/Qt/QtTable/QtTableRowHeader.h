#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>

#include <QLabel>
#include <QWidget>

namespace tovi {

class QtTableRow;
class TableRow;
class TableRowHeaderButton;

/// The view of a button in a row header: a button view fixed at 24 x 24 whose click also reaches
/// the host as `onClicked` with the row and the button's index.
class QtTableRowHeaderButton : public QtButtonEx {
public:
    QtTableRowHeaderButton(TableRowHeaderButton* item, QWidget* parent, const ButtonAppearanceSetting* setting);

protected:
    void setStyle() override;
};

/// Column 0 of a data row: an indentation that grows with the row's depth, an expander arrow for
/// rows with children, the elided caption and the row's header buttons in fixed slots. A press
/// outside the buttons collapses or expands the row.
class QtTableRowHeader : public QWidget {
public:
    static constexpr int kSlotSide = 24;

    /// Made without a parent, or in the cell holder that the table puts it into.
    explicit QtTableRowHeader(QtTableRow* row, QWidget* parent = nullptr);

    /// The arrow follows the row's expansion.
    void updateExpanderIcon();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TableRow* row() const;

    QtTableRow* m_row;
    QLabel* m_expander = nullptr;
    QLabel* m_caption = nullptr;
    QWidget* m_buttons = nullptr;
};

}  // namespace tovi
