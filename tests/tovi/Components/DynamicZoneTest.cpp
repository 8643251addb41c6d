/*
 * Checks how the zone asks a host for its panels, shows and hides them by index and keeps their
 * areas in list order among the other children of its area. Placing the zone sends a request over
 * the notification center, so a host has to be subscribed beforehand. The panels received are
 * listed but get no area until they are refreshed one by one. Taking the zone down empties the
 * list, and placing it again sends a new request. All tests share the one zone returned by
 * DynamicZone::get(), so each of them takes it out of its area at the end.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/Components/DynamicZone.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tovi {
namespace {

/// A host that hands over two property-grid panels whenever the zone asks.
class Host : public INotificationCenterEventHandler {
public:
    // The subscription spans the host's lifetime, so the host has to exist before the zone is
    // placed.
    Host() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
    ~Host() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
    void onEvent(INotificationCenterEventArgs* args) override
    {
        // The channel carries other notifications too. Only arguments that answer to the request
        // type are handled and counted.
        auto* request = args
            ? static_cast<GetDynamicPanelEventArgs*>(args->QueryObject(GetDynamicPanelEventArgs::ClassType()))
            : nullptr;
        if (!request)
            return;
        ++requests;
        for (const char* key : {"DzFirst", "DzSecond"}) {
            plix::OwnerPtr<DynamicPanel> panel = make
                ? make(key)
                : plix::makeOwner<DynamicPanel>(std::wstring(key, key + 7), plix::UniqueString::Find(key, true),
                    L"Panel", EItemType::NameValuePairs);
            request->add(panel);
        }
    }
    // Counts the requests, which lets a test tell one placement of the zone from the next.
    int requests = 0;
    /// The host's own kind of panel, when it has one.
    std::function<plix::OwnerPtr<DynamicPanel>(const char* key)> make;
};

/// A panel of the host's own: it runs `built` once its toolbar exists, and as it goes it asks the
/// zone whether its key still names a panel, as a host that keeps a table of its panels does.
class HostPanel : public DynamicPanel {
public:
    explicit HostPanel(const char* key)
        : DynamicPanel(std::wstring(key, key + std::strlen(key)), plix::UniqueString::Find(key, true), L"Panel",
            EItemType::NameValuePairs)
    {
    }
    // The base part is still whole while this body runs, so the key can be read. The answer goes
    // into a static list because the panel itself is about to vanish.
    ~HostPanel() override { stillListed.push_back(DynamicZone::get()->isDynamicPanel(uniqueKey())); }

    std::function<void()> built;
    // Shared by all panels of this class and kept between tests, so a test has to clear it before
    // it counts.
    static inline std::vector<bool> stillListed;

protected:
    // The base class finishes first. The callback then runs inside the zone's own refresh of this
    // panel, which is what lets a test change the zone halfway through.
    void onPostToolbarCreated() override
    {
        DynamicPanel::onPostToolbarCreated();
        if (built)
            built();
    }
};

class DynamicZoneTest : public ::testing::Test {
protected:
    DynamicZoneTest() : tree(400, 600)
    {
        test::tolerateDiagnostic("does not support raise()");
        test::tolerateDiagnostic("does not support setting window opacity");
        test::tolerateDiagnostic("Pixmap is a null pixmap");
        zoneArea = tree.desktop->addArrangementArea(ELayoutPattern::Column);
        first = tree.leaf(zoneArea);
        last = tree.leaf(zoneArea);
        tree.desktop->submit();
        // The zone is placed last, when the host is subscribed and both leaves are in position,
        // because this is the step that triggers the request.
        zoneArea->setArrangementAreaContent(zone);
    }
    // Runs before the members are destroyed, so the zone leaves its area while the tree and the
    // host still exist.
    ~DynamicZoneTest() override
    {
        zoneArea->disconnectFromArrangementAreaContent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Valid only for a panel that is shown, since a listed panel that is not shown has no area.
    int positionOf(int panel) const { return zone->getDynamicPanelAt(panel)->arrangementArea()->index(); }

    test::ScopedPalette palette {ETheme::Light};
    // Declared ahead of the tree, so it is subscribed before the constructor body places the zone.
    Host host;
    test::LayoutTree tree;
    DynamicZone* zone = DynamicZone::get();
    ArrangementArea* zoneArea = nullptr;
    ArrangementArea* first = nullptr;
    ArrangementArea* last = nullptr;
};

TEST(DynamicZoneAlone, AZoneThatHeldNoPanelAppearsWithItsFirstPanel)
{
    test::tolerateDiagnostic("does not support raise()");
    test::tolerateDiagnostic("does not support setting window opacity");
    test::tolerateDiagnostic("Pixmap is a null pixmap");
    test::ScopedPalette palette {ETheme::Light};
    Host host;
    test::LayoutTree tree(600, 400);
    ArrangementArea* column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
    tree.leaf(column);
    ArrangementArea* zoneArea = column->addArrangementArea(ELayoutPattern::Row);
    zoneArea->setExpectedWidth(200);
    DynamicZone* zone = DynamicZone::get();
    zoneArea->setArrangementAreaContent(zone);
    tree.desktop->submit();
    // The host has handed over its panels by now, but none has been shown, and listed panels alone
    // do not make the area visible.
    EXPECT_FALSE(zoneArea->visible()) << "an empty zone takes no room";

    ASSERT_TRUE(zone->refreshDynamicPanelAt(0));
    EXPECT_TRUE(zoneArea->visible());
    // The width asked for while the area was hidden takes effect once it appears.
    EXPECT_EQ(zoneArea->width(), 200);
    zoneArea->disconnectFromArrangementAreaContent();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DynamicZoneTest, ShownPanelsKeepTheOrderOfTheListBehindTheFlaggedChild)
{
    ASSERT_TRUE(zone);
    EXPECT_EQ(host.requests, 1);
    ASSERT_TRUE(zone->getDynamicPanelAt(1));
    // An index outside the list, past its end or negative, gives null without a warning.
    EXPECT_FALSE(zone->getDynamicPanelAt(2));
    EXPECT_FALSE(zone->getDynamicPanelAt(-1));
    EXPECT_TRUE(zone->isDynamicPanel(plix::UniqueString::Find("DzSecond", true)));
    EXPECT_FALSE(zone->getDynamicPanelAt(0)->arrangementArea());

    // Panel 1 first: right behind the first child; then panel 0 goes ahead of it.
    ASSERT_TRUE(zone->refreshDynamicPanelAt(1));
    // The children are now the first leaf, panel 1 and the last leaf, at 0, 1 and 2.
    EXPECT_EQ(positionOf(1), 1);
    ASSERT_TRUE(zone->refreshDynamicPanelAt(0));
    // Panel 0 goes in ahead of panel 1, although it was shown later, and pushes panel 1 to 2 and
    // the last leaf to 3.
    EXPECT_EQ(positionOf(0), 1);
    EXPECT_EQ(positionOf(1), 2);
    EXPECT_EQ(last->index(), 3);
    const ArrangementArea::Padding& padding = zone->getDynamicPanelAt(0)->arrangementArea()->padding();
    EXPECT_EQ(
        (std::vector<int> {padding.left, padding.top, padding.right, padding.bottom}), (std::vector<int> {4, 2, 4, 2}));

    // Shown again in place, with an empty grid.
    ASSERT_TRUE(zone->refreshDynamicPanelAt(1));
    EXPECT_EQ(positionOf(1), 2);

    // Clearing removes the panel's area but keeps the panel in the list. Three children remain:
    // the two leaves and panel 1.
    zone->clearDynamicPanelAt(0);
    EXPECT_FALSE(zone->getDynamicPanelAt(0)->arrangementArea());
    EXPECT_EQ(zoneArea->children().size(), 3u);
    zone->clearAllDynamicPanel();
    EXPECT_EQ(zoneArea->children().size(), 2u);

    TOVI_EXPECT_WARNING("Failed to get the dynamic panel!");
    // Unlike the plain lookup above, a refresh with an index past the end also warns.
    EXPECT_FALSE(zone->refreshDynamicPanelAt(2));
}

TEST_F(DynamicZoneTest, TheFlaggedChildDecidesWhereTheFirstShownPanelGoes)
{
    // The leaves stand at 0 and 1. With the flag on the last one the panels follow it at 2 and 3,
    // whereas without a flag they start right behind the first.
    last->setWantToAddDynamicPanelsBehind(true);
    ASSERT_TRUE(zone->refreshDynamicPanelAt(0));
    EXPECT_EQ(positionOf(0), 2);
    ASSERT_TRUE(zone->refreshDynamicPanelAt(1));
    EXPECT_EQ(positionOf(1), 3);

    // Placed again: a new request, and the panels of the first are gone.
    zoneArea->disconnectFromArrangementAreaContent();
    EXPECT_FALSE(zone->getDynamicPanelAt(0));
    zoneArea->setArrangementAreaContent(zone);
    EXPECT_EQ(host.requests, 2);
    ASSERT_TRUE(zone->getDynamicPanelAt(0));
    EXPECT_FALSE(zone->getDynamicPanelAt(0)->arrangementArea());
}

TEST_F(DynamicZoneTest, APanelWhoseHostClearsThePanelShownBeforeItAsItIsBuiltStillTakesItsPlace)
{
    // A host that shows one of its two panels at a time.
    zoneArea->disconnectFromArrangementAreaContent();
    // Set while the zone is out of its area, so that the next request already gets the host's own
    // panels.
    host.make = [](const char* key) { return plix::OwnerPtr<DynamicPanel>(plix::makeOwner<HostPanel>(key)); };
    zoneArea->setArrangementAreaContent(zone);
    ASSERT_TRUE(zone->refreshDynamicPanelAt(0));
    // The cast holds only because this list was made by the function set above.
    auto* second = static_cast<HostPanel*>(zone->getDynamicPanelAt(1));
    // Panel 0 stands at 1 when the refresh of panel 1 begins, so panel 1 would belong at 2. The
    // callback removes panel 0 midway, and the right place becomes 1.
    second->built = [this] { zone->clearDynamicPanelAt(0); };

    EXPECT_EQ(zone->refreshDynamicPanelAt(1), second);
    EXPECT_FALSE(zone->getDynamicPanelAt(0)->arrangementArea());
    ASSERT_TRUE(second->arrangementArea());
    EXPECT_EQ(positionOf(1), 1) << "right behind the first child, as no earlier panel is shown";
    second->built = nullptr;
}

TEST_F(DynamicZoneTest, TheHostsPanelsFindTheListEmptyAsTheZoneLetsThemGo)
{
    zoneArea->disconnectFromArrangementAreaContent();
    host.make = [](const char* key) { return plix::OwnerPtr<DynamicPanel>(plix::makeOwner<HostPanel>(key)); };
    zoneArea->setArrangementAreaContent(zone);
    ASSERT_TRUE(zone->refreshDynamicPanelAt(0) && zone->refreshDynamicPanelAt(1));
    // Drops the answers left by panels of earlier tests, so that only the two destroyed next are
    // counted.
    HostPanel::stillListed.clear();
    zoneArea->disconnectFromArrangementAreaContent();
    // One answer from each panel. Both are false, so the zone's list no longer names them by the
    // time they are destroyed.
    EXPECT_EQ(HostPanel::stillListed, (std::vector<bool> {false, false}));
    // Places the zone again, so the fixture's destructor has a placed zone to take down.
    zoneArea->setArrangementAreaContent(zone);
}

}  // namespace
}  // namespace tovi
