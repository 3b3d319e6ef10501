/*
 * Drives device gestures through a ShellFixture. Menu adds reveal the first hidden device with its
 * ports and label. Left drags move the whole group and write port anchors on release. Right
 * presses delete only after a confirm dialog, and presses on port spots release links. The fixture
 * class inherits ShellFixture, so canvas(), store(), gestures(), dialogs and shell are used
 * directly. cable() writes Links into the store by hand rather than through a gesture. The last
 * test checks portAtHitZone alone against default thresholds.
 */
#include <gtest/gtest.h>

#include "test_support.hpp"
#include "topology/links.hpp"

namespace pw {
namespace {

class DeviceGesturesTest : public ::testing::Test, public test::ShellFixture {
  protected:
    bool shown(const std::string& name) { return canvas().isShown(name); }
    // Each call chooses the menu item once, so add(item, 3) reveals up to three devices of that
    // kind.
    void add(MenuItem item, int times = 1) {
        for (int i = 0; i < times; ++i) shell->choose(item);
    }
    // A Link written as the cable gesture writes it, first end P.
    void cable(const std::string& p, const std::string& q) {
        // The section is the first three characters of the port name, so ROAf0 goes under ROA.
        // Only the first end's value gets a trailing f: cabling ROAf0 to SWAf3 stores SWAf3f under
        // ROA and ROAf0 under SWA.
        store().write(p.substr(0, 3), p + " to", q + "f");
        store().write(q.substr(0, 3), q + " to", p);
        canvas().setVisible(p, false);
        // Both port controls are hidden, except that a far end whose name starts with PC stays
        // shown.
        if (q.substr(0, 2) != "PC")
            canvas().setVisible(q, false);
    }
};

TEST_F(DeviceGesturesTest, AddShowsTheFirstHiddenDeviceWithPortsAndLabel) {
    add(MenuItem::AddRouter, 2);
    add(MenuItem::AddHost);
    for (const char* name : {"ROA", "ROAf0", "ROAaux", "ROAconsole", "ROAs1", "LRA", "ROB", "LRB",
                             "PCA", "LPA", "TFTP"}) {
        EXPECT_TRUE(shown(name)) << name;
    }
    EXPECT_FALSE(shown("ROC"));
    EXPECT_FALSE(shown("PCB"));
    EXPECT_FALSE(store().hasSection("ROA"));  // adding writes nothing
}

TEST_F(DeviceGesturesTest, AddingBeyondTheLastDeviceSaysSoAndChangesNothing) {
    struct Case {
        MenuItem item;
        int count;
    };
    // The counts are how many of each kind are added before the limit. One more add must only
    // raise the dialog and leave the number of controls unchanged.
    for (const Case c :
         {Case{MenuItem::AddRouter, 6}, Case{MenuItem::AddSwitch, 6}, Case{MenuItem::AddHost, 8}}) {
        add(c.item, c.count);
        EXPECT_TRUE(dialogs.messages.empty());
        const auto before = canvas().controls().size();
        add(c.item);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0], "\u3000添加完毕！\u3000");
        EXPECT_EQ(canvas().controls().size(), before);
        dialogs.messages.clear();
    }
}

TEST_F(DeviceGesturesTest, AddAllShowsEveryControlAndHidesTheTitle) {
    shell->choose(MenuItem::AddAll);
    for (const auto& c : canvas().controls()) EXPECT_EQ(c.visible, c.name != "Label1") << c.name;
}

TEST_F(DeviceGesturesTest, DragMovesTheDeviceWithItsPortsAndLabelThenWritesAnchors) {
    add(MenuItem::AddSwitch);
    // The press at (110,16) and the release at (130,26) move the switch 20 across and 10 down.
    gestures().press("SWA", MouseButton::Left, 110, 16);
    gestures().move("SWA", 130, 26);
    gestures().release("SWA", 130, 26);
    // The numbers trace the anchor rule. The f1 anchor is left plus 49, so 348 + 49 = 397. The f8
    // anchor is 147 further on, and f8's y is top plus 24, so 55 + 24 = 79. The f8 port control
    // itself sits 10 left of its anchor.
    EXPECT_EQ(control("SWA").left, 348);
    EXPECT_EQ(control("SWA").top, 55);
    EXPECT_EQ(control("SWAf8").left, 348 + 39 + 147);
    EXPECT_EQ(control("LSA").top, 39);
    EXPECT_EQ(store().read("SWA", "SWAf1x"), "397");
    EXPECT_EQ(store().read("SWA", "SWAf8x"), std::to_string(348 + 49 + 147));
    EXPECT_EQ(store().read("SWA", "SWAf8y"), "79");
    EXPECT_FALSE(shell->state().gesture.dragging);
}

