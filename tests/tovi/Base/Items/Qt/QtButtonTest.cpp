/*
 * Checks button views and their caption label against the button items they mirror, in state,
 * colours, icons and geometry. Most tests create an item, make its view inside a hidden window,
 * show the window, then change one side and read the other. The hidden phase matters: a view takes
 * its state at construction but its look only when shown, so the order of making, changing and
 * showing is part of what is tested. Caption tests compare with Qt's own font metrics, and picture
 * tests compare rendered pixels, because pixels reveal whether the right file, theme and fading
 * were used.
 */
#include "support/ButtonTree.h"
#include "support/ButtonViews.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonLabel.h>
#include <tovi/Base/Items/Qt/QtButton/QtCheckButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtDropDownButton.h>

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <QtMath>

#include <type_traits>

using namespace tovi;
using tovi::test::ButtonTreeHandler;
using tovi::test::ButtonTreeRoot;

namespace {

// A view with a board reads its item as a tool button: only an item of its own kind can be given.
template<class View, class Item>
constexpr bool kTakes
    = std::is_constructible_v<View, Item*, QWidget*, const ButtonAppearanceSetting*, QtButtonEx::ELayoutStyle>;
// Checked at compile time: a view that accepted a plain ButtonEx would later read drop-down
// members which that item does not have.
static_assert(kTakes<QtDropDownButton,
                  DropDownButton> && !kTakes<QtDropDownButton, ButtonEx> && !kTakes<QtDropDownButton, PushButton>);
// The combo box view is wider on purpose and also takes a CommonLineStyleButton.
static_assert(
    kTakes<QtComboBoxButton,
        ComboBoxButton> && kTakes<QtComboBoxButton, CommonLineStyleButton> && !kTakes<QtComboBoxButton, ButtonEx>);
// The test goes by the item's exact kind: having a board, as a DropDownButton does, is not enough.
static_assert(kTakes<QtCheckListButton, CheckListButton> && !kTakes<QtCheckListButton, DropDownButton>);

// Member order is part of the setup. The palette is in place before the root builds its appearance
// setting, and the window is declared last so that it is destroyed first, together with the view
// inside it, while the button still exists.
struct ButtonViewFixture : ::testing::Test {
    ButtonViewFixture() { button.assignInfo(Info(L"Extrude", L"Extrudes a profile", L":/images/Arrow/Down")); }
    QtButtonEx* makeView()
    {
        // The view is built with the root's button setting, and the window stays hidden, so a test
        // can look at the view or change the item before the first show.
        return test::makeButtonView(
            &button, &window, root.appearanceSetting()->buttonAppearanceSetting(), QtButtonEx::Horizontal);
    }

    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    PushButton button {&root};
    QWidget window;
};

TEST_F(ButtonViewFixture, AHiddenViewHasItsStateAtOnceAndItsLookWhenShown)
{
    QtButtonEx* view = makeView();
    // Name counters live as long as the process, so an earlier view under this path takes a number too.
    EXPECT_TRUE(view->objectName().contains(QRegularExpression(QStringLiteral("/PushButton/QtPushButton#\\d+$"))));
    EXPECT_EQ(view->textLabel()->fullText(), QStringLiteral("Extrude"));
    EXPECT_EQ(view->toolTip(), QStringLiteral("Extrudes a profile"));
    // Style sheet and icon are left empty until the show, while caption and tooltip are already
    // there.
    EXPECT_TRUE(view->styleSheet().isEmpty());
    EXPECT_TRUE(view->iconLabel()->pixmap(Qt::ReturnByValue).isNull());

    window.show();
    EXPECT_FALSE(view->styleSheet().isEmpty());
    EXPECT_FALSE(view->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    const QString sheet = view->styleSheet();
    // On a visible view the change shows at once, with no need for another show.
    button.setSelected(true);
    EXPECT_NE(view->styleSheet(), sheet);
}

TEST_F(ButtonViewFixture, NamesFromUsersFilesShowAsThePlainTextTheyAre)
{
    // A project's name or a view's caption may look like markup.
    button.assignInfo(Info(L"<b>Plan</b> 1", L"<i>Level</i> 2", L""));
    QtButtonEx* view = makeView();
    window.show();
    // QLabel guesses the format by default and would render the tags as bold text.
    EXPECT_EQ(view->textLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(view->textLabel()->fullText(), QStringLiteral("<b>Plan</b> 1"));
    // A tooltip has no format switch and Qt guesses there too, so the text has to be escaped into
    // rich text that displays the tags literally.
    EXPECT_EQ(view->toolTip(), Qt::convertFromPlainText(QStringLiteral("<i>Level</i> 2")));
}

TEST_F(ButtonViewFixture, AnInheritedDisableDoesNotStickToTheItem)
{
    QtButtonEx* view = makeView();
    window.show();
    // Qt disables the child along with its window. The view must tell this apart from being
    // disabled itself and leave the item alone, or the item would stay disabled when the window is
    // enabled again.
    window.setEnabled(false);
    EXPECT_FALSE(view->isEnabled());
    EXPECT_TRUE(button.enabled());
    window.setEnabled(true);
    EXPECT_TRUE(view->isEnabled());
    // This time the view itself is disabled, and that is passed on to the item.
    view->setEnabled(false);
    EXPECT_FALSE(button.enabled());
    EXPECT_EQ(view->state(), QtButtonEx::Disabled);
}

TEST_F(ButtonViewFixture, AClearedOwnLookFallsBackToTheLookItWasBuiltWith)
{
    QtButtonEx* view = makeView();
    const ButtonAppearanceSetting* built = view->appearanceSetting();
    auto own = plix::makeOwner<ButtonAppearanceSetting>();
    own->setWidth(90);
    // Ownership moves to the button, and the view only points at the setting the button holds.
    button.assignCustomizeAppearanceSetting(std::move(own));
    EXPECT_EQ(view->appearanceSetting(), button.customizeAppearanceSetting());
    // The button gives up its own look here, so the view must return to the one it was built with
    // and not keep the old pointer.
    button.assignCustomizeAppearanceSetting({});
    EXPECT_EQ(view->appearanceSetting(), built);
    window.show();
    // No expectation follows. Showing and selecting make the view use its look, which exercises
    // the pointer it fell back to.
    button.setSelected(true);
}

TEST_F(ButtonViewFixture, HoverIsReportedOnEnterAndLeave)
{
    ButtonTreeHandler handler;
    root.setEventHandler(&handler);
    QtButtonEx* view = makeView();
    window.show();
    QEvent enter(QEvent::Enter);
    // The events are sent directly, so the result does not depend on where the mouse pointer is.
    QApplication::sendEvent(view, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    // The whole log is compared, so a report sent twice would fail as well.
    EXPECT_EQ(handler.log, (std::vector<std::string> {"hovered", "left"}));
}

TEST_F(ButtonViewFixture, ASelectedButtonShowsItsSelectedTextColourAlsoAfterAHover)
{
    QtButtonEx* view = makeView();
    window.show();
    const ButtonAppearanceSetting* setting = view->appearanceSetting();
    // Writes the label's sheet as the view is expected to write it, from a colour of the setting.
    const auto colourSheet = [](const Color* colour) {
        return QStringLiteral("QLabel{color:%1;}").arg(QString::fromStdString(colour->hex(true)));
    };
    button.setSelected(true);
    EXPECT_EQ(view->state(), QtButtonEx::Selected);
    EXPECT_EQ(view->textLabel()->styleSheet(), colourSheet(setting->selectedTextColor()));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(view, &enter);
    // Leaving must return to the selected look. A view that fell back to the normal one after a
    // hover would lose the selection's colour here.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(view->state(), QtButtonEx::Selected);
    EXPECT_EQ(view->textLabel()->styleSheet(), colourSheet(setting->selectedTextColor()));
    button.setSelected(false);
    EXPECT_EQ(view->state(), QtButtonEx::Normal);
    EXPECT_EQ(view->textLabel()->styleSheet(), colourSheet(setting->textColor()));
}

TEST_F(ButtonViewFixture, TakesPartInTheJournalOnlyForANamedEventTypeWhileItsItemRecords)
{
    QtButtonEx* view = makeView();
    // Reads the dynamic property that the view keeps up to date. It has to be right after each
    // change below, without a show.
    const auto ignored = [view] { return view->property("ShouldIgnoreRecord").toBool(); };
    EXPECT_TRUE(ignored()) << "no event type named";
    // Zero converts to a number but names no event, so it counts as not set.
    view->setProperty("JournalShouldIgnoreEventType", 0);
    EXPECT_TRUE(ignored());
    view->setProperty("JournalShouldIgnoreEventType", QStringLiteral("click"));
    EXPECT_TRUE(ignored()) << "not a number";
    view->setProperty("JournalShouldIgnoreEventType", int(QEvent::MouseButtonRelease));
    EXPECT_FALSE(ignored());
    // The item has the last word: a valid event type does not help once it stops recording.
    button.setIsRecordUI(false);
    EXPECT_TRUE(ignored());
}

TEST_F(ButtonViewFixture, AVisibleBadgeIsAGreenCornerThatGoesWithIt)
{
    QtButtonEx* view = makeView();
    // A fixed size keeps the two probed pixels at known places: (1, 1) inside the badge and (12,
    // 12) outside it.
    view->setFixedSize(60, 30);
    window.show();
    const QColor green(0, 255, 0);
    // Renders the view anew on each call, so it sees the current state without waiting for a
    // paint.
    const auto cornerOf = [view] { return view->grab().toImage().pixelColor(1, 1); };
    EXPECT_NE(cornerOf(), green);
    button.setBadgeVisible(true);
    EXPECT_EQ(cornerOf(), green);
    EXPECT_NE(view->grab().toImage().pixelColor(12, 12), green) << "only the corner";
    button.setBadgeVisible(false);
    EXPECT_NE(cornerOf(), green);
}

TEST_F(ButtonViewFixture, ADisabledButtonShowsItsDisabledPictureFadedToTheDisabledAlpha)
{
    QtButtonEx* view = makeView();
    window.show();
    // Finds the highest alpha in a picture. Fading scales every pixel alike, so this one number
    // shows how strongly a picture was faded.
    const auto mostOpaque = [](const QImage& image) {
        int most = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                most = std::max(most, image.pixelColor(x, y).alpha());
        }
        return most;
    };
    const auto shown = [view] { return view->iconLabel()->pixmap(Qt::ReturnByValue).toImage(); };
    const ButtonAppearanceSetting* setting = view->appearanceSetting();
    // Finds the disabled picture's file independently of the view, to learn its alpha before
    // fading.
    const QString disabledFile = QString::fromStdWString(
        Icon(L":/images/Arrow/Down")
            .get(setting->iconWidthPixel(), setting->iconHeightPixel(), EIconStatus::Disabled, true));
    const int picture = mostOpaque(QImage(disabledFile));
    // A fainter picture would leave too little difference between faded and unfaded for the
    // tolerance below.
    ASSERT_GT(picture, 64);
    const int faded = setting->disabledAlphaValue();
    // At 255 fading would change nothing, and the test could not tell whether it took place.
    ASSERT_LT(faded, 255);
    const QImage enabled = shown();

    button.setEnabled(false);
    ASSERT_EQ(view->state(), QtButtonEx::Disabled);
    // A picture alpha of 200 with a disabled alpha of 128 gives 200 * 128 / 255 = 100. The
    // tolerance of 2 allows for rounding in the blending.
    EXPECT_NEAR(mostOpaque(shown()), picture * faded / 255, 2);
    button.setEnabled(true);
    // Enabling must restore the picture exactly, so the fade may not be applied to the stored
    // original.
    EXPECT_EQ(shown(), enabled);
}

TEST_F(ButtonViewFixture, ALookWithoutCaptionsKeepsTheCaptionHiddenThroughANewCaption)
{
    // Works on a clone, so the setting shared through the root is left as it is.
    plix::OwnerPtr<ButtonAppearanceSetting> look = root.appearanceSetting()->buttonAppearanceSetting()->clone();
    look->setCaptionVisible(false);
    button.assignCustomizeAppearanceSetting(std::move(look));
    QtButtonEx* view = makeView();
    window.show();
    EXPECT_TRUE(view->textLabel()->isHidden());
    // New info refreshes caption and tooltip together. The tooltip proves that it arrived, and the
    // label must not be shown again by it.
    button.assignInfo(Info(L"Revolve", L"Revolves a profile", L":/images/Arrow/Down"));
    EXPECT_EQ(view->toolTip(), QStringLiteral("Revolves a profile"));
    EXPECT_TRUE(view->textLabel()->isHidden());
}

TEST(QtButtonLabel, ASqueezedCaptionComesBackWhenThereIsRoom)
{
    QWidget window;
    // Created on the heap because setParent() hands it to the window, which deletes it.
    auto& label = *new QtButtonLabel;
    label.setParent(&window);
    window.show();
    label.setText(QStringLiteral("A rather long caption"));
    const int full = label.sizeHint().width();
    // Too narrow for the caption: text() is now the elided form, while fullText() keeps the
    // original.
    label.resize(30, 20);
    EXPECT_NE(label.text(), label.fullText());
    // The hint has to come from the full caption. If it shrank with the elided text, a layout
    // would never offer the room back.
    EXPECT_EQ(label.sizeHint().width(), full);
    label.resize(full, 20);
    EXPECT_EQ(label.text(), label.fullText());
    label.setMaxTextWidth(20);
    // The limit applies to the text alone, so the margins come on top of it.
    EXPECT_LE(label.sizeHint().width(), 20 + label.contentsMargins().left() + label.contentsMargins().right());
}

TEST(QtButtonLabel, ACaptionGivenTheWidthItAsksForShowsWhole)
{
    QWidget window;
    auto& label = *new QtButtonLabel;
    label.setParent(&window);
    QFont font;
    font.setPixelSize(12);
    label.setFont(font);
    window.show();
    for (const char* caption : {"Export", "Appearance", "Wall colour", "Welcome", "New view", "Clear"}) {
        label.setText(QString::fromLatin1(caption));
        // The label gets exactly its own hint. Text widths are fractional, so a hint that was
        // rounded down would cut off the last letter.
        label.resize(label.sizeHint());
        EXPECT_EQ(label.text(), label.fullText()) << caption;
    }
}

TEST(QtButtonLabel, SizeAndElisionFollowTheCurrentTextAndFont)
{
    QWidget window;
    auto& label = *new QtButtonLabel;
    label.setParent(&window);
    window.show();
    // A new label has measured nothing before, so a match with it shows that the old one did not
    // reuse a size from an earlier font or text.
    const auto fresh = [](const QString& text, const QFont& font) {
        QtButtonLabel other;
        other.setFont(font);
        other.setText(text);
        return other.sizeHint();
    };
    QFont font;
    font.setPixelSize(12);
    label.setFont(font);
    label.setText(QStringLiteral("Wall colour"));
    const QSize small = label.sizeHint();
    font.setPixelSize(24);
    // Changes the font while the text stays, the case in which a remembered width would go stale.
    label.setFont(font);
    EXPECT_GT(label.sizeHint().width(), small.width());
    EXPECT_EQ(label.sizeHint(), fresh(label.fullText(), font));
    // Now the text changes while the font stays.
    label.setText(QStringLiteral("Wall colour and finish"));
    EXPECT_EQ(label.sizeHint(), fresh(label.fullText(), font));
    // Around the width where the caption starts to fit, the label shows what eliding answers.
    const int full = label.sizeHint().width();
    // Steps pixel by pixel from 12 below the hint to 2 above it, across the point where eliding
    // stops, where an off-by-one error would show.
    for (int width = full - 12; width <= full + 2; ++width) {
        label.resize(width, 30);
        const QString elided = label.fontMetrics().elidedText(label.fullText(), Qt::ElideRight, width);
        EXPECT_EQ(label.text(), elided) << width;
    }
}

TEST(QtButtonLabel, ShowsWhatElidingAnswersForCaptionsWithVariantsAndAfterAnInheritedFontChange)
{
    QWidget window;
    QFont small;
    small.setPixelSize(11);
    window.setFont(small);
    auto& label = *new QtButtonLabel;
    label.setParent(&window);
    window.show();
    // Qt's eliding takes this character as the divider between variants of one text and answers
    // with the first variant that fits.
    const QChar variant(0x9c);
    const QString captions[] = {QStringLiteral("Wall colour"),
        QStringLiteral("Wall colour and finish") + variant + QStringLiteral("Wall colour") + variant
            + QStringLiteral("Wall")};
    for (const QString& caption : captions) {
        label.setText(caption);
        for (int pixels : {11, 22}) {
            // Taken from the parent, not set on the label: measured before at the other size.
            QFont font;
            // Each caption is measured at 11 and then at 22 pixels, so the second round starts
            // with measurements from the wrong size.
            font.setPixelSize(pixels);
            window.setFont(font);
            // The expected width is rounded up with one spare pixel: an advance of 63.2 gives 64 +
            // 1 = 65.
            const int full = qCeil(QFontMetricsF(font).horizontalAdvance(caption)) + 1;
            EXPECT_EQ(label.sizeHint().width(), full + label.contentsMargins().left() + label.contentsMargins().right())
                << pixels;
            // Covers strong and moderate squeezing, one pixel too few, the exact fit and ample
            // room.
            for (int width : {full / 3, full / 2, full - 1, full, full + 40}) {
                label.resize(width, 30);
                EXPECT_EQ(label.text(), QFontMetrics(font).elidedText(caption, Qt::ElideRight, width))
                    << caption.size() << " " << pixels << " " << width;
            }
        }
    }
}

TEST(QtCheckButton, FollowsItsItemBothWays)
{
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    CheckButton check(&root);
    check.assignInfo(Info(L"Grid"));
    check.setCheck(true);
    QWidget window;
    auto* view = test::makeButtonView<QtCheckButton>(
        &check, &window, root.appearanceSetting()->buttonAppearanceSetting(), QtButtonEx::Horizontal);
    // The item was checked before the view existed, so the view has to read the state when it is
    // built.
    EXPECT_TRUE(view->isChecked());
    ASSERT_TRUE(view->checkLabel());
    // From the view to the item, then back from the item to the view. Both ends must agree after
    // either change.
    view->setChecked(false);
    EXPECT_FALSE(check.isChecked());
    check.setCheck(true);
    EXPECT_TRUE(view->isChecked());
    window.show();
    // The indicator's picture is part of the look, so it is only checked after the show.
    EXPECT_FALSE(view->checkLabel()->pixmap(Qt::ReturnByValue).isNull());
}

TEST(QtCheckButton, WithoutIndicatorItShowsItsCheckedStateInTheSelectedColours)
{
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    plix::OwnerPtr<ButtonAppearanceSetting> look = root.appearanceSetting()->buttonAppearanceSetting()->clone();
    // Two clearly different colours, so that one probed pixel is enough to tell the checked face
    // from the unchecked one.
    look->setSelectedColor(Color(10, 200, 30, 255));
    look->setBackgroundColor(Color(200, 10, 30, 255));
    const QColor selected(10, 200, 30);
    CheckButton check(&root);
    // Without an indicator the view creates no check label, and the face is the only place left to
    // show the state.
    check.setHasIndicator(false);
    check.assignInfo(Info(L"Grid"));
    QWidget window;
    // The view gets a plain pointer. The clone is declared before the window, so it outlives the
    // view.
    auto* view = test::makeButtonView<QtCheckButton>(&check, &window, look.get(), QtButtonEx::Horizontal);
    view->setFixedSize(60, 30);
    window.show();
    EXPECT_EQ(view->checkLabel(), nullptr);
    // Probes four pixels from the right edge at half height, away from the border and from the
    // start of the caption.
    const auto face = [view] { return view->grab().toImage().pixelColor(view->width() - 4, view->height() / 2); };
    EXPECT_NE(face(), selected);
    check.setCheck(true);
    ASSERT_TRUE(view->isChecked());
    // The item was never selected: being checked alone has to bring the selected colour.
    EXPECT_EQ(face(), selected) << "whatever the selection";
    check.setCheck(false);
    EXPECT_NE(face(), selected);
}

TEST(QtCheckButton, ADisabledIndicatorShowsItsDisabledPictureUnfaded)
{
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    CheckButton check(&root);
    check.assignInfo(Info(L"Grid"));
    check.setCheck(true);
    QWidget window;
    const ButtonAppearanceSetting* look = root.appearanceSetting()->buttonAppearanceSetting();
    auto* view = test::makeButtonView<QtCheckButton>(&check, &window, look, QtButtonEx::Horizontal);
    window.show();
    ASSERT_TRUE(view->checkLabel());
    // If the setting did not fade at all, an unfaded indicator would prove nothing.
    ASSERT_LT(look->disabledAlphaValue(), 255) << "the main icon fades, the indicator does not";
    const int side = look->checkBoxPixelSize();
    // The picture is registered for the disabled and checked state, so QIcon returns it as it is
    // and does not derive a greyed one.
    QIcon disabled;
    disabled.addPixmap(
        QPixmap(QString::fromStdWString(
            Icon(check.checkIconPath() + L"CheckStatus/Checked").get(side, side, EIconStatus::Disabled, true))),
        QIcon::Disabled, QIcon::On);
    const QImage expected = disabled.pixmap(QSize(side, side), QIcon::Disabled, QIcon::On).toImage();
    // Guards against comparing with an empty picture if the file was not found.
    ASSERT_FALSE(expected.isNull());

    check.setEnabled(false);
    ASSERT_EQ(view->state(), QtButtonEx::Disabled);
    EXPECT_EQ(view->checkLabel()->pixmap(Qt::ReturnByValue).toImage(), expected);
}

// A property grid's check list with every row unticked has a blank face: its arrow must stay at
// the end, as beside a caption, and not stand alone in the middle like a caption of its own.
TEST(QtCheckListButton, ABlankFaceKeepsItsArrowAtTheEnd)
{
    test::ScopedPalette palette {ETheme::Light};
    ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
    CheckListButton list(&root);
    for (const wchar_t* row : {L"Wall", L"Door"})
        list.addItem(Info(row), true);
    // With both rows ticked the face shows the select-all caption, which gives the ordinary arrow
    // position to compare with.
    list.enableSelectAll(true, L"All");
    QWidget window;
    auto* face = test::makeButtonView<QtToolButton>(
        &list, &window, root.appearanceSetting()->buttonAppearanceSetting(), QtButtonEx::Horizontal);
    ASSERT_TRUE(face && face->arrowLabel());
    face->setFixedWidth(200);
    window.show();
    // Runs the layout now, so the geometry read below is current without waiting for events.
    face->layout()->activate();
    ASSERT_TRUE(face->textLabel()->isVisible());
    const int end = face->arrowLabel()->geometry().right();
    // Makes sure that the reference position is itself in the right half of the face.
    EXPECT_GT(end, face->width() / 2);

    // Unticking both rows empties the face and hides the caption. The arrow's right edge must not
    // move.
    for (int row = 0; row < 2; ++row)
        list.setItemStatus(row, false, true);
    face->layout()->activate();
    EXPECT_FALSE(face->textLabel()->isVisible());
    EXPECT_EQ(face->arrowLabel()->geometry().right(), end);
}

// True when at least one pixel is not fully transparent. A missing picture also gives false, so
// callers check for that separately.
bool showsAMark(const QLabel* label)
{
    // One known format, so that reading alpha from a pixel works the same whatever the pixmap's
    // own format was.
    const QImage image = label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// The project list's rows and the view tab bar's list of views mark the chosen row alone.
TEST(QtCheckButton, RowsOfTheProjectAndViewListsShowAMarkOnlyWhileChecked)
{
    test::ScopedPalette palette {ETheme::Light};
    // One folder is given without a closing slash and the other with one, and both must resolve to
    // pictures.
    for (const wchar_t* folder : {L":/images/Arrow/CheckBox", L":/images/Check/"}) {
        SCOPED_TRACE(QString::fromWCharArray(folder).toStdString());
        ButtonTreeRoot root {AppearanceSetting::EStyle::MainToolbar};
        CheckButton row(&root);
        row.assignInfo(Info(L"Plan 2"));
        row.setCheckIconPath(folder);
        row.setCheck(true);
        QWidget window;
        auto* view = test::makeButtonView<QtCheckButton>(
            &row, &window, root.appearanceSetting()->buttonAppearanceSetting(), QtButtonEx::Horizontal);
        window.show();
        ASSERT_TRUE(view->checkLabel());
        EXPECT_TRUE(showsAMark(view->checkLabel()));
        row.setCheck(false);
        // The unchecked row still has a picture, only a fully transparent one. Without this line a
        // picture that failed to load would pass as no mark.
        EXPECT_FALSE(view->checkLabel()->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_FALSE(showsAMark(view->checkLabel()));
    }
}

}  // namespace

namespace {

TEST_F(ButtonViewFixture, AToggledButtonKeepsItsToggledPictureThroughARestyle)
{
    button.assignToggledInfo(Info(L"Found", L"", L":/images/Search"));
    QtButtonEx* view = makeView();
    window.show();
    button.toggle();
    const QImage toggled = view->iconLabel()->pixmap(Qt::ReturnByValue).toImage();
    // The empty change makes the view restyle itself, and it must pick its icon again from the
    // toggled info and not from the normal one.
    root.changeAppearanceSetting([](AppearanceSetting*) {});
    EXPECT_EQ(view->iconLabel()->pixmap(Qt::ReturnByValue).toImage(), toggled);
    button.toggle();
    // Back in the untoggled state, which shows that the two pictures differ and the check above
    // meant something.
    EXPECT_NE(view->iconLabel()->pixmap(Qt::ReturnByValue).toImage(), toggled);

    button.toggle();
    // Assigned while the button is toggled, so the view has to refresh without waiting for another
    // toggle.
    button.assignToggledInfo(Info(L"Found again"));
    EXPECT_EQ(view->textLabel()->fullText(), QStringLiteral("Found again")) << "a new toggled look shows at once";
}

TEST_F(ButtonViewFixture, ACompiledInIconShowsThePictureOfEachThemeItIsShownIn)
{
    button.assignInfo(Info(L"Find", L"", L":/images/Search"));
    QtButtonEx* view = makeView();
    window.show();
    const auto shownPicture = [&] { return view->iconLabel()->pixmap(Qt::ReturnByValue).toImage(); };
    // Switches the palette first and refreshes afterwards, since the refresh loads the picture for
    // the theme then in force.
    const auto restyle = [&](ETheme theme) {
        palette.setTheme(theme);
        view->refresh(QtItem::eAppearanceSetting);
        return shownPicture();
    };
    const QImage light = shownPicture();
    const QImage dark = restyle(ETheme::Dark);
    EXPECT_NE(dark, light);
    // Going back must give the same pixels as at first. A picture remembered by its path alone,
    // without the theme, would already have failed at the first switch.
    EXPECT_EQ(restyle(ETheme::Light), light);
    EXPECT_EQ(restyle(ETheme::Dark), dark);
}

TEST_F(ButtonViewFixture, AnIconFolderOnDiskIsLookedInAgainForPicturesWrittenLater)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file's name states a size, while the picture is always 64 by 64 in one flat colour, so
    // the colour shown tells which file was chosen.
    const auto write = [&](const char* name, Qt::GlobalColor colour) {
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(folder.filePath(QString::fromLatin1(name)), "PNG"));
    };
    const int side = root.appearanceSetting()->buttonAppearanceSetting()->iconWidthPixel();
    // The name follows the icon width of the setting: a width of 24 gives "24x24".
    write(QByteArray::number(side).append('x').append(QByteArray::number(side)).constData(), Qt::red);
    button.assignInfo(Info(L"Plan", L"", folder.path().toStdWString()));
    QtButtonEx* view = makeView();
    window.show();
    // With a flat picture one pixel inside it is enough to recognise the file.
    const auto shownColour = [&] { return view->iconLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(4, 4); };
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    // The double size, drawn for dense screens, is preferred once it is there.
    const QByteArray twice = QByteArray::number(2 * side);
    write(QByteArray(twice).append('x').append(twice).constData(), Qt::blue);
    // The item's info has not changed. The refresh has to look into the folder again, because an
    // answer remembered from the first lookup would still be red.
    view->refresh(QtItem::eInfo);
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
}

}  // namespace
