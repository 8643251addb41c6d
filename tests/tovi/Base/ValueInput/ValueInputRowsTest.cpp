/*
 * Runs flag, list and text inputs against real items and their Qt views, in place of fake rows.
 * The fixture fills each item from its input, subscribes the item to the input's control and puts
 * a view of it into a shown window. One test sets values on the inputs and reads the widgets; the
 * other works the widgets and reads the inputs. In both, the recorder must hold each input once,
 * in the order of the changes.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/ValueInputChanges.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/Qt/QtCheck.h>
#include <tovi/Base/Items/Qt/QtList.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/RootItem.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include <vector>

namespace tovi {
namespace {

// Gives the items a root to hang from; the disconnect hook has nothing to do here.
class PanelRoot : public RootItem {
public:
    PanelRoot() : RootItem("tovi::PanelRoot::PanelRoot", EItemType::Toolbar, nullptr) { }

protected:
    void onDisconnectFromMyQtItem() override { }
};

plix::OwnerPtr<Info> named(const wchar_t* caption)
{
    return plix::makeOwner<Info>(caption);
}

/// Rows of a panel as its builder makes them: each value item filled from its input, bound to the
/// input's control, and shown by its view.
class ValueInputRows : public ::testing::Test {
protected:
    ValueInputRows()
    {
        test::tolerateDiagnostic("This plugin does not support");
        plix::OwnerPtr<AppearanceSetting> appearance
            = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::PanelNameValuePairs);
        root.setAppearanceSetting(appearance);
        root.setEventHandler(&handler);

        // The entries go straight into the list item, as the units vector given to the input is
        // empty. They are added before the selection, so that index 0 exists when it is set.
        for (const wchar_t* caption : {L"mm", L"cm", L"m"})
            list.AddItem(named(caption));
        list.SetSelectedIndex(unit.value(), false);
        unit.listControl()->subscribe(&list);
        flag.checkControl()->subscribe(&check);
        width.textControl()->subscribe(&text);
        // The recorder is already listening at this point. The tests expect exactly three inputs
        // in it, so this initial filling must not be announced.
        text.setText(width.value(), false);

        auto* layout = new QVBoxLayout(&window);
        // The views are plain pointers without a delete: adding them to the layout makes the
        // window their parent, and the window destroys them.
        checkView = new QtCheck(&check);
        listView = new QtList(&list);
        textView = new QtText(&text, &window);
        for (QWidget* view :
            {static_cast<QWidget*>(checkView), static_cast<QWidget*>(listView), static_cast<QWidget*>(textView)})
            layout->addWidget(view);
        window.show();
    }
    // Runs before any member is destroyed, so the root lets go of its Qt side while the window and
    // its views still exist.
    ~ValueInputRows() override { root.disconnectFromQtItem(); }

    test::ScopedPalette palette {ETheme::Light};
    IItemEventHandler handler;
    PanelRoot root;
    // Each input is built from the name above it, so the name has to be declared first.
    plix::OwnerPtr<Info> flagName = named(L"Visible");
    BoolValueInput flag {1, false, flagName};
    std::vector<plix::OwnerPtr<Info>> units;
    plix::OwnerPtr<Info> unitName = named(L"Unit");
    ListValueInput unit {2, units, 0, false, unitName};
    plix::OwnerPtr<Info> widthName = named(L"Width");
    TextValueInput width {3, L"10", false, widthName, L"mm"};
    Check check {&root};
    List list {&root};
    Text text {&root};
    // Declared after the items, so it is destroyed before them and no view outlives the item it
    // shows.
    QWidget window;
    QtCheck* checkView = nullptr;
    QtList* listView = nullptr;
    QtText* textView = nullptr;
    test::ValueInputChanges recorder;
};

TEST_F(ValueInputRows, AHostValueIsAnnouncedOnceAndShownOnItsRow)
{
    flag.setValue(true);
    unit.setValue(2);
    width.setValue(L"12");
    EXPECT_EQ(recorder.inputs, (std::vector<ValueInputBase*> {&flag, &unit, &width}));
    EXPECT_TRUE(checkView->isChecked());
    EXPECT_EQ(listView->currentIndex(), 2);
    EXPECT_EQ(textView->lineEditCell()->text(), QStringLiteral("12"));
}

TEST_F(ValueInputRows, EachEditOnARowIsStoredAndAnnouncedOnce)
{
    // The flag starts as false, so one click turns it on.
    checkView->click();
    listView->setCurrentIndex(1);
    textView->lineEditCell()->setText(QStringLiteral("14"));
    // Setting the text from code does not make a QLineEdit emit editingFinished, so the signal is
    // emitted by hand to stand for the user leaving the field.
    emit textView->lineEditCell()->editingFinished();
    EXPECT_EQ(recorder.inputs, (std::vector<ValueInputBase*> {&flag, &unit, &width}));
    EXPECT_TRUE(flag.value());
    EXPECT_EQ(unit.value(), 1);
    EXPECT_EQ(width.value(), L"14");
}

}  // namespace
}  // namespace tovi
