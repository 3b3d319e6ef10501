/*
 * Tests the helpers pcping relies on. ipcomp asks whether a router interface reaches a destination
 * address, given the destination's network and VLAN. findip and wk read port shutdown state, and
 * pccompip finds a host by address and cable. SwitchRow puts four switches in a row below ROA so
 * the depth and VLAN rules of the switch search can be checked one step at a time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "packet/reachability.hpp"
#include "routing/address.hpp"
#include "routing_lab_support.hpp"

namespace pw {
namespace {

using test::NetLab;

constexpr const char* kRouterF0 = "10.1.1.1 255.255.255.0";

// Router A's f0 on switch A; switches A-B-C-D in a row; a host on each.
//   ROAf0 - SWAf1, SWAf2 - SWBf1, SWBf4 - SWCf1, SWCf3 - SWDf1
//   PCE on SWAf3, PCB on SWBf3, PCC on SWCf2, PCD on SWDf2
struct SwitchRow : NetLab {
    SwitchRow() {
        address("ROA", "f0", kRouterF0);
        cable("ROAf0", "SWAf1");
        cable("SWAf2", "SWBf1");
        cable("SWBf4", "SWCf1");
        cable("SWCf3", "SWDf1");
        const struct {
            const char* host;
            const char* port;
            const char* address;
        } hosts[] = {{"PCE", "SWAf3", "10.1.1.50"},
                     {"PCB", "SWBf3", "10.1.1.20"},
                     {"PCC", "SWCf2", "10.1.1.30"},
                     {"PCD", "SWDf2", "10.1.1.40"}};
        for (const auto& h : hosts) {
            cable(h.host, h.port);
            host(h.host, std::string(h.address) + " 255.255.255.0");
        }
    }
    // What the walk knows about a host destination: its network, and the VLAN
    // of the switch port it hangs on.
    DestinationSide sideOf(const std::string& hostId) {
        // ltodelf turns the "<host> to" value into a port key. Its first three characters name the
        // switch, and that switch's value for the key is the port's VLAN.
        const std::string port = ltodelf(get(hostId, hostId + " to"));
        return {netid(get(hostId, hostId + " ip")), get(port.substr(0, 3), port)};
    }
    bool reaches(const std::string& hostId) {
        // addressOf drops the mask, so only the host address is passed as the destination.
        const std::string destination = addressOf(get(hostId, hostId + " ip"));
        return ipcomp(store, kRouterF0, destination, sideOf(hostId));
    }
};

// With no VLANs set, every port shares one default. A host port moved to VLAN 10 needs VLAN 10 or
// a trunk on each port of the way. A trunk counts only when both ends of a switch link are trunks.
// The search reaches hosts on the third switch but not the fourth.
TEST(Ipcomp, LooksThroughSwitchesUnderVlanAndTrunkRules) {
    const struct {
        const char* what;
        std::function<void(SwitchRow&)> setup;
        const char* host;
        bool found;
    } cases[] = {
        {"host on the router's switch", [](SwitchRow&) {}, "PCE", true},
        {"host on the router's switch, other VLAN", [](SwitchRow& l) { l.vlan("SWAf3", "20"); },
         "PCE", false},
        {"host one switch further, default VLAN", [](SwitchRow&) {}, "PCB", true},
        {"host one switch further in VLAN 10, router port in the default VLAN",
         [](SwitchRow& l) { l.vlan("SWBf3", "10"); }, "PCB", false},
        {"VLAN 10 on every port of the way",
         [](SwitchRow& l) {
             for (auto p : {"SWAf1", "SWAf2", "SWBf1", "SWBf3"}) l.vlan(p, "10");
         },
         "PCB", true},
        {"VLAN 10 at both ends, the switches trunked",
         [](SwitchRow& l) {
             for (auto p : {"SWAf1", "SWBf3"}) l.vlan(p, "10");
             l.trunk("SWAf2");
             l.trunk("SWBf1");
         },
         "PCB", true},
        {"only one side of the switch link trunked",
         [](SwitchRow& l) {
             for (auto p : {"SWAf1", "SWBf3"}) l.vlan(p, "10");
             l.trunk("SWAf2");
         },
         "PCB", false},
        {"switch link in VLAN 10 on one side only",
         [](SwitchRow& l) {
             for (auto p : {"SWAf1", "SWAf2", "SWBf3"}) l.vlan(p, "10");
         },
         "PCB", false},
        {"router port trunked, switch link in VLAN 10",
         [](SwitchRow& l) {
             // A trunk on the switch port facing ROA carries the VLAN 10 link behind it, though
             // ROA's port has no VLAN.
             l.trunk("SWAf1");
             for (auto p : {"SWAf2", "SWBf1", "SWBf3"}) l.vlan(p, "10");
         },
         "PCB", true},
        {"host on the third switch, found by its cable, default VLAN", [](SwitchRow&) {}, "PCC",
         true},
        {"host on the third switch, second link trunked",
         [](SwitchRow& l) {
             for (auto p : {"SWAf1", "SWAf2", "SWBf1", "SWCf2"}) l.vlan(p, "10");
             l.trunk("SWBf4");
             l.trunk("SWCf1");
         },
         "PCC", true},
        {"host on the third switch, second link in another VLAN",
         [](SwitchRow& l) {
             for (auto p : {"SWAf1", "SWAf2", "SWBf1", "SWCf2"}) l.vlan(p, "10");
         },
         "PCC", false},
        {"host on the fourth switch", [](SwitchRow&) {}, "PCD", false},
    };
    for (const auto& c : cases) {
        SwitchRow lab;
        c.setup(lab);
        EXPECT_EQ(lab.reaches(c.host), c.found) << c.what;
    }
}

TEST(Ipcomp, TheInterfaceItselfAndWhatItCannotBe) {
    NetLab lab;
    const DestinationSide side{"10.1.1.0", ""};
    // An interface reaches its own address with no cable or store entry, but only when the
    // destination network matches. An empty interface string never matches.
    EXPECT_TRUE(ipcomp(lab.store, kRouterF0, "10.1.1.1", side));  // no cable needed
    EXPECT_FALSE(ipcomp(lab.store, "", "10.1.1.1", side));
    EXPECT_FALSE(ipcomp(lab.store, kRouterF0, "10.1.1.1", {"10.9.9.0", ""}));
    lab.address("ROA", "f0", kRouterF0);
    EXPECT_FALSE(ipcomp(lab.store, kRouterF0, "10.1.1.2", side));  // not cabled
    // The device on the cable answers with its port address or its own address.
    lab.cable("ROAf0", "ROBf1");
    lab.address("ROB", "f1", "10.1.1.2 255.255.255.0");
    EXPECT_TRUE(ipcomp(lab.store, kRouterF0, "10.1.1.2", side));
    lab.cable("ROAf0", "SWCf4");
    lab.set("SWC", "SWC ip", "10.1.1.3 255.255.255.0");
    EXPECT_TRUE(ipcomp(lab.store, kRouterF0, "10.1.1.3", side));
}

TEST(Findip, OnlyEnabledPortsCount) {
    NetLab lab;
    // The last argument false leaves the ports without a "-shutdown" key, and only "up" counts as
    // enabled.
    lab.address("ROA", "s1", "10.2.2.1 255.255.255.0", false);
    lab.address("ROA", "f0a", "10.3.3.1 255.255.255.0", false);
    const DestinationSide s1Side{"10.2.2.0", ""};
    const DestinationSide f0aSide{"10.3.3.0", ""};
    EXPECT_FALSE(findip(lab.store, "ROA", "10.2.2.1", s1Side));  // no "-shutdown" key
    lab.set("ROA", "s1-shutdown", "down");
    EXPECT_FALSE(findip(lab.store, "ROA", "10.2.2.1", s1Side));
    lab.set("ROA", "s1-shutdown", "up");
    EXPECT_TRUE(findip(lab.store, "ROA", "10.2.2.1", s1Side));
    // A subinterface address goes with the state of its physical port.
    EXPECT_FALSE(findip(lab.store, "ROA", "10.3.3.1", f0aSide));
    lab.set("ROA", "f1-shutdown", "up");
    EXPECT_FALSE(findip(lab.store, "ROA", "10.3.3.1", f0aSide));
    lab.set("ROA", "f0-shutdown", "up");
    EXPECT_TRUE(findip(lab.store, "ROA", "10.3.3.1", f0aSide));
    // wk reads the same state for a bare port name; s0 has no key at all.
    EXPECT_TRUE(wk(lab.store, "ROA", "f0"));
    EXPECT_FALSE(wk(lab.store, "ROA", "s0"));
}

TEST(Pccompip, AHostWithTheAddressCabledToTheDevice) {
    NetLab lab;
    lab.host("PCF", "10.1.1.60 255.255.255.0");
    lab.cable("SWBf5", "PCF");
    lab.host("PCG", "10.1.1.70 255.255.255.0");  // no cable
    // The switch id, or another of its port names, finds the host cabled to SWBf5. An uncabled
    // host or an unknown address is not found.
    EXPECT_TRUE(pccompip(lab.store, "10.1.1.60", "SWB"));
    EXPECT_TRUE(pccompip(lab.store, "10.1.1.60", "SWBf2"));
    EXPECT_FALSE(pccompip(lab.store, "10.1.1.60", "SWA"));
    EXPECT_FALSE(pccompip(lab.store, "10.1.1.70", "SWB"));
    EXPECT_FALSE(pccompip(lab.store, "10.1.1.61", "SWB"));
}

}  // namespace
}  // namespace pw