TEST_F(DeviceGesturesTest, RouterAnchorsFollowTheImageCorner) {
    add(MenuItem::AddRouter);
    // Pressing and releasing at the same point moves nothing, yet the release still writes every
    // anchor listed below.
    gestures().press("ROA", MouseButton::Left, 112, 18);
    gestures().release("ROA", 112, 18);
    const std::pair<const char*, const char*> anchors[] = {
        {"ROAs0x", "125"},  {"ROAs0y", "51"},       {"ROAs1x", "189"},
        {"ROAf0x", "99"},   {"ROAf0y", "68"},       {"ROAf1x", "142"},
        {"ROAauxx", "201"}, {"ROAconsolex", "222"}, {"ROAconsoley", "68"},
    };
    for (const auto& [key, value] : anchors) EXPECT_EQ(store().read("ROA", key), value) << key;
}

TEST_F(DeviceGesturesTest, MovingWithoutAPressDoesNothingAndHostReleaseWritesNothing) {
    add(MenuItem::AddHost);
    gestures().move("PCA", 50, 50);
    // With no press before it, the move leaves the host at its starting left of 592.
    EXPECT_EQ(control("PCA").left, 592);
    gestures().press("PCA", MouseButton::Left, 16, 16);
    gestures().move("PCA", 26, 6);
    gestures().release("PCA", 26, 6);
    // The drag from (16,16) to (26,6) moves the host 10 across and 10 up, and the TFTP and label
    // controls move with it. Unlike the router and the switch, the host gets no anchor on release.
    EXPECT_EQ(control("PCA").left, 602);
    EXPECT_EQ(control("TFTP").left, 602);
    EXPECT_EQ(control("TFTP").top, 78);
    EXPECT_EQ(control("LPA").left, 605);
    EXPECT_FALSE(store().has("PCA", "PCAx"));
}

TEST_F(DeviceGesturesTest, EveryLeftPressForgetsTheLearnedRoutes) {
    add(MenuItem::AddRouter, 2);
    add(MenuItem::AddHost);
    store().write("ROA", "route", "10.0.0.0 255.0.0.0 1.1.1.1|");
    store().write("ROB", "route", "20.0.0.0 255.0.0.0 1.1.1.2|");
    // A left press and release on the host, far from any port, is enough to remove the route key
    // from both routers.
    gestures().press("PCA", MouseButton::Left, 1, 1);
    gestures().release("PCA", 1, 1);
    EXPECT_FALSE(store().has("ROA", "route"));
    EXPECT_FALSE(store().has("ROB", "route"));
}

TEST_F(DeviceGesturesTest, RightPressDeletesOnlyAfterOk) {
    add(MenuItem::AddRouter);
    store().write("ROA", "hostname:", "R1");
    // With the dialog answering no, the press leaves the device shown, its section intact and no
    // drag started.
    dialogs.confirmAnswer = false;
    gestures().press("ROA", MouseButton::Right, 5, 5);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"删掉该设备吗?"});
    EXPECT_TRUE(shown("ROA"));
    EXPECT_EQ(store().read("ROA", "hostname:"), "R1");
    EXPECT_FALSE(shell->state().gesture.dragging);

    dialogs.confirmAnswer = true;
    gestures().press("ROA", MouseButton::Right, 5, 5);
    EXPECT_FALSE(shown("ROA"));
    EXPECT_FALSE(shown("ROAf0"));
    EXPECT_FALSE(shown("LRA"));
    EXPECT_FALSE(store().hasSection("ROA"));
}

TEST_F(DeviceGesturesTest, DeletedDeviceComesBackWhereItWasWithItsOldPlaceButNoConfiguration) {
    add(MenuItem::AddRouter, 3);
    gestures().press("ROB", MouseButton::Left, 112, 18);
    gestures().move("ROB", 212, 18);
    gestures().release("ROB", 212, 18);
    gestures().deleteDevice("ROB");
    add(MenuItem::AddRouter);
    EXPECT_TRUE(shown("ROB"));
    EXPECT_FALSE(shown("ROD"));
    // ROB was dragged 100 to the right before it was deleted. Re-adding picks the first hidden
    // slot, ROB rather than ROD, and places it at the moved left of 148, while its store section
    // stays gone.
    EXPECT_EQ(control("ROB").left, 148);
    EXPECT_FALSE(store().hasSection("ROB"));
}

