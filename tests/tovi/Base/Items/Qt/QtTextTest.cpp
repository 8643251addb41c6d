/*
 * Checks how text travels between an editor cell, its text item, the text control that validates
 * it and the handler that hears of changes. An edit reaches the item when editing finishes; the
 * control may then refuse it, in which case the old text returns, and an accepted change is
 * reported once. Other tests cover the cell itself, which is rebuilt when the read-only flag or
 * the style changes, and its look, its balloon and its wrapped width. Several tests call for
 * focus, an active window or a turn of the event loop, so the order of their steps matters.
 */
#include "support/Diagnostics.h"
#include "tovi/Base/Items/ToolbarTree.h"

#include <tovi/Base/AppearanceSettings/TextAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/TextDecorater.h>
#include <tovi/Base/Items/Text.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace tovi {
namespace {

using Style = AppearanceSetting::EStyle;

// Notes the text that the item holds at the moment of the report, so a report sent before the item
// was updated would show up as the old text.
struct TextRecorder : IItemEventHandler {
    std::vector<std::wstring> changes;
    void onTextChanged(Text* text) override { changes.push_back(text->text()); }
};

TEST(Text, ShowsItsTextBeforeAnyHandlerIsInstalled)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    Text* text = bar->add<Text>();
    QtText view(text, nullptr);
    text->setText(L"read from a file", false);
    EXPECT_EQ(text->text(), L"read from a file");
    EXPECT_EQ(view.text(), L"read from a file");

    TextRecorder recorder;
    bar->setEventHandler(&recorder);
    // The true flag asks for a report, but a text equal to the current one is no change and is not
    // reported. With false the item and its view change silently, so "typed" is the one entry.
    text->setText(L"read from a file", true);
    text->setText(L"typed", true);
    text->setText(L"set by the host", false);
    EXPECT_EQ(recorder.changes, std::vector<std::wstring> {L"typed"});
    EXPECT_EQ(view.text(), L"set by the host");
}

TEST(Text, ATextItsControlRefusesIsNotKeptBeforeAnyHandlerIsInstalled)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    Text* text = bar->add<Text>();
    QtText view(text, nullptr);
    struct Digits : ITextControlObserver {
        bool onValidateText(const std::wstring& value, std::wstring* message) const override
        {
            // An empty text passes too, since it contains no character outside the digits.
            if (value.find_first_not_of(L"0123456789") == std::wstring::npos)
                return true;
            *message = L"digits only";
            return false;
        }
    } digits;
    TextControl control(nullptr, false, plix::makeOwner<Info>(L"Width"));
    control.setObserver(&digits);
    control.subscribe(text);
    // "120" passes the check and becomes the text to which the refused "wide" must fall back, in
    // the item as well as in its view.
    text->setText(L"120", true);
    test::tolerateDiagnostic("does not support raise()");  // the refusal's tip, offscreen
    text->setText(L"wide", true);
    EXPECT_EQ(text->text(), L"120");
    EXPECT_EQ(view.text(), L"120");
    control.unsubscribe(text);
}

TEST(QtText, CommitsAnEditOnceWhenEditingFinishes)
{
    test::tolerateDiagnostic("does not support propagateSizeHints()");
    test::StyledRoot bar(Style::PanelNameValuePairs);
    TextRecorder recorder;
    bar->setEventHandler(&recorder);
    struct Asked : ITextControlObserver {
        // Mutable because the validation method is const and still has to note what it was asked.
        mutable std::vector<std::wstring> texts;
        bool onValidateText(const std::wstring& text, std::wstring*) const override
        {
            texts.push_back(text);
            return true;
        }
    } validated;
    TextControl control(nullptr, false, plix::OwnerPtr<Info>());
    control.setObserver(&validated);
    Text* typed = bar->add<Text>();
    // Is not subscribed to the control; its view is there to take the focus away from the first.
    Text* other = bar->add<Text>();
    control.subscribe(typed);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* view = new QtText(typed, &window);
    auto* otherView = new QtText(other, &window);
    layout->addWidget(view);
    layout->addWidget(otherView);
    window.show();
    // Focus events reach only the widgets of the active window.
    QApplication::setActiveWindow(&window);
    QLineEdit* edit = view->lineEditCell();
    QLineEdit* otherEdit = otherView->lineEditCell();
    ASSERT_TRUE(edit && otherEdit);

    // Return finishes the edit, and the click into the next field that follows takes the focus,
    // which finishes it again: the host is asked and told once.
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("12"));
    // Keys stay in the editor: the item is still empty until editing finishes.
    EXPECT_TRUE(typed->text().empty());
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::mouseClick(otherEdit, Qt::LeftButton);
    ASSERT_TRUE(otherEdit->hasFocus());
    EXPECT_EQ(typed->text(), L"12");
    EXPECT_EQ(validated.texts, std::vector<std::wstring> {L"12"});
    EXPECT_EQ(recorder.changes, std::vector<std::wstring> {L"12"});

    // A loss of focus alone finishes an edit as well.
    QTest::mouseClick(edit, Qt::LeftButton);
    QCoreApplication::processEvents();  // the focus selects the whole text first
    // Drops the selection and puts the cursor at the end. With "12" still selected, the key would
    // replace it and give "3" instead of "123".
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("3"));
    QTest::mouseClick(otherEdit, Qt::LeftButton);
    EXPECT_EQ(validated.texts, (std::vector<std::wstring> {L"12", L"123"}));
    control.unsubscribe(typed);
    EXPECT_EQ(recorder.changes, (std::vector<std::wstring> {L"12", L"123"}));
}

