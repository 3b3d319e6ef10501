/*
 * Checks the router's show listings against stores built with NetLab: interface listings for each
 * port, CDP neighbour lines, the ip route listing and bound access lists. Each setup writes
 * cables, addresses and keys for several devices, then a listing routine is called for ROA and its
 * ShowLines are compared with the expected text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "router/show_listings.hpp"
#include "routing_lab_support.hpp"
#include "templates/interface_bodies.hpp"

namespace pw {
namespace {

using test::NetLab;

// Column padding for the expected CDP lines.
std::string blanks(int n) {
    return std::string(n, ' ');
}

// Each interface listing is three lead lines (state, hardware and address) followed by the serial
// or Ethernet body template. In these cases line protocol is up exactly when the port is cabled,
// whatever its shutdown state.
TEST(ShowInterfaces, StateHardwareAndAddressLines) {
    using Listing = ShowLines (*)(const ConfigStore&, std::string_view);
    const struct {
        const char* what;
        Listing routine;
        std::function<void(NetLab&)> setup;
        const char* state;
        const char* hardware;
        const char* address;
        bool serial;
    } cases[] = {
        {"cabled, never configured: empty state, protocol up", shintf0,
         [](NetLab& l) { l.cable("ROAf0", "SWAf3"); }, "FastEthernet0/0 is    line protocol is up",
         "Hardware is AmdFE, address is 0007.eb78.dda1", "Internet address is ", false},
        {"enabled and addressed without a cable: protocol down", shintf1,
         [](NetLab& l) { l.address("ROA", "f1", "10.1.1.1 255.255.255.0"); },
         "FastEthernet0/1 is up   line protocol is down",
         "Hardware is AmdFE, address is 0007.eb78.dda2",
         "Internet address is 10.1.1.1 255.255.255.0", false},
        {"shut down with its cable in place: protocol stays up", shints0,
         [](NetLab& l) {
             l.cable("ROAs0", "ROBs1");
             l.set("ROA", "s0-shutdown", "down");
         },
         "Serial0/0 is administratively down   line protocol is up", "Hardware is DSCC4 Serial",
         "Internet address is ", true},
        {"s0/1 reads its own cable and shutdown key, two blanks after the lead", shints1,
         [](NetLab& l) {
             // Only s0 is cabled and shut down, so s1's listing shows its own address with
             // protocol down.
             l.cable("ROAs0", "ROBs1");
             l.set("ROA", "s0-shutdown", "down");
             l.address("ROA", "s1", "10.2.2.1 255.255.255.0");
         },
         "Serial0/1 is administratively  up   line protocol is down", "Hardware is DSCC5 Serial",
         "Internet address is 10.2.2.1 255.255.255.0", true},
        {"another router's keys are not read", shintf0,
         [](NetLab& l) {
             // ROB's cable and address must not show up in ROA's f0 listing.
             l.cable("ROBf0", "ROCf0");
             l.address("ROB", "f0", "10.1.1.1 255.255.255.0");
         },
         "FastEthernet0/0 is    line protocol is down",
         "Hardware is AmdFE, address is 0007.eb78.dda1", "Internet address is ", false},
    };
    for (const auto& c : cases) {
        NetLab lab;
        c.setup(lab);
        const ShowLines lines = c.routine(lab.store, "ROA");
        // 25 is the three lead lines plus the 22-line body.
        ASSERT_EQ(lines.size(), 25u) << c.what;
        EXPECT_EQ(lines[0], c.state) << c.what;
        EXPECT_EQ(lines[1], c.hardware) << c.what;
        EXPECT_EQ(lines[2], c.address) << c.what;
        const auto body = c.serial ? templates::ms0() : templates::mf0();
        for (std::size_t i = 0; i < body.size(); ++i) EXPECT_EQ(lines[3 + i], body[i]) << c.what;
    }
}

TEST(ShowInterfaces, BodiesAreTwentyTwoLinesWithTheQuotedCounterLine) {
    ASSERT_EQ(templates::mf0().size(), 22u);
    ASSERT_EQ(templates::ms0().size(), 22u);
    // Both bodies keep the escaped quotes around show interface in their counter line.
    EXPECT_EQ(templates::mf0()[7], "  Last clearing of \"show interface\" counters never");
    EXPECT_EQ(templates::ms0()[5], "  Last clearing of \"show interface\" counters never");
    EXPECT_EQ(templates::ms0()[21], "     DCD=up  DSR=up  DTR=down  RTS=down  CTS=up");
}

// Each router or switch neighbour gets one line: two blanks, the neighbour's hostname, or the
// default name router or switch when none is stored, 15 blanks, ROA's port, the fixed columns and
// the remote port. Host PCB gives no line, and the "f" mark on either side of a cable does not
// change the line.
TEST(ShowCdp, OneLinePerRouterOrSwitchNeighbour) {
    NetLab lab;
    lab.cable("ROAf0", "SWAf3");  // ROA clicked first: its value carries the mark "f"
    lab.cable("PCB", "ROAf1");    // a host: no line
    lab.cable("ROBs1", "ROAs0");  // ROB clicked first: ROA holds the bare ROBs1
    lab.cable("ROAs1", "ROCs0");
    lab.set("ROB", "hostname:", "R2");
    const std::string switchColumns =
        blanks(14) + "220" + blanks(9) + "switch" + blanks(9) + "2908" + blanks(8);
    const std::string routerColumns =
        blanks(14) + "171" + blanks(9) + "router" + blanks(9) + "2621" + blanks(8);
    const ShowLines expected{
        "Device-ID  Local-Interface  Holdtme  Capability  Platform  remote-if",
        "  switch" + blanks(15) + "f0/0" + switchColumns + "f0/3",
        "  R2" + blanks(15) + "s0/0" + routerColumns + "s0/1",
        "  router" + blanks(15) + "s0/1" + routerColumns + "s0/0",
    };
    EXPECT_EQ(shcdp(lab.store, "ROA"), expected);
    // The fixed columns are exact texts.
    EXPECT_EQ(routerColumns, "              171         router         2621        ");
}

TEST(ShowCdp, NothingCabledGivesTheHeaderAlone) {
    NetLab lab;
    EXPECT_EQ(shcdp(lab.store, "ROA").size(), 1u);
    EXPECT_TRUE(discdp(lab.store, "PCAf", "f0/0").empty());
    // A hostname stored empty is shown empty; only an absent one is the default.
    lab.set("SWB", "hostname:", "");
    // With an empty hostname the line begins with two blanks and then 15 more, so its first four
    // characters are blanks, where an absent hostname would show "switch".
    EXPECT_EQ(discdp(lab.store, "SWBf8", "f0/1").at(0).substr(0, 4), "    ");
}

TEST(ShowIpRoute, PortsStaticListAndLearnedRoutesWithTheirPorts) {
    NetLab lab;
    lab.address("ROA", "f0", "192.168.1.1 255.255.255.0");
    lab.address("ROA", "s0", "10.1.1.1 255.255.255.0");
    lab.address("ROB", "s1", "10.1.1.2 255.255.255.0");
    lab.address("ROB", "f1a", "10.9.9.1 255.255.255.0");  // a secondary gives its physical port
    lab.staticRoute("ROA", "172.16.0.0 255.255.0.0 10.1.1.2|");
    lab.set("ROA", "route",
            "20.0.0.0 255.0.0.0 10.1.1.2|30.0.0.0 255.0.0.0 10.7.7.7|40.0.0.0 255.0.0.0 "
            "10.9.9.1|");
    const ShowLines expected{
        "直联的口：",
        "ROA f0/0 ip: 192.168.1.1 255.255.255.0",
        "ROA f0/1 ip: ",
        "ROA s0/0 ip: 10.1.1.1 255.255.255.0",
        "ROA s0/1 ip: ",
        "静态路由：",
        "172.16.0.0 255.255.0.0 10.1.1.2|",
        "动态路由：",
        "20.0.0.0 255.0.0.0 10.1.1.2  ROB s0/1",
        " please set ip address of interface connected",
        "40.0.0.0 255.0.0.0 10.9.9.1  ROB f0/1",
    };
    EXPECT_EQ(shiprou(lab.store, "ROA"), expected);
}

TEST(ShowIpRoute, NextHopOwnedByAHostIsNotARouterPort) {
    NetLab lab;
    lab.host("PCA", "10.1.1.5 255.255.255.0");
    lab.set("ROA", "route", "20.0.0.0 255.0.0.0 10.1.1.5|");
    const ShowLines lines = shiprou(lab.store, "ROA");
    // Nine lines: heading, four ports, heading, an empty static line, heading and the one learned
    // route, whose host-owned next hop is treated as unowned.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], "");  // no static routes: an empty line
    EXPECT_EQ(lines[8], " please set ip address of interface connected");
}

// Each bound port gives a block: a blank line, the port heading, the access-list number, its
// entries split at '|', the access-group line with its direction, and a blank line. Blocks follow
// port order, f0/0 before s0/1, whatever order they were set in; an empty binding and ROB's
// section add nothing.
TEST(ShowAccessLists, BoundGroupsPortByPortInThenOut) {
    NetLab lab;
    EXPECT_TRUE(shaccess(lab.store, "ROA").empty());  // nothing bound: no heading either
    lab.set("ROA", "ROAs1 out", "101@deny icmp any 10.64.0.2 0.0.0.0 echo|permit ip any any|");
    lab.set("ROA", "ROAf0 in", "4@permit 10.8.1.1|deny 10.8.1.0 0.0.0.255|");
    lab.set("ROA", "ROAf1 in", "");  // unbound by "no ip access-group"
    lab.set("ROB", "ROBs0 in", "7@deny any|");
    const ShowLines expected{
        "",
        "ROA f0/0:",
        "access-list 4",
        "permit 10.8.1.1",
        "deny 10.8.1.0 0.0.0.255",
        "ip access-group 4 in",
        "",
        "",
        "ROA s0/1:",
        "access-list 101",
        "deny icmp any 10.64.0.2 0.0.0.0 echo",
        "permit ip any any",
        "ip access-group 101 out",
        "",
    };
    EXPECT_EQ(shaccess(lab.store, "ROA"), expected);
}

}  // namespace
}  // namespace pw
