/*
 * Lays out a window of standard Qt widgets, restyles it with the default style sheet under the
 * light and then the dark theme, and checks pixels grabbed from it. The window's constructor
 * builds every row once, and the test keeps using those same widgets through both passes. Each
 * pass goes in a fixed order: theme, sheet, screenshot, comparison of resting pictures, then real
 * pointer moves that must change the picture. The pass ends by taking the pointer away, so the
 * next one starts without hover.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/Screenshots.h"

#include <tovi/Base/StyleSheet/StyleSheetComposer.h>

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets>

using tovi::ETheme;

namespace {

using tovi::test::screenshotFolder;

/// A window of standard Qt widgets in every state whose pictures the default sheets draw.
class Gallery : public QWidget {
public:
    // Widgets are created without a parent; adding them to the grid, which is installed on this
    // window, makes the window their owner, so nothing here is deleted by hand.
    Gallery()
    {
        auto* grid = new QGridLayout(this);
        int row = 0;
        // Puts the title in column 0 and the widgets from column 1 on, in the order given. It
        // holds `row` by reference and advances it after each call, so the order of calls is the
        // order of rows.
        const auto addRow = [&](const char* title, std::initializer_list<QWidget*> widgets) {
            grid->addWidget(new QLabel(QString::fromUtf8(title)), row, 0);
            int column = 1;
            for (QWidget* widget : widgets)
                grid->addWidget(widget, row, column++);
            ++row;
        };

        uncheckedBox = new QCheckBox(QStringLiteral("Unchecked"));
        checkedBox = new QCheckBox(QStringLiteral("Checked"));
        checkedBox->setChecked(true);
        addRow("Check boxes",
            {uncheckedBox, checkedBox, disabled(new QCheckBox(QStringLiteral("Disabled"))),
                disabled(checked(new QCheckBox(QStringLiteral("Disabled, checked"))))});

        uncheckedRadio = new QRadioButton(QStringLiteral("Unchecked"));
        checkedRadio = new QRadioButton(QStringLiteral("Checked"));
        // Radio buttons under one parent exclude each other by default. Out of that group, this
        // one stays checked whatever happens to its siblings in the same window.
        checkedRadio->setAutoExclusive(false);
        checkedRadio->setChecked(true);
        addRow("Radio buttons",
            {uncheckedRadio, checkedRadio, disabled(new QRadioButton(QStringLiteral("Disabled"))),
                disabled(checked(new QRadioButton(QStringLiteral("Disabled, checked"))))});

        spinBox = new QSpinBox;
        spinBox->setValue(12);
        auto* doubleSpinBox = new QDoubleSpinBox;
        doubleSpinBox->setValue(0.5);
        addRow("Spin boxes", {spinBox, disabled(new QSpinBox), doubleSpinBox, disabled(new QDoubleSpinBox)});

        auto* combo = new QComboBox;
        combo->addItems({QStringLiteral("Millimetres"), QStringLiteral("Metres")});
        auto* edit = new QLineEdit(QStringLiteral("Wall 1"));
        auto* defaultButton = new QPushButton(QStringLiteral("Default"));
        // A dynamic property that a style sheet selector can match, separate from Qt's own default
        // flag set next. It is set before any sheet is applied, because changing a property later
        // does not restyle a widget by itself.
        defaultButton->setProperty("is_default", true);
        defaultButton->setDefault(true);
        addRow("Inputs", {combo, edit, disabled(new QLineEdit(QStringLiteral("Read only")))});
        addRow("Buttons",
            {new QPushButton(QStringLiteral("Apply")), defaultButton,
                disabled(new QPushButton(QStringLiteral("Disabled")))});

        tree = new QTreeWidget;
        tree->setHeaderHidden(true);
        auto* open = new QTreeWidgetItem(tree, {QStringLiteral("Level 1 (open, partly checked)")});
        // Set by hand: the item lacks the auto-tristate flag, so its state does not follow from
        // its one checked and one unchecked child.
        open->setCheckState(0, Qt::PartiallyChecked);
        auto* ticked = new QTreeWidgetItem(open, {QStringLiteral("Wall (checked)")});
        ticked->setCheckState(0, Qt::Checked);
        auto* empty = new QTreeWidgetItem(open, {QStringLiteral("Door (unchecked)")});
        empty->setCheckState(0, Qt::Unchecked);
        auto* closed = new QTreeWidgetItem(tree, {QStringLiteral("Level 2 (closed)")});
        closed->setCheckState(0, Qt::Unchecked);
        // The child is what gives the closed item something to expand, and so a closed branch mark
        // next to the open one above.
        new QTreeWidgetItem(closed, {QStringLiteral("Window")});
        open->setExpanded(true);
        tree->setMinimumHeight(120);

        auto* list = new QListWidget;
        list->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
        list->setCurrentRow(1);
        auto* table = new QTableWidget(3, 2);
        table->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Height")));
        table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("3000")));
        addRow("Views", {tree, list, table});

        auto* tabs = new QTabWidget;
        tabs->addTab(new QLabel(QStringLiteral("First page")), QStringLiteral("First"));
        tabs->addTab(new QLabel(QStringLiteral("Second page")), QStringLiteral("Second"));
        auto* group = new QGroupBox(QStringLiteral("Group"));
        // Set explicitly to false, since a selector that asks for the value "false" does not match
        // a widget without the property.
        group->setProperty("no_title", false);
        (new QVBoxLayout(group))->addWidget(new QLabel(QStringLiteral("Inside a group")));
        auto* scrollBar = new QScrollBar(Qt::Horizontal);
        scrollBar->setRange(0, 100);
        // The handle's share of the groove is page step over range plus page step: 30 / (100 +
        // 30), about 23 percent, so both handle and empty groove show.
        scrollBar->setPageStep(30);
        addRow("Panels", {tabs, group, scrollBar});
    }

    // Kept for the test to grab and hover. The window owns them, so they are valid only as long as
    // it lives.
    QCheckBox* uncheckedBox;
    QCheckBox* checkedBox;
    QRadioButton* uncheckedRadio;
    QRadioButton* checkedRadio;
    QSpinBox* spinBox;
    QTreeWidget* tree;

private:
    // Returns the same pointer with its own type, so calls nest inside a row's list, as in
    // disabled(checked(new QCheckBox(...))).
    template<class W> static W* disabled(W* widget)
    {
        widget->setEnabled(false);
        return widget;
    }
    template<class W> static W* checked(W* widget)
    {
        widget->setChecked(true);
        return widget;
    }
};

// Renders the leftmost 16 pixels at full height, where a check box or radio button has its
// indicator in a left-to-right layout. The label beyond that strip stays out, so differing texts
// hardly count in a comparison.
QImage indicatorOf(QWidget* button)
{
    return button->grab(QRect(0, 0, 16, button->height())).toImage();
}

/// Whether the picture holds more than one colour, so that something was drawn on it.
bool drawn(const QImage& image)
{
    // Each pixel is compared with the top left one, so the first that differs settles it. A plain
    // area gives false, and so does an empty image, whose loops never run.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
        }
    }
    return false;
}

TEST(StyleSheetGallery, ShowsEveryPictureOfTheDefaultSheetsInBothThemes)
{
    // Declared before the gallery, so it is destroyed after it and outlives every widget drawn
    // under it.
    tovi::test::ScopedPalette palette(ETheme::Light);
    Gallery gallery;
    gallery.resize(1100, 560);
    gallery.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));

    for (ETheme theme : {ETheme::Light, ETheme::Dark}) {
        palette.setTheme(theme);
        // Composed again in each pass and only after setTheme, so that whatever the composer takes
        // from the current theme belongs to this pass.
        gallery.setStyleSheet(QString::fromStdString(tovi::StyleSheetComposer::makeDefaultOne()->toString()));
        // Lets the pending restyle, layout and paint events run before the first grab.
        QApplication::processEvents();

        const QString name = theme == ETheme::Light ? QStringLiteral("light") : QStringLiteral("dark");
        EXPECT_TRUE(gallery.grab().save(screenshotFolder() + QStringLiteral("/style-sheets-") + name + ".png"));

        EXPECT_NE(indicatorOf(gallery.uncheckedBox), indicatorOf(gallery.checkedBox)) << name.toStdString();
        EXPECT_NE(indicatorOf(gallery.uncheckedRadio), indicatorOf(gallery.checkedRadio)) << name.toStdString();
        EXPECT_TRUE(drawn(indicatorOf(gallery.uncheckedBox))) << name.toStdString();
        // Left edge of the 16 pixel strip at the right end of the spin box. At a width of 100 it
        // is 84, and the grab below covers x 84 to 99 and y 2 to 9.
        const int arrows = gallery.spinBox->width() - 16;
        const auto upArrow = [&] { return gallery.spinBox->grab(QRect(arrows, 2, 16, 8)).toImage(); };
        EXPECT_TRUE(drawn(upArrow()));

        // The hovered pictures: a check box, and the up arrow of a spin box.
        const QImage resting = indicatorOf(gallery.uncheckedBox);
        // x 8 is the middle of the 16 pixel strip that indicatorOf grabs.
        QTest::mouseMove(gallery.uncheckedBox, QPoint(8, gallery.uncheckedBox->height() / 2));
        // Hover arrives through the event loop, so the picture is grabbed again until it differs
        // from the resting one or the wait times out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return indicatorOf(gallery.uncheckedBox) != resting; }));
        gallery.uncheckedBox->grab().save(screenshotFolder() + "/check-box-hovered-" + name + ".png");
        const QImage restingArrow = upArrow();
        // Lands inside the strip that upArrow grabs: at a width of 100 this is (92, 6).
        QTest::mouseMove(gallery.spinBox, QPoint(arrows + 8, 6));
        EXPECT_TRUE(QTest::qWaitFor([&] { return upArrow() != restingArrow; }));
        gallery.spinBox->grab().save(screenshotFolder() + "/spin-box-hovered-" + name + ".png");
        // The bottom left corner is off the spin box, so the next theme's first pictures are taken
        // with nothing hovered.
        QTest::mouseMove(&gallery, QPoint(2, gallery.height() - 2));
    }
}

}  // namespace
