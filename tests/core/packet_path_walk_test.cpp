/*
 * Drives pcping through small labs built with the NetLab helpers, which write cables, addresses,
 * routes, VLANs, trunks and shutdown keys into one store. Each test checks whether a ping from a
 * host, router or switch source reaches an address. Every table row builds a fresh lab, so one
 * row's setup never leaks into the next. The walks cover host gateways, static and learned routes,
 * access groups on router ports, switch VLANs and trunks, and a limit on routers per path.
 * PingShared also brings back the source address, both VLANs and an access-list trace.
 */
#include <gtest/gtest.h>

#include <functional>

#include "packet/path_walk.hpp"
#include "routing/route_engine.hpp"
#include "routing_lab_support.hpp"

namespace pw {
namespace {

using test::NetLab;

// Wraps a device id in the source kind pcping branches on; the id need not have any configuration.
PingSource hostSource(const char* id) {
    return {PingSourceKind::Host, id};
}
PingSource routerSource(const char* id) {
    return {PingSourceKind::Router, id};
}
PingSource switchSource(const char* id) {
    return {PingSourceKind::Switch, id};
}

// Runs one ping with a throwaway PingShared, for cases that only check reachability.
bool ping(NetLab& lab, const PingSource& source, const char* destination) {
    PingShared shared;
    return pcping(lab.store, source, destination, shared);
}

// PCA - SWA - ROA =s0/s1= ROB =s0/s1= ROC - PCC, with static routes both ways.
//   PCA 192.168.1.10/24 gw .1 on SWAf1; ROAf0 on SWAf2
//   ROA s0 10.1.1.1 - ROB s1 10.1.1.2; ROB s0 10.2.2.1 - ROC s1 10.2.2.2
//   ROC f0 192.168.3.1/24 cabled straight to PCC 192.168.3.10 gw .1
struct Chain : NetLab {
    // PCA reaches ROA through SWA, while PCC is cabled straight to ROCf0, so only the PCA side
    // passes a switch.
    Chain() {
        cable("PCA", "SWAf1");
        cable("SWAf2", "ROAf0");
        cable("ROAs0", "ROBs1");
        cable("ROBs0", "ROCs1");
        cable("PCC", "ROCf0");
        host("PCA", "192.168.1.10 255.255.255.0", "192.168.1.1");
        host("PCC", "192.168.3.10 255.255.255.0", "192.168.3.1");
        address("ROA", "f0", "192.168.1.1 255.255.255.0");
        address("ROA", "s0", "10.1.1.1 255.255.255.0");
        address("ROB", "s1", "10.1.1.2 255.255.255.0");
        address("ROB", "s0", "10.2.2.1 255.255.255.0");
        address("ROC", "s1", "10.2.2.2 255.255.255.0");
        address("ROC", "f0", "192.168.3.1 255.255.255.0");
    }
    void staticRoutes() {
        staticRoute("ROA", "192.168.3.0 255.255.255.0 10.1.1.2|");
        staticRoute("ROB",
                    "192.168.3.0 255.255.255.0 10.2.2.2|192.168.1.0 255.255.255.0 10.1.1.1|");
        staticRoute("ROC", "0.0.0.0 0.0.0.0 10.2.2.1|");
    }
};

TEST(Pcping, ThreeRoutersInAChain) {
    const struct {
        const char* what;
        std::function<void(Chain&)> setup;
        PingSource source;
        const char* destination;
        bool reachable;
    } cases[] = {
        {"static routes, host to host", [](Chain& l) { l.staticRoutes(); }, hostSource("PCA"),
         "192.168.3.10", true},
        {"static routes, the way back", [](Chain& l) { l.staticRoutes(); }, hostSource("PCC"),
         "192.168.1.10", true},
        {"static routes, router source", [](Chain& l) { l.staticRoutes(); }, routerSource("ROA"),
         "192.168.3.10", true},
        {"no routes", [](Chain&) {}, hostSource("PCA"), "192.168.3.10", false},
        {"learned routes",
         [](Chain& l) {
             // Each router runs RIP with its default network statements. recomputeRoutes must run
             // after that, so that learned routes exist before the ping.
             for (auto r : {"ROA", "ROB", "ROC"}) l.rip(r);
             recomputeRoutes(l.store);
         },
         hostSource("PCA"), "192.168.3.10", true},
        {"learned routes stopped by a network statement",
         [](Chain& l) {
             for (auto r : {"ROA", "ROB", "ROC"}) l.rip(r, "10.0.0.0 255.0.0.0|");
             recomputeRoutes(l.store);
         },
         hostSource("PCA"), "192.168.3.10", false},
        {"next hop cabled to another router fails at once, whatever follows",
         [](Chain& l) {
             l.staticRoutes();
             l.staticRoute(
                 "ROA", "192.168.3.0 255.255.255.0 10.2.2.2|192.168.3.0 255.255.255.0 10.1.1.2|");
         },
         hostSource("PCA"), "192.168.3.10", false},
        {"a route to a next hop nobody owns is passed over",
         [](Chain& l) {
             l.staticRoutes();
             // A next hop that no device owns is skipped instead, and the second route through ROB
             // carries the ping.
             l.staticRoute(
                 "ROA", "192.168.3.0 255.255.255.0 10.9.9.9|192.168.3.0 255.255.255.0 10.1.1.2|");
         },
         hostSource("PCA"), "192.168.3.10", true},
        {"host without a gateway",
         [](Chain& l) {
             l.staticRoutes();
             // Without the "PCA gw" key the host cannot leave its /24, though the next row shows
             // it still reaches ROA's f0.
             l.store.deleteKey("PCA", "PCA gw");
         },
         hostSource("PCA"), "192.168.3.10", false},
        {"host without a gateway still reaches its own subnet",
         [](Chain& l) { l.store.deleteKey("PCA", "PCA gw"); }, hostSource("PCA"), "192.168.1.1",
         true},
        {"gateway outside the host's subnet",
         [](Chain& l) {
             l.staticRoutes();
             l.set("PCA", "PCA gw", "10.1.1.1");
         },
         hostSource("PCA"), "192.168.3.10", false},
        {"gateway owned by nobody",
         [](Chain& l) {
             l.staticRoutes();
             // A gateway inside the subnet that no device holds also stops the ping.
             l.set("PCA", "PCA gw", "192.168.1.99");
         },
         hostSource("PCA"), "192.168.3.10", false},
        {"destination's router port shut down",
         [](Chain& l) {
             l.staticRoutes();
             // Port state lives in a "<port>-shutdown" key on the router; "down" on ROC's LAN port
             // makes the last hop fail.
             l.set("ROC", "f0-shutdown", "down");
         },
         hostSource("PCA"), "192.168.3.10", false},
        {"an address nobody owns", [](Chain& l) { l.staticRoutes(); }, hostSource("PCA"),
         "172.16.0.1", false},
    };
    for (const auto& c : cases) {
        Chain lab;
        c.setup(lab);
        EXPECT_EQ(ping(lab, c.source, c.destination), c.reachable) << c.what;
    }
}

// Access groups are stored under "<router><port> in" or "out". They apply only when the path
// enters or leaves that port in that direction. This group denies PCA's address and permits
// everything else.
TEST(Pcping, AccessGroupsOnAndOffThePath) {
    const char* deny = "10@deny 192.168.1.10|permit any|";
    const struct {
        const char* router;
        const char* key;
        bool reachable;
    } cases[] = {
        {"ROC", "ROCs1 in", false},   // the destination router's incoming port
        {"ROB", "ROBs0 out", false},  // leaving a router on the way
        {"ROA", "ROAf0 in", false},   // entering the first router
        {"ROB", "ROBf0 in", true},    // a port the path does not use
        {"ROD", "RODs0 in", true},    // a router off the path
        {"ROC", "ROCs1 out", true},   // the wrong direction
    };
    for (const auto& c : cases) {
        Chain lab;
        lab.staticRoutes();
        lab.set(c.router, c.key, deny);
        PingShared shared;
        EXPECT_EQ(pcping(lab.store, hostSource("PCA"), "192.168.3.10", shared), c.reachable)
            << c.key;
        // The main window's caption traces the list that was evaluated.
        if (!c.reachable) {
            // A deny leaves the evaluated entry's trace in PingShared. rfind at position 0 checks
            // that the trace starts with the source address and the matching entry's source
            // address.
            ASSERT_TRUE(shared.accessTrace.has_value()) << c.key;
            EXPECT_EQ(shared.accessTrace->rfind("源ip:192.168.1.10  源控制ip:192.168.1.10", 0), 0u);
        }
    }
    // A list holding only a permit for PCA lets the ping through, and a /24 deny blocks it. The
    // reverse ping from PCC still passes because it leaves ROC by s1 instead of entering it.
    Chain lab;
    lab.staticRoutes();
    lab.set("ROC", "ROCs1 in", "10@permit 192.168.1.10|");
    EXPECT_TRUE(ping(lab, hostSource("PCA"), "192.168.3.10"));
    lab.set("ROC", "ROCs1 in", "10@deny 192.168.1.0 0.0.0.255|");
    EXPECT_FALSE(ping(lab, hostSource("PCA"), "192.168.3.10"));
    EXPECT_TRUE(ping(lab, hostSource("PCC"), "192.168.1.10"));  // no filter on the way back
}

// PCB shares PCA's subnet but is cabled only to ROB's console port, which connects it to nothing.
TEST(Pcping, TrivialAnswersAndTheSourceDevice) {
    Chain lab;
    lab.host("PCB", "192.168.1.20 255.255.255.0");
    lab.cable("PCB", "ROBconsole");  // a host on a router's console port
    const struct {
        const char* what;
        PingSource source;
        const char* destination;
        bool reachable;
    } cases[] = {
        {"loopback from a host", hostSource("PCB"), "127.0.0.1", true},
        {"loopback from an unconfigured router", routerSource("ROF"), "127.0.0.1", true},
        {"loopback from an unconfigured switch", switchSource("SWF"), "127.0.0.1", true},
        {"a host's own address", hostSource("PCB"), "192.168.1.20", true},
        {"console cable reaches nothing else", hostSource("PCB"), "192.168.1.1", false},
        {"router to its own enabled port", routerSource("ROA"), "192.168.1.1", true},
        {"router to its own serial port", routerSource("ROA"), "10.1.1.1", true},
        {"router to its neighbour", routerSource("ROA"), "10.1.1.2", true},
        {"router without any address", routerSource("ROF"), "10.1.1.2", false},
        {"host without address", hostSource("PCH"), "192.168.1.1", false},
    };
    // Loopback answers with no configuration on the source. A host's own address needs no cable. A
    // router reaches its own addresses and its directly cabled neighbour.
    for (const auto& c : cases)
        EXPECT_EQ(ping(lab, c.source, c.destination), c.reachable) << c.what;

    // A router pinging its own address takes no shortcut: the port must be up.
    lab.set("ROA", "f0-shutdown", "down");
    EXPECT_FALSE(ping(lab, routerSource("ROA"), "192.168.1.1"));
    // Without a cable a host still reaches its own address.
    lab.host("PCH", "10.7.7.7 255.0.0.0");
    EXPECT_TRUE(ping(lab, hostSource("PCH"), "10.7.7.7"));
    // Any other address, even in PCH's own /8, needs a cable.
    EXPECT_FALSE(ping(lab, hostSource("PCH"), "10.7.7.8"));
}

// Two hosts and a router on switch A (ports 1, 2, 3); switch B on SWAf5 with
// PCC on SWBf2 and a management address on SWB.
struct OneSubnet : NetLab {
    OneSubnet() {
        cable("PCA", "SWAf1");
        cable("PCB", "SWAf2");
        cable("SWAf3", "ROAf0");
        cable("SWAf5", "SWBf5");
        cable("PCC", "SWBf2");
        host("PCA", "10.1.1.10 255.255.255.0");
        host("PCB", "10.1.1.11 255.255.255.0");
        host("PCC", "10.1.1.12 255.255.255.0");
        set("SWB", "SWB ip", "10.1.1.5 255.255.255.0");
        address("ROA", "f0", "10.1.1.1 255.255.255.0");
    }
};

TEST(Pcping, OneSubnetAcrossSwitches) {
    const struct {
        const char* what;
        std::function<void(OneSubnet&)> setup;
        PingSource source;
        const char* destination;
        bool reachable;
    } cases[] = {
        {"same switch, same VLAN", [](OneSubnet&) {}, hostSource("PCA"), "10.1.1.11", true},
        {"same switch, VLANs differ",
         [](OneSubnet& l) {
             l.vlan("SWAf1", "10");
             l.vlan("SWAf2", "20");
         },
         hostSource("PCA"), "10.1.1.11", false},
        {"same switch, VLANs differ, even with a router on both",
         [](OneSubnet& l) {
             l.vlan("SWAf1", "10");
             l.vlan("SWAf2", "20");
             // Trunking ROA's port and adding both isl keys still does not join the two VLANs for
             // hosts in the same subnet.
             l.trunk("SWAf3");
             l.set("ROA", "ROAf0 isl1", "0");
             l.set("ROA", "ROAf0 isl2", "0");
         },
         hostSource("PCA"), "10.1.1.11", false},
        {"router port in the host's VLAN", [](OneSubnet&) {}, hostSource("PCA"), "10.1.1.1", true},
        {"router port in another VLAN", [](OneSubnet& l) { l.vlan("SWAf3", "20"); },
         hostSource("PCA"), "10.1.1.1", false},
        {"router port shut down", [](OneSubnet& l) { l.set("ROA", "f0-shutdown", "down"); },
         hostSource("PCA"), "10.1.1.1", false},
        {"second switch, default VLANs", [](OneSubnet&) {}, hostSource("PCA"), "10.1.1.12", true},
        {"second switch, VLAN 10 all the way",
         [](OneSubnet& l) {
             // VLAN 10 on both host ports and on both ends of the switch link keeps one VLAN from
             // end to end.
             for (auto p : {"SWAf1", "SWAf5", "SWBf5", "SWBf2"}) l.vlan(p, "10");
         },
         hostSource("PCA"), "10.1.1.12", true},
        {"second switch, VLAN 10 at the ends over a trunk",
         [](OneSubnet& l) {
             // With the switch link trunked on both sides, only the two host ports need VLAN 10.
             for (auto p : {"SWAf1", "SWBf2"}) l.vlan(p, "10");
             l.trunk("SWAf5");
             l.trunk("SWBf5");
         },
         hostSource("PCA"), "10.1.1.12", true},
        {"second switch, mismatch on switch B only",
         [](OneSubnet& l) {
             // Every hop is in VLAN 10 except PCC's own port on SWB, and that alone makes the ping
             // fail.
             for (auto p : {"SWAf1", "SWAf5", "SWBf5"}) l.vlan(p, "10");
             l.vlan("SWBf2", "20");
         },
         hostSource("PCA"), "10.1.1.12", false},
        {"switch management address", [](OneSubnet&) {}, hostSource("PCA"), "10.1.1.5", true},
        {"switch source to a host on it",
         [](OneSubnet& l) { l.set("SWA", "SWA ip", "10.1.1.4 255.255.255.0"); },
         switchSource("SWA"), "10.1.1.10", true},
        {"switch source in another VLAN",
         [](OneSubnet& l) {
             l.set("SWA", "SWA ip", "10.1.1.4 255.255.255.0");
             // The "sw-vlan" key places a switch's management address in a VLAN. In VLAN 10, SWA
             // no longer reaches PCA on its default-VLAN port.
             l.set("SWA", "sw-vlan", "10");
         },
         switchSource("SWA"), "10.1.1.10", false},
    };
    for (const auto& c : cases) {
        OneSubnet lab;
        c.setup(lab);
        EXPECT_EQ(ping(lab, c.source, c.destination), c.reachable) << c.what;
    }
}

// Two VLANs on one switch routed by a router on a trunk with ISL sub-interfaces:
//   PCA 10.1.10.2 (VLAN 10) on SWAf1, PCB 10.1.20.2 (VLAN 20) on SWAf2,
//   SWAf3 trunk - ROAf0 with f0a 10.1.10.1 (ISL 10) and f0b 10.1.20.1 (ISL 20).
struct RouterOnAStick : NetLab {
    // PCA and PCB sit in different subnets and VLANs, so crossing needs ROA. The switch port must
    // be a trunk, f0 must not be shut down, and both "ROAf0 isl" keys must be present.
    RouterOnAStick() {
        cable("PCA", "SWAf1");
        cable("PCB", "SWAf2");
        cable("SWAf3", "ROAf0");
        vlan("SWAf1", "10");
        vlan("SWAf2", "20");
        trunk("SWAf3");
        host("PCA", "10.1.10.2 255.255.255.0", "10.1.10.1");
        host("PCB", "10.1.20.2 255.255.255.0", "10.1.20.1");
        address("ROA", "f0a", "10.1.10.1 255.255.255.0");
        address("ROA", "f0b", "10.1.20.1 255.255.255.0");
        set("ROA", "ROAf0 isl1", "0");
        set("ROA", "ROAf0 isl2", "0");
    }
};

TEST(Pcping, TrunkedRouterWithIslSubinterfaces) {
    const struct {
        const char* what;
        std::function<void(RouterOnAStick&)> setup;
        bool reachable;
    } cases[] = {
        {"both sub-interfaces tagged", [](RouterOnAStick&) {}, true},
        {"second tag missing", [](RouterOnAStick& l) { l.store.deleteKey("ROA", "ROAf0 isl2"); },
         false},
        {"switch port not a trunk",
         [](RouterOnAStick& l) { l.store.deleteKey("SWA", "SWAf3 trunk"); }, false},
        {"router port shut down", [](RouterOnAStick& l) { l.set("ROA", "f0-shutdown", "down"); },
         false},
    };
    for (const auto& c : cases) {
        RouterOnAStick lab;
        c.setup(lab);
        PingShared shared;
        EXPECT_EQ(pcping(lab.store, hostSource("PCA"), "10.1.20.2", shared), c.reachable) << c.what;
        // The source address and both VLANs are filled in whether or not the ping succeeds. VLAN
        // 10 comes from SWAf1 and VLAN 20 from PCB's port SWAf2.
        EXPECT_EQ(shared.srcAddr, "10.1.10.2");
        EXPECT_EQ(shared.srcVlan, "10");
        EXPECT_EQ(shared.destVlan, "20");
    }
}

TEST(Pcping, SharedValuesFollowTheWalk) {
    RouterOnAStick lab;
    PingShared shared{.srcAddr = "old", .srcVlan = "old", .destVlan = "old", .accessTrace = "old"};
    // Loopback returns after the source is read but before the destination is looked up. The
    // access trace is cleared at the start of the walk.
    EXPECT_TRUE(pcping(lab.store, hostSource("PCA"), "127.0.0.1", shared));
    // Ended before the destination was looked up: its VLAN is left alone.
    EXPECT_EQ(shared.srcAddr, "10.1.10.2");
    EXPECT_EQ(shared.srcVlan, "10");
    EXPECT_EQ(shared.destVlan, "old");
    EXPECT_FALSE(shared.accessTrace.has_value());
    // A router port has no VLAN: the previous walk's value does not carry over.
    shared.destVlan = "20";
    pcping(lab.store, hostSource("PCA"), "10.1.10.1", shared);
    EXPECT_EQ(shared.destVlan, "");
    // A switch destination gives its management VLAN.
    lab.set("SWA", "SWA ip", "10.1.10.5 255.255.255.0");
    lab.set("SWA", "sw-vlan", "10");
    EXPECT_TRUE(pcping(lab.store, hostSource("PCA"), "10.1.10.5", shared));
    EXPECT_EQ(shared.destVlan, "10");
}

// A ring of routers, each with a default route to the next; the destination
// PCB hangs on switch A with the source PCA but in another subnet and VLAN, so
// the first router (ROA) may not answer for it at once and only a walk round
// the ring back to ROA finds it.
struct Ring : NetLab {
    explicit Ring(int size) {
        cable("PCA", "SWAf1");
        cable("PCB", "SWAf2");
        cable("SWAf3", "ROAf0");
        vlan("SWAf1", "10");
        vlan("SWAf2", "20");
        vlan("SWAf3", "20");
        host("PCA", "192.168.1.10 255.255.255.0", "192.168.1.1");
        host("PCB", "192.168.2.10 255.255.255.0", "192.168.2.1");
        address("ROA", "f0", "192.168.2.1 255.255.255.0");
        address("ROA", "f0b", "192.168.1.1 255.255.255.0");
        for (int i = 0; i < size; ++i) {
            const std::string r = std::string("RO") + char('A' + i);
            const std::string next = std::string("RO") + char('A' + (i + 1) % size);
            const std::string net = "10.0." + std::to_string(i) + ".";
            cable(r + "s0", next + "s1");
            address(r, "s0", net + "1 255.255.255.0");
            address(next, "s1", net + "2 255.255.255.0");
            staticRoute(r, "0.0.0.0 0.0.0.0 " + net + "2|");
        }
    }
};

// ROA, ROB, ROC, ROD, ROE and ROA again make six routers, which the walk still allows. A ring of
// six needs a seventh, so that ping fails.
TEST(Pcping, AtMostSixRoutersOnAPath) {
    Ring five(5);
    EXPECT_TRUE(ping(five, hostSource("PCA"), "192.168.2.10"));  // ROA again as the sixth
    Ring six(6);
    EXPECT_FALSE(ping(six, hostSource("PCA"), "192.168.2.10"));  // would need a seventh
}

}  // namespace
}  // namespace pw