TEST_F(DeviceGesturesTest, DeletingADeviceFreesTheFarEndsOfItsLinks) {
    add(MenuItem::AddRouter);
    add(MenuItem::AddSwitch);
    add(MenuItem::AddHost, 2);
    cable("ROAf0", "SWAf3");  // the router holds the mark
    cable("SWAf2", "PCB");    // the switch holds the mark
    cable("ROAs0", "PCA");
    // Deleting the router removes the far ends' keys whichever end holds the mark. It shows the
    // freed switch port again and drops ROA's own section.
    gestures().deleteDevice("ROA");
    EXPECT_FALSE(store().has("SWA", "SWAf3 to"));
    EXPECT_TRUE(shown("SWAf3"));
    EXPECT_FALSE(store().has("PCA", "PCA to"));
    EXPECT_FALSE(store().hasSection("ROA"));

    gestures().deleteDevice("PCB");
    EXPECT_FALSE(store().has("SWA", "SWAf2 to"));
    EXPECT_TRUE(shown("SWAf2"));
}

TEST_F(DeviceGesturesTest, PressOnAHiddenPortReleasesItsLink) {
    add(MenuItem::AddRouter);
    add(MenuItem::AddSwitch, 2);
    cable("ROAf0", "SWBf1");
    cable("SWAf4", "ROAs1");
    // This port is waiting for the second end of a cable; a press on a port's spot is expected to
    // clear it.
    shell->state().gesture.pendingPort = "ROAf0";

    gestures().press("ROA", MouseButton::Left, 50, 30);  // f0's spot
    gestures().release("ROA", 50, 30);
    EXPECT_TRUE(store().has("ROA", "ROAf0 to"));  // a router port keeps its key, empty
    EXPECT_EQ(store().read("ROA", "ROAf0 to", "x"), "");
    EXPECT_FALSE(store().has("SWB", "SWBf1 to"));
    EXPECT_TRUE(shown("ROAf0"));
    EXPECT_TRUE(shown("SWBf1"));
    EXPECT_EQ(shell->state().gesture.pendingPort, "");

    gestures().press("SWA", MouseButton::Left, 103, 20);  // f4's spot
    EXPECT_FALSE(store().has("SWA", "SWAf4 to"));         // a switch port loses its key
    EXPECT_FALSE(store().has("ROA", "ROAs1 to"));
    EXPECT_TRUE(shown("ROAs1"));
}

TEST(HitZones, PressPointsFindTheirPort) {
    // Uses default thresholds. On SWA, x 58 still finds f1 while x 59 at y 20 finds nothing. The
    // host PCA has no zone at all.
    const HitZoneThresholds zones;
    struct Case {
        const char* device;
        int x;
        int y;
        const char* port;  // nullptr: no zone
    };
    const Case cases[] = {
        {"SWA", 40, 18, "SWAf1"},       {"SWA", 58, 33, "SWAf1"},  {"SWA", 59, 20, nullptr},
        {"SWA", 205, 20, "SWAf8"},      {"SWA", 100, 17, nullptr}, {"ROA", 42, 22, "ROAf0"},
        {"ROA", 60, 21, nullptr},       {"ROA", 103, 30, "ROAf1"}, {"ROA", 150, 30, "ROAaux"},
        {"ROA", 183, 30, "ROAconsole"}, {"ROA", 60, 6, "ROAs0"},   {"ROA", 95, 16, "ROAs0"},
        {"ROA", 96, 10, nullptr},       {"ROA", 130, 5, nullptr},  {"ROA", 159, 16, "ROAs1"},
        {"ROA", 100, 17, nullptr},      {"PCA", 16, 16, nullptr},
    };
    for (const auto& c : cases) {
        const auto port = portAtHitZone(zones, c.device, c.x, c.y);
        // A null port means the optional must be empty. Otherwise value_or supplies none, so a
        // miss prints in the failure message instead of throwing.
        if (c.port == nullptr) {
            EXPECT_FALSE(port.has_value()) << c.device << " " << c.x << "," << c.y;
        } else {
            EXPECT_EQ(port.value_or("none"), c.port) << c.x << "," << c.y;
        }
    }
}

}  // namespace
}  // namespace pw
