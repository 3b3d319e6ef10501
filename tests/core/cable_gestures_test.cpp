/*
 * Drives cable drawing through the shell's clicks and presses on a lab of two routers, two
 * switches and three hosts. A first click on a port image hides it and leaves it pending in the
 * gesture state; a second click on another device writes the link into both devices' store
 * sections. Drawn lines come from the store, and the shell shows them only after a 50 ms redraw on
 * the fixture's clock. Presses can undo a link or a pending end, and a dragged device moves its
 * line ends.
 */
#include <gtest/gtest.h>

#include "test_support.hpp"
#include "topology/link_drawing.hpp"

namespace pw {
namespace {

class CableTest : public ::testing::Test, public test::ShellFixture {
  protected:
    CableTest() {
        shell->choose(MenuItem::AddRouter);
        shell->choose(MenuItem::AddRouter);
        shell->choose(MenuItem::AddSwitch);
        shell->choose(MenuItem::AddSwitch);
        for (int i = 0; i < 3; ++i) shell->choose(MenuItem::AddHost);
    }
    bool shown(const std::string& name) { return canvas().isShown(name); }
    std::vector<LinkLine> linesAfterRedraw() {
        // Lines are redrawn after a delay, so the clock must run 50 ms before links() shows a new
        // or removed cable.
        clock.advanceBy(50);
        return shell->links();
    }
};

TEST_F(CableTest, TwoClicksOnDifferentDevicesMakeALink) {
    shell->clickImage("ROAf0");
    EXPECT_EQ(shell->state().gesture.pendingPort, "ROAf0");
    EXPECT_FALSE(shown("ROAf0"));
    shell->clickImage("SWBf1");
    // The first end's record names the far port plus "f"; the far end's record names the first
    // port alone.
    EXPECT_EQ(store().read("ROA", "ROAf0 to"), "SWBf1f");
    EXPECT_EQ(store().read("SWB", "SWBf1 to"), "ROAf0");
    EXPECT_FALSE(shown("SWBf1"));
    EXPECT_EQ(shell->state().gesture.pendingPort, "");
    EXPECT_TRUE(shell->links().empty());  // drawn 50 ms later
    const auto lines = linesAfterRedraw();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].from.x, 48 + 51);
    EXPECT_EQ(lines[0].from.y, 40 + 28);
    EXPECT_EQ(lines[0].to.x, 328 + 49);
    EXPECT_EQ(lines[0].to.y, 117 + 24);
}

TEST_F(CableTest, AnchorPointsFollowTheClickedImage) {
    struct Case {
        const char* image;
        const char* device;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {"PCC", "PCC", "608", "264"},   // host centre
        {"ROAs1", "ROA", "189", "51"},  // serial socket
        {"ROAconsole", "ROA", "222", "68"},
        {"SWAf8", "SWA", "524", "69"},
    };
    for (const auto& c : cases) {
        shell->clickImage(c.image);
        EXPECT_EQ(store().read(c.device, std::string(c.image) + "x"), c.x) << c.image;
        EXPECT_EQ(store().read(c.device, std::string(c.image) + "y"), c.y) << c.image;
        // Clearing the pending port lets each click start its own gesture instead of completing a
        // link with the previous case's click.
        shell->state().gesture.pendingPort.clear();
    }
}

TEST_F(CableTest, ACableNeverStartsAtAHostButMayEndThere) {
    shell->clickImage("PCC");
    EXPECT_EQ(shell->state().gesture.pendingPort, "");
    EXPECT_TRUE(shown("PCC"));
    shell->clickImage("SWAf2");
    shell->clickImage("PCC");
    // The same pattern as a port-to-port link: the host, clicked second, records the switch port,
    // and the switch records the host name plus "f".
    EXPECT_EQ(store().read("PCC", "PCC to"), "SWAf2");
    EXPECT_EQ(store().read("SWA", "SWAf2 to"), "PCCf");
    EXPECT_TRUE(shown("PCC"));
    ASSERT_EQ(linesAfterRedraw().size(), 1u);
}

TEST_F(CableTest, SameDeviceIsRefusedAndTheFirstEndStaysPending) {
    shell->clickImage("ROAf0");
    shell->clickImage("ROAf1");
    // The refused second click leaves its own image shown and the first end pending, so the next
    // click on another device still completes the ROAf0 link.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"接法不对！不能与自己相接!"});
    EXPECT_TRUE(shown("ROAf1"));
    EXPECT_FALSE(shown("ROAf0"));
    EXPECT_FALSE(store().has("ROA", "ROAf1 to"));
    shell->clickImage("SWAf1");
    EXPECT_EQ(store().read("ROA", "ROAf0 to"), "SWAf1f");
}

TEST_F(CableTest, PressOnTheCabledSpotRemovesTheLine) {
    shell->clickImage("ROAf0");
    shell->clickImage("SWBf1");
    ASSERT_EQ(linesAfterRedraw().size(), 1u);
    gestures().press("ROA", MouseButton::Left, 50, 30);
    gestures().release("ROA", 50, 30);
    EXPECT_TRUE(linesAfterRedraw().empty());
    EXPECT_TRUE(shown("ROAf0"));
    EXPECT_TRUE(shown("SWBf1"));
}

TEST_F(CableTest, PressOnAPendingPortTakesTheFirstClickBack) {
    shell->clickImage("SWAf3");
    gestures().press("SWA", MouseButton::Left, 85, 25);
    EXPECT_EQ(shell->state().gesture.pendingPort, "");
    EXPECT_TRUE(shown("SWAf3"));
    EXPECT_FALSE(store().has("SWA", "SWAf3 to"));
}

TEST_F(CableTest, LinesFollowADraggedDeviceAfterItsRelease) {
    shell->clickImage("ROAf0");
    shell->clickImage("SWBf1");
    // The drag moves SWB by 10 across and 20 down, from (110,10) to (120,30), and the line's far
    // end moves by the same, 328 to 338 and 117 to 137.
    gestures().press("SWB", MouseButton::Left, 110, 10);
    gestures().move("SWB", 120, 30);
    gestures().release("SWB", 120, 30);
    const auto lines = linesAfterRedraw();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].to.x, 338 + 49);
    EXPECT_EQ(lines[0].to.y, 137 + 24);
}

TEST_F(CableTest, ALinkToADeletedDeviceIsNotDrawn) {
    // Written as an older lab might hold it: the far section is gone but the mark stays.
    shell->clickImage("ROAf0");
    shell->clickImage("SWBf1");
    // drawline reads the store directly, so no redraw is needed; ROA's record of the link stays
    // while the far section is gone.
    store().eraseSection("SWB");
    EXPECT_TRUE(drawline(store()).empty());
}

TEST_F(CableTest, DrawingOrderIsRoutersThenSwitchesThenHosts) {
    shell->clickImage("SWAf1");
    shell->clickImage("PCA");
    shell->clickImage("ROBs0");
    shell->clickImage("ROAs0");
    shell->clickImage("ROAf0");
    shell->clickImage("SWAf2");
    // The links are made in the order switch–host, router–router, router–switch, yet the ROAf0
    // link comes first, so the order follows the devices and not the clicks.
    const auto lines = drawline(store());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].from.x, 99);   // ROAf0
    EXPECT_EQ(lines[1].from.x, 125);  // ROBs0
    EXPECT_EQ(lines[2].from.x, 377);  // SWAf1
}

}  // namespace
}  // namespace pw
