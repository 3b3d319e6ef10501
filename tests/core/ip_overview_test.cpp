/*
 * Checks the window that lists device addresses. Choosing its menu item shows it with its caption,
 * and overviewLines builds its lines from the store and the canvas. Devices are listed in a fixed
 * order, then the static routes of shown routers, then one line with the two vlan values.
 * refreshOverviewIfShown rebuilds the text only while the window is shown.
 */
#include <gtest/gtest.h>

#include "test_support.hpp"
#include "topology/ip_overview.hpp"

namespace pw {
namespace {

TEST(IpOverview, AnEmptyLabShowsTwoLines) {
    test::ShellFixture f;
    f.shell->choose(MenuItem::IpOverview);
    EXPECT_TRUE(f.shell->overview().shown);
    // With no device, only the static-route heading and the vlan line with both values empty
    // remain.
    EXPECT_EQ(f.shell->overview().text, "静态路由：\nsvlan:   dvln: \n");
    EXPECT_EQ(f.shell->overview().caption, "图中设备IP地址");
}

TEST(IpOverview, ListsShownDevicesInTheFixedOrder) {
    test::ShellFixture f;
    for (int i = 0; i < 2; ++i) f.shell->choose(MenuItem::AddRouter);
    f.shell->choose(MenuItem::AddSwitch);
    for (int i = 0; i < 2; ++i) f.shell->choose(MenuItem::AddHost);
    auto& s = f.store();
    s.write("PCB", "PCB ip", "10.1.1.3 255.255.255.0");
    s.write("PCA", "PCA ip", "10.1.1.2 255.255.255.0");
    s.write("PCC", "PCC ip", "10.9.9.9 255.0.0.0");  // hidden host
    s.write("SWA", "SWA ip", "10.1.1.10 255.255.255.0");
    s.write("ROA", "ROAs1 ip", "192.168.2.1 255.255.255.0");
    // Written after s1 yet listed first and shown as f0/0, so the order comes from the interfaces,
    // not from the order of writes.
    s.write("ROA", "ROAf0 ip", "10.1.1.1 255.255.255.0");
    s.write("ROA", "ROAf1 ip", "");  // removed address
    s.write("ROB", "ROBs0 ip", "192.168.2.2 255.255.255.0");
    s.write("ROB", "rip", "yes");
    s.write("ROE", "rip", "yes");  // hidden router: still listed
    s.write("ROA", "rip", "no");
    // Routes are split on '|'; only the two address entries show up in the expected lines.
    s.write("ROB", "ip route",
            "10.0.0.0 255.0.0.0 192.168.2.1|20.0.0.0 255.0.0.0 192.168.2.1|tail");
    s.write("ROE", "ip route", "30.0.0.0 255.0.0.0 1.1.1.1|");  // hidden router: not listed
    f.shell->consoles().lastWalk().src = "10";
    f.shell->consoles().lastWalk().dest = "20";
    const std::vector<std::string> expected = {
        "PCA: 10.1.1.2 255.255.255.0",
        "PCB: 10.1.1.3 255.255.255.0",
        "SWA: 10.1.1.10 255.255.255.0",
        "ROA f0/0: 10.1.1.1 255.255.255.0",
        "ROA s0/1: 192.168.2.1 255.255.255.0",
        "ROB s0/0: 192.168.2.2 255.255.255.0",
        "ROB rip: yes",
        "ROE rip: yes",
        "静态路由：",
        "ROB",
        "10.0.0.0 255.0.0.0 192.168.2.1",
        "20.0.0.0 255.0.0.0 192.168.2.1",
        "svlan: 10  dvln: 20",
    };
    EXPECT_EQ(overviewLines(f.store(), f.canvas(), "10", "20"), expected);
}

TEST(IpOverview, FollowsTheStoreWhileShownAndNotAfterClosing) {
    test::ShellFixture f;
    f.shell->choose(MenuItem::AddHost);
    f.shell->choose(MenuItem::IpOverview);
    f.store().write("PCA", "PCA ip", "10.1.1.2 255.0.0.0");
    f.shell->refreshOverviewIfShown();
    // 24 characters are exactly the first line with its newline: 5 for "PCA: ", 8 for the address,
    // 1 space, 9 for the mask and 1 newline.
    EXPECT_EQ(f.shell->overview().text.substr(0, 24), "PCA: 10.1.1.2 255.0.0.0\n");
    f.shell->closeOverview();
    f.store().write("PCA", "PCA ip", "");
    f.shell->refreshOverviewIfShown();
    EXPECT_FALSE(f.shell->overview().shown);
    // After closing, the refresh leaves the old text, so it still begins with the PCA line.
    EXPECT_EQ(f.shell->overview().text.substr(0, 4), "PCA:");
}

}  // namespace
}  // namespace pw