TEST(QtText, SelectsItsTextOnFocusAndTakesReplayedTextAtOnce)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    TextRecorder recorder;
    bar->setEventHandler(&recorder);
    Text* text = bar->add<Text>();
    text->setText(L"42", false);
    QWidget window;
    auto* view = new QtText(text, &window);
    window.show();
    QLineEdit* edit = view->lineEditCell();
    // The event is sent straight to the editor, so the test does not depend on the window being
    // active. The selection is made later by the event loop, hence the wait.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(edit, &focusIn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->selectedText() == QStringLiteral("42"); }));

    // A replay sets the editor's text itself; keys that reach the editor meanwhile are dropped.
    AppearanceSetting::s_isInReplay = true;
    QTest::keyClicks(edit, QStringLiteral("9"));
    // The finished edit must carry "7" alone, without the dropped key.
    edit->setText(QStringLiteral("7"));
    emit edit->editingFinished();
    // The flag is static, so it has to be reset before later tests run. No assertion that could
    // return early stands between setting and resetting it.
    AppearanceSetting::s_isInReplay = false;
    EXPECT_EQ(text->text(), L"7");
    EXPECT_EQ(recorder.changes, std::vector<std::wstring> {L"7"});
}

TEST(QtText, SwapsItsCellWithTheReadOnlyFlag)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    Text* text = bar->add<Text>();
    text->setSuffix(L"mm");
    QtText view(text, nullptr);
    ASSERT_NE(view.lineEditCell(), nullptr);
    // The cell is named after its view, with an arrow and its class.
    EXPECT_TRUE(view.lineEditCell()->objectName().endsWith(QStringLiteral("->QLineEdit")));

    text->setReadonly(true);
    // One of the two cell getters returns null: a text that can be edited has an editor, a
    // read-only one has a label.
    ASSERT_EQ(view.lineEditCell(), nullptr);
    ASSERT_NE(view.labelCell(), nullptr);
    EXPECT_EQ(view.labelCell()->objectName(), view.objectName() + QStringLiteral("->QLabel"));
    // The suffix sits in a label of its own inside the label cell.
    EXPECT_EQ(view.labelCell()->findChild<QLabel*>()->text(), QStringLiteral("mm"));

    text->setReadonly(false);
    // The editor is a new one after the swap, so its pointer has to be fetched again. Its right
    // margin shows that it makes room for the suffix as well.
    const QLineEdit* edit = view.lineEditCell();
    ASSERT_NE(edit, nullptr);
    EXPECT_GT(edit->textMargins().right(), 8);
}

TEST(QtText, ACellSwappedOutBeforeTheShownWindowShowedItNeverBecomesAWindowOfItsOwn)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    Text* text = bar->add<Text>();
    QWidget window;
    new QtText(text, &window);
    window.show();
    // Each new cell joins a shown layout, which shows it on the next turn of the event loop; the
    // first is swapped out before that turn comes.
    text->setReadonly(true);
    text->setReadonly(false);
    QApplication::processEvents();
    // A widget without a parent counts as a window of its own. The arrow in the name tells a cell
    // from other top-level widgets, so a visible one here would be the first cell shown on its
    // own.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget != &window && widget->isVisible() && widget->objectName().contains(QLatin1String("->")))
            << "the swapped-out cell " << widget->objectName().toStdString() << " is shown as a window";
    // Deferred deletions are not carried out by processEvents, so they are sent here and no
    // swapped-out cell outlives the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(QtText, CommitsAnEditInProgressOnceWhenARestyleTakesItsFocus)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    TextRecorder recorder;
    bar->setEventHandler(&recorder);
    Text* text = bar->add<Text>();
    text->setText(L"1", false);
    QWidget window;
    auto* view = new QtText(text, &window);
    window.show();
    QApplication::setActiveWindow(&window);
    QLineEdit* edit = view->lineEditCell();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // The cursor stands behind the "1", so typing 25 gives 125.
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, QStringLiteral("25"));
    // Setting the theme and then applying an empty change is enough to restyle the tree; the
    // function passed in has nothing to do itself.
    bar.palette.setTheme(ETheme::Dark);
    bar->changeAppearanceSetting([](AppearanceSetting*) {});
    // The rebuilt cell takes the focus away, which finishes the edit as any loss of focus does:
    // what was typed is neither lost nor reported twice, and the new cell shows it.
    ASSERT_NE(view->lineEditCell(), nullptr);
    EXPECT_NE(view->lineEditCell(), edit);
    EXPECT_EQ(view->lineEditCell()->text(), QStringLiteral("125"));
    EXPECT_EQ(recorder.changes, std::vector<std::wstring> {L"125"});
    // This rebuilds the cell once more, now as a label. The edit was already committed, so there
    // must be no second report.
    text->setReadonly(true);
    EXPECT_EQ(recorder.changes.size(), 1u);
    ASSERT_NE(view->labelCell(), nullptr);
    EXPECT_EQ(view->labelCell()->text(), QStringLiteral("125"));
}

TEST(QtText, KeepsOneCellWhenTheEditThatARestyleFinishesMakesItReadOnly)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    struct Locker : IItemEventHandler {
        // Locks the text from within the report, which makes the view rebuild its cell while an
        // outer rebuild is still running.
        void onTextChanged(Text* text) override { text->setReadonly(true); }
    } locker;
    bar->setEventHandler(&locker);
    Text* text = bar->add<Text>();
    QWidget window;
    auto* view = new QtText(text, &window);
    window.show();
    QApplication::setActiveWindow(&window);
    view->lineEditCell()->setFocus();
    QTest::keyClicks(view->lineEditCell(), QStringLiteral("7"));
    // The restyle takes the focus away; the handler that hears of the finished edit locks the
    // text, which rebuilds the cell inside the restyle's own rebuild.
    bar.palette.setTheme(ETheme::Dark);
    bar->changeAppearanceSetting([](AppearanceSetting*) {});
    // Replaced cells are deleted later, so the deletions have to be carried out before the cells
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(view->labelCell(), nullptr);
    EXPECT_EQ(view->lineEditCell(), nullptr);
    EXPECT_EQ(view->labelCell()->text(), QStringLiteral("7"));
    EXPECT_EQ(view->layout()->count(), 1) << "one cell, not one per rebuild";
    // Searches direct children only, because a label cell can hold another label for the suffix.
    EXPECT_EQ(view->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

struct Digits : ITextControlObserver {
    bool onValidateText(const std::wstring& text, std::wstring* message) const override
    {
        // An empty text is accepted, because the search finds no character that is not a digit.
        const bool digits = text.find_first_not_of(L"0123456789") == std::wstring::npos;
        if (!digits)
            *message = L"Digits only";
        return digits;
    }
};

// Hears of changes from the control, whereas TextRecorder hears of them from the tree of the text
// item.
struct Sink : ITextControlHandler {
    std::vector<std::wstring> texts;
    void onTextChanged(const std::wstring& text) override { texts.push_back(text); }
};

TEST(QtText, PutsTheOldTextBackWhenTheControlRejectsAnEdit)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    TextRecorder recorder;
    bar->setEventHandler(&recorder);
    Text* typed = bar->add<Text>();
    Text* mirror = bar->add<Text>();
    Sink sink;
    Digits digits;
    TextControl control(&sink, false, plix::OwnerPtr<Info>());
    control.setObserver(&digits);
    control.subscribe(typed);
    // Both texts share the control, so a text accepted from one is copied to the other.
    control.subscribe(mirror);
    QWidget window;
    auto* view = new QtText(typed, &window);
    window.show();

    typed->setText(L"12", true);
    // The copy to the mirror is silent: the recorder's list, checked at the end, holds a single
    // "12" although two items changed.
    EXPECT_EQ(mirror->text(), L"12");
    EXPECT_EQ(sink.texts, std::vector<std::wstring> {L"12"});

    view->lineEditCell()->setText(QStringLiteral("1x"));
    TOVI_EXPECT_WARNING("does not support raise()");  // the balloon, offscreen
    // Setting the editor's text and emitting the signal takes the place of typing. The refusal
    // shows the validator's message in the balloon and puts "12" back into both the item and the
    // editor.
    emit view->lineEditCell()->editingFinished();
    EXPECT_TRUE(Balloon::get()->visible());
    EXPECT_EQ(Balloon::get()->caption(), L"Digits only");
    // The balloon is reached through a static getter and would stay visible for the tests that
    // follow.
    Balloon::get()->hide();
    EXPECT_EQ(typed->text(), L"12");
    EXPECT_EQ(view->lineEditCell()->text(), QStringLiteral("12"));
    EXPECT_EQ(recorder.changes, std::vector<std::wstring> {L"12"});
    control.unsubscribe(typed);
    control.unsubscribe(mirror);
}

/// A validator that hands the text's tree to another handler, or to none, before it answers.
struct HandlerSwap : ITextControlObserver {
    RootItem* root = nullptr;
    IItemEventHandler* next = nullptr;
    bool onValidateText(const std::wstring&, std::wstring*) const override
    {
        // Runs in the middle of setText, between the question to the validator and the report. A
        // handler looked up before the question would be the wrong one by the time of the report.
        root->setEventHandler(next);
        return true;
    }
};

TEST(Text, ReportsAnEditToTheHandlerInstalledWhenItsValidatorAnswers)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    TextRecorder first;
    TextRecorder second;
    bar->setEventHandler(&first);
    Text* text = bar->add<Text>();
    Sink sink;
    HandlerSwap swap;
    swap.root = bar.root.get();
    swap.next = &second;
    TextControl control(&sink, false, plix::OwnerPtr<Info>());
    control.setObserver(&swap);
    control.subscribe(text);

    // The first handler is installed when the call starts, the second when the validator answers.
    // The report goes to the second, while the control's own handler hears of the change as well.
    text->setText(L"typed", true);
    EXPECT_EQ(text->text(), L"typed");
    EXPECT_TRUE(first.changes.empty());
    EXPECT_EQ(second.changes, std::vector<std::wstring> {L"typed"});
    EXPECT_EQ(sink.texts, std::vector<std::wstring> {L"typed"});

    // Now the validator removes the handler altogether. The text must still be kept, and the
    // missing handler must not be called.
    swap.next = nullptr;
    text->setText(L"kept", true);
    EXPECT_EQ(text->text(), L"kept");
    EXPECT_EQ(second.changes, std::vector<std::wstring> {L"typed"}) << "no handler, no report";
    control.unsubscribe(text);
}

TEST(TextDecorater, FramesAReadOnlyLabelWithTheTextColours)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    bar->changeAppearanceSetting([](AppearanceSetting* setting) {
        TextAppearanceSetting* text = setting->textAppearanceSetting();
        text->readOnlyTextColor.reset(new Color(1, 2, 3, 255));
        text->readOnlyBackgroundColor.reset(new Color(4, 5, 6, 255));
        text->borderColor.reset(new Color(7, 8, 9, 255));
        text->hasBorder = true;
        text->borderRadius = 2;
    });
    Text* text = bar->add<Text>();
    text->setReadonly(true);
    QLabel cell;
    TextDecorater::make(text)->decorate(&cell);
    // The first rule is for the cell itself. The second is for a label nested in it, such as the
    // suffix, which would otherwise get a frame and a background of its own.
    EXPECT_EQ(cell.styleSheet(),
        QStringLiteral("QWidget>QLabel {color:rgba(1, 2, 3, 255);background-color: rgba(4, 5, 6, 255);"
                       "border-width: 1px;border-style: solid;border-radius: 2px;border-color: rgba(7, 8, 9, 255);}"
                       "QLabel>QLabel {color:rgba(1, 2, 3, 255);border:none;background-color:transparent;}"));

    // A radius of 0 drops the whole frame, width and colour included, although hasBorder is still
    // true.
    bar->changeAppearanceSetting(
        [](AppearanceSetting* setting) { setting->textAppearanceSetting()->borderRadius = 0; });
    TextDecorater::make(text)->decorate(&cell);
    EXPECT_FALSE(cell.styleSheet().contains(QStringLiteral("border-width")));

    // The cast makes a style that no decorator serves. make() reports it and returns null, so a
    // caller has to test the result before decorating.
    text->setStyle(static_cast<ToviTextStyle>(3));
    TOVI_EXPECT_WARNING("invalid text style");
    EXPECT_FALSE(TextDecorater::make(text));
}

TEST(QtText, ShowsTheFullTextOfAShortenedLabelWhileHovered)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    Text* text = bar->add<Text>();
    text->setReadonly(true);
    text->setText(L"A rather long name of a property", false);
    QWidget window;
    auto* view = new QtText(text, &window);
    window.show();
    QLabel* label = view->labelCell();
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &enter);
    EXPECT_FALSE(Balloon::get()->visible()) << "a label that was never shortened shows no balloon";

    // Shortens only what the view shows; the item keeps the full text, and that is what the
    // balloon displays.
    view->setText(view->elidedText(QString::fromStdWString(text->text()), 40));
    TOVI_EXPECT_WARNING("does not support raise()");
    QApplication::sendEvent(label, &enter);
    EXPECT_TRUE(Balloon::get()->visible());
    EXPECT_EQ(Balloon::get()->caption(), text->text());
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(Balloon::get()->visible());
}

TEST(TextDecorater, LeavesTheValueOfATagRowWithoutAFrame)
{
    test::StyledToolbar bar(Style::PanelNameValuePairs);
    bar->changeAppearanceSetting([](AppearanceSetting* setting) {
        TextAppearanceSetting* text = setting->textAppearanceSetting();
        text->borderColor.reset(new Color(7, 8, 9, 255));
        text->hasBorder = true;
        text->borderRadius = 2;
    });
    Block* block = bar->addBlock();
    // Both kinds of row get the same border settings, so a difference in the sheet can come only
    // from the tag flag.
    for (bool tag : {false, true}) {
        auto* value = static_cast<Text*>(
            block->addNameValuePair(plix::OwnerPtr<Info>(new Info(L"Name")), EItemType::Text, tag));
        ASSERT_NE(value, nullptr);
        QLineEdit cell;
        // The decorator works on a bare editor, so the sheet can be checked without building a
        // view for the row.
        TextDecorater::make(value)->decorate(&cell);
        EXPECT_EQ(cell.styleSheet().contains(QStringLiteral("border: none;")), tag) << cell.styleSheet().toStdString();
        EXPECT_EQ(cell.styleSheet().contains(QStringLiteral("border-radius: 2px")), !tag);
    }
}

TEST(QtText, TakesItsLookWhenFirstShown)
{
    test::StyledRoot bar(Style::PanelNameValuePairs);
    Text* text = bar->add<Text>();
    QWidget window;
    auto* view = new QtText(text, &window);
    // The cell exists from construction on, but its style sheet is left empty until the first
    // showing.
    EXPECT_TRUE(view->lineEditCell()->styleSheet().isEmpty());
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->lineEditCell()->styleSheet().isEmpty(); }));
}

// The style gives a label a least width of its own when the view is first shown; a width asked for
// before that holds all the same, as it does when asked for afterwards.
TEST(QtText, WrapsItsTextWhenAskedBeforeItsFirstShowing)
{
    test::tolerateDiagnostic("does not support propagateSizeHints()");
    test::StyledRoot bar(Style::PanelNameValuePairs);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    std::vector<QtText*> views;
    for (int i = 0; i < 2; ++i) {
        Text* text = bar->add<Text>();
        text->setReadonly(true);
        text->setText(L"Tag", false);
        views.push_back(new QtText(text, &window));
        layout->addWidget(views.back());
    }
    // The first view is asked before the style is applied, the second one after it. Both must end
    // with the same width.
    views[0]->setFixedWidthToWrapText(2);
    window.show();
    // The sheet on the second view's cell shows that the style has been applied, so the next
    // request really comes afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !views[1]->labelCell()->styleSheet().isEmpty(); }));
    views[1]->setFixedWidthToWrapText(2);
    // Guards the comparison below: if the style's minimum width won in both views, their widths
    // would be equal as well and the test would prove nothing.
    EXPECT_LT(views[1]->width(), bar->appearanceSetting()->textAppearanceSetting()->minimumWidth);
    for (QtText* view : views) {
        EXPECT_EQ(view->width(), views[1]->width());
        // The cell's own minimum has to follow the asked width too, or the larger minimum of the
        // style would still hold inside the view.
        EXPECT_EQ(view->labelCell()->minimumWidth(), views[1]->width());
        EXPECT_EQ(view->labelCell()->alignment(), Qt::AlignCenter);
    }
}

}  // namespace
}  // namespace tovi
