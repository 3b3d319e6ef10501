/*
 * Checks the routing engine on its text tables, where each entry is "network mask nexthop" and
 * every entry ends with a bar. The merge helpers routeadd, directadd and filterRoutes are first
 * fed literal strings. Then small NetLab labs write cables, addresses, shutdown flags and
 * rip/network keys straight into a store, and recomputeRoutes rewrites each router's "route" key
 * from them. findro is checked for how far it searches across switches. A last test drives a full
 * shell clock to show the engine runs on the routing tick.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "routing/route_engine.hpp"
#include "routing/route_table.hpp"
#include "routing_lab_support.hpp"
#include "test_support.hpp"
#include "text/slice.hpp"

namespace pw {
namespace {

using test::NetLab;

constexpr const char* kMask24 = " 255.255.255.0";

// Copies the values into the OwnInterfaces slots 0, 1, 2 ... in the order given, so a case can
// name a router's own addresses inline.
OwnInterfaces ownOf(std::initializer_list<const char*> values) {
    OwnInterfaces own;
    std::size_t i = 0;
    for (const char* v : values) own[i++] = v;
    return own;
}

TEST(RouteTable, RouteaddAndDirectadd) {
    const OwnInterfaces own = ownOf({"10.1.1.1 255.255.255.0", "192.168.1.1 255.255.255.0"});
    const struct {
        const char* what;
        std::string got;
        const char* expected;
    } cases[] = {
        {"new entry appended with the current next hop",
         routeadd("20.0.0.1 255.0.0.0 9.9.9.9|", "30.0.0.1 255.0.0.0 7.7.7.7", own, "10.1.1.2"),
         "20.0.0.1 255.0.0.0 9.9.9.9|30.0.0.1 255.0.0.0 10.1.1.2|"},
        {"present entry keeps its place and next hop; the table is left as it was",
         routeadd("20.0.0.1 255.0.0.0 9.9.9.9|192.168.1.1 255.255.255.0 5.5.5.5|tail",
                  "20.0.0.1 255.0.0.0 7.7.7.7", own, "10.1.1.2"),
         "20.0.0.1 255.0.0.0 9.9.9.9|192.168.1.1 255.255.255.0 5.5.5.5|tail"},
        {"own interface never learned, and own entries dropped",
         routeadd("192.168.1.1 255.255.255.0 5.5.5.5|20.0.0.1 255.0.0.0 9.9.9.9|",
                  "10.1.1.1 255.255.255.0 7.7.7.7", own, "10.1.1.2"),
         "20.0.0.1 255.0.0.0 9.9.9.9|"},
        {"directadd replaces an entry and moves it to the end",
         directadd("10.1.1.2 255.255.255.0 1.1.1.1|20.0.0.1 255.0.0.0 9.9.9.9|",
                   "10.1.1.2 255.255.255.0", "10.1.1.2"),
         "20.0.0.1 255.0.0.0 9.9.9.9|10.1.1.2 255.255.255.0 10.1.1.2|"},
        {"directadd into an empty table", directadd("", "10.1.1.2 255.255.255.0", "10.1.1.2"),
         "10.1.1.2 255.255.255.0 10.1.1.2|"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(NetworkFilter, KeepsCoveredEntriesAsNetworks) {
    const std::string routes =
        "10.1.2.3 255.255.0.0 1.1.1.1|172.16.4.4 255.255.0.0 1.1.1.1|"
        "10.200.3.9 255.255.255.0 1.1.1.2|";
    const struct {
        const char* networks;
        const char* expected;
    } cases[] = {
        {"10.0.0.0 255.0.0.0|", "10.1.0.0 255.255.0.0 1.1.1.1|10.200.3.0 255.255.255.0 1.1.1.2|"},
        {"172.16.0.0 255.255.0.0|10.0.0.0 255.0.0.0|",
         "10.1.0.0 255.255.0.0 1.1.1.1|172.16.0.0 255.255.0.0 1.1.1.1|"
         "10.200.3.0 255.255.255.0 1.1.1.2|"},
        {"all|",
         "10.1.0.0 255.255.0.0 1.1.1.1|172.16.0.0 255.255.0.0 1.1.1.1|"
         "10.200.3.0 255.255.255.0 1.1.1.2|"},
        {"192.168.0.0 255.255.0.0|", ""},
        {"", ""},  // no network statement: nothing is announced
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterRoutes(routes, c.networks), c.expected) << c.networks;
}

// Two routers on a serial cable, both running RIP for every network.
struct SerialPair : NetLab {
    SerialPair() {
        cable("ROAs0", "ROBs0");
        address("ROA", "s0", std::string("10.1.1.1") + kMask24);
        address("ROB", "s0", std::string("10.1.1.2") + kMask24);
        address("ROA", "f0", std::string("192.168.1.1") + kMask24);
        address("ROB", "f0", "172.16.1.1 255.255.0.0");
        address("ROB", "f1", "20.0.0.1 255.0.0.0", false);  // never enabled
        rip("ROA");
        rip("ROB");
    }
};

TEST(RoutingEngine, TwoRoutersOnASerialCableLearnEachOther) {
    SerialPair lab;
    recomputeRoutes(lab.store);
    EXPECT_EQ(lab.get("ROA", "route"),
              "172.16.0.0 255.255.0.0 10.1.1.2|10.1.1.0 255.255.255.0 10.1.1.2|");
    EXPECT_EQ(lab.get("ROB", "route"),
              "192.168.1.0 255.255.255.0 10.1.1.1|10.1.1.0 255.255.255.0 10.1.1.1|");
    // Routers that are not in the lab end the tick with an empty table too.
    EXPECT_TRUE(lab.store.has("ROF", "route"));
    EXPECT_EQ(lab.get("ROF", "route"), "");
}

// A lab file can hold an interface value with "|", which no command stores:
// it is not learned, so it cannot split into entries that come back longer on
// every pass (such a lab once made one tick take many seconds).
TEST(RoutingEngine, AnInterfaceValueHoldingABarIsNotLearned) {
    // Both an f-slot and an s-slot are tried, each in a fresh lab. recomputeRoutes runs twice so
    // that any entry fed back from the first pass would show up in the second.
    for (const char* slot : {"f0", "s0"}) {
        SerialPair lab;
        lab.address("ROB", slot, "10.1.4.1 255.255.255.0|10.9.9.9 255.0.0.0|");
        recomputeRoutes(lab.store);
        recomputeRoutes(lab.store);
        const std::string learned = lab.get("ROA", "route");
        EXPECT_EQ(learned.find("10.9.9.9"), std::string::npos) << slot << ": " << learned;
        // Every entry is a network, its mask and a next hop.
        for (const auto& entry : text::barEntries(learned))
            EXPECT_EQ(std::count(entry.begin(), entry.end(), ' '), 2) << slot << ": " << entry;
    }
}

// Each case applies one change to a fresh SerialPair and checks ROA's table after one pass. A
// neighbour running only IGRP gives nothing, while one running OSPF still yields the full RIP
// table. A shut neighbour f0 leaves only the link network. A cable whose far end is a host gives
// nothing.
TEST(RoutingEngine, WhatStopsLearning) {
    const struct {
        const char* what;
        void (*change)(NetLab&);
        const char* routeA;
    } cases[] = {
        {"neighbour runs only IGRP",
         [](NetLab& l) {
             l.store.deleteKey("ROB", "rip");
             l.set("ROB", "igrp", "yes");
         },
         ""},
        {"neighbour runs OSPF",
         [](NetLab& l) {
             l.store.deleteKey("ROB", "rip");
             l.set("ROB", "ospf", "yes");
         },
         "172.16.0.0 255.255.0.0 10.1.1.2|10.1.1.0 255.255.255.0 10.1.1.2|"},
        {"neighbour port without address", [](NetLab& l) { l.store.deleteKey("ROB", "ROBs0 ip"); },
         ""},
        {"neighbour port with an empty address", [](NetLab& l) { l.set("ROB", "ROBs0 ip", ""); },
         ""},
        {"own RIP without network statement", [](NetLab& l) { l.set("ROA", "network", ""); }, ""},
        {"own protocol off", [](NetLab& l) { l.store.deleteKey("ROA", "rip"); }, ""},
        {"neighbour f0 shut down", [](NetLab& l) { l.set("ROB", "f0-shutdown", "down"); },
         "10.1.1.0 255.255.255.0 10.1.1.2|"},
        {"cable to a host", [](NetLab& l) { l.set("ROA", "ROAs0 to", "PCAf"); }, ""},
    };
    // A new lab for every case keeps the changes from adding up across cases.
    for (const auto& c : cases) {
        SerialPair lab;
        c.change(lab);
        recomputeRoutes(lab.store);
        EXPECT_EQ(lab.get("ROA", "route"), c.routeA) << c.what;
    }
}

// A - B - C on serial cables.
struct Chain : NetLab {
    // No routing protocol is enabled here, so each test chooses whether the routers run RIP.
    Chain() {
        cable("ROAs0", "ROBs1");
        cable("ROBs0", "ROCs1");
        address("ROA", "f0", std::string("192.168.1.1") + kMask24);
        address("ROA", "s0", std::string("10.1.1.1") + kMask24);
        address("ROB", "s1", std::string("10.1.1.2") + kMask24);
        address("ROB", "s0", std::string("10.2.2.1") + kMask24);
        address("ROC", "s1", std::string("10.2.2.2") + kMask24);
        address("ROC", "f0", std::string("192.168.3.1") + kMask24);
    }
};

TEST(RoutingEngine, ThreeRoutersInAChainWithRip) {
    Chain lab;
    for (auto r : {"ROA", "ROB", "ROC"}) lab.rip(r);
    recomputeRoutes(lab.store);
    // C's networks reach A with B's address on the A-B cable as next hop.
    EXPECT_EQ(lab.get("ROA", "route"),
              "192.168.3.0 255.255.255.0 10.1.1.2|10.2.2.0 255.255.255.0 10.1.1.2|"
              "10.2.2.0 255.255.255.0 10.1.1.2|10.1.1.0 255.255.255.0 10.1.1.2|");
    // B's own interfaces never come back to B.
    EXPECT_EQ(lab.get("ROB", "route"),
              "192.168.3.0 255.255.255.0 10.2.2.2|10.2.2.0 255.255.255.0 10.2.2.2|"
              "192.168.1.0 255.255.255.0 10.1.1.1|10.1.1.0 255.255.255.0 10.1.1.1|");
    EXPECT_EQ(lab.get("ROC", "route"),
              "192.168.1.0 255.255.255.0 10.2.2.1|10.1.1.0 255.255.255.0 10.2.2.1|"
              "10.2.2.0 255.255.255.0 10.2.2.1|10.1.1.0 255.255.255.0 10.2.2.1|");
}

TEST(RoutingEngine, ANeighbourWithAShutPortStillPassesItsTable) {
    Chain lab;
    for (auto r : {"ROA", "ROB", "ROC"}) lab.rip(r);
    lab.address("ROB", "f1", "20.0.0.1 255.0.0.0", false);
    lab.address("ROB", "f1b", "21.0.0.1 255.0.0.0", false);
    lab.set("ROB", "f1-shutdown", "down");
    recomputeRoutes(lab.store);
    const std::string a = lab.get("ROA", "route");
    EXPECT_EQ(a.find("20.0.0.0"), std::string::npos) << a;
    EXPECT_EQ(a.find("21.0.0.0"), std::string::npos) << a;
    EXPECT_NE(a.find("192.168.3.0 255.255.255.0 10.1.1.2|"), std::string::npos) << a;
}

// No router runs RIP here. Every "route" key, including a stale one, ends up empty, and the static
// "ip route" value is left exactly as written.
TEST(RoutingEngine, StaticRoutesAreNeitherReadNorWritten) {
    Chain lab;
    lab.staticRoute("ROA", "0.0.0.0 0.0.0.0 10.1.1.2|");
    lab.staticRoute("ROC", "192.168.1.0 255.255.255.0 10.2.2.1|");
    lab.set("ROA", "route", "99.0.0.0 255.0.0.0 1.1.1.1|");  // left from an earlier lab
    recomputeRoutes(lab.store);
    for (auto r : {"ROA", "ROB", "ROC"}) EXPECT_EQ(lab.get(r, "route"), "") << r;
    EXPECT_EQ(lab.get("ROA", "ip route"), "0.0.0.0 0.0.0.0 10.1.1.2|");
}

// Every router port meets on SWA. Each router takes the table of the first other router port the
// switch lists: ROA gets ROB's (SWAf2 comes before SWAf3), and ROB gets ROA's (SWAf1).
TEST(RoutingEngine, RoutersOnOneSwitchLearnFromTheFirstOtherRouterPort) {
    NetLab lab;
    lab.cable("ROAf0", "SWAf1");
    lab.cable("SWAf2", "ROBf0");
    lab.cable("ROCf0", "SWAf3");
    lab.address("ROA", "f0", "10.0.0.1 255.0.0.0");
    lab.address("ROB", "f0", "10.0.0.2 255.0.0.0");
    lab.address("ROC", "f0", "10.0.0.3 255.0.0.0");
    lab.address("ROA", "f1", "40.0.0.1 255.0.0.0");
    lab.address("ROB", "f1", "20.0.0.1 255.0.0.0");
    lab.address("ROC", "f1", "30.0.0.1 255.0.0.0");
    for (auto r : {"ROA", "ROB", "ROC"}) lab.rip(r);
    recomputeRoutes(lab.store);
    EXPECT_EQ(lab.get("ROA", "route"), "10.0.0.0 255.0.0.0 10.0.0.2|20.0.0.0 255.0.0.0 10.0.0.2|");
    EXPECT_EQ(lab.get("ROB", "route"), "10.0.0.0 255.0.0.0 10.0.0.1|40.0.0.0 255.0.0.0 10.0.0.1|");
    // C asks the switch, whose first other router port is A's: B is never consulted.
    EXPECT_EQ(lab.get("ROC", "route"),
              "10.0.0.0 255.0.0.0 10.0.0.1|20.0.0.0 255.0.0.0 10.0.0.1|"
              "10.0.0.0 255.0.0.0 10.0.0.1|40.0.0.0 255.0.0.0 10.0.0.1|");
}

// The search covers the asking port's switch and the switches one cable beyond it. SWDf2 finds
// nothing because ROF sits two switches past SWD, while SWEf3 reaches it through SWF. SWC has no
// cables, so SWCf1 gives "".
TEST(Findro, SearchesTheSwitchAndOneMore) {
    NetLab lab;
    lab.cable("ROAf0", "SWAf2");
    lab.cable("PCA", "SWAf1");
    lab.cable("SWAf5", "SWBf4");
    lab.cable("SWBf1", "PCB");
    lab.cable("SWBf6", "ROCf1");
    lab.cable("SWBf7", "ROBs0");
    // Three switches in a row with a router only at the far end.
    lab.cable("SWDf1", "SWEf1");
    lab.cable("SWEf2", "SWFf1");
    lab.cable("SWFf2", "ROFf0");
    const struct {
        const char* port;
        const char* expected;
    } cases[] = {
        {"SWAf2f", "ROCf1"},  // the asking port is skipped; the first router behind SWB
        {"SWAf1", "ROAf0"},  {"SWBf6", "ROAf0"},  // port 4 leads to SWA before port 7 to ROB
        {"SWBf4", "ROCf1"},  {"SWDf2", ""},      {"SWEf3", "ROFf0"}, {"SWCf1", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(findro(lab.store, c.port), c.expected) << c.port;
}

TEST(RoutingEngine, AStableLabCostsNoFileRewrite) {
    SerialPair lab;
    recomputeRoutes(lab.store);
    const int writes = lab.files.writes;
    recomputeRoutes(lab.store);
    EXPECT_EQ(lab.files.writes, writes);
    lab.address("ROB", "f1", "20.0.0.1 255.0.0.0");
    const int afterChange = lab.files.writes;
    recomputeRoutes(lab.store);
    EXPECT_EQ(lab.files.writes, afterChange + 1);  // all six tables in one rewrite
    EXPECT_EQ(lab.get("ROA", "route"),
              "172.16.0.0 255.255.0.0 10.1.1.2|20.0.0.0 255.0.0.0 10.1.1.2|"
              "10.1.1.0 255.255.255.0 10.1.1.2|");
}

// At 1999 ms the tick has not run yet, so no "route" key exists. The 2000 ms step runs it. ROB's
// table is empty because ROA's s0 has no "s0-shutdown" = "up", while ROB's s0 is up, so ROA still
// learns the link.
TEST(RoutingEngine, RunsOnEveryRoutingTickAfterTheClock) {
    test::ShellFixture f;
    auto& s = f.store();
    s.write("ROA", "ROAs0 to", "ROBs0f");
    s.write("ROB", "ROBs0 to", "ROAs0");
    s.write("ROA", "ROAs0 ip", "10.1.1.1 255.255.255.0");
    s.write("ROB", "ROBs0 ip", "10.1.1.2 255.255.255.0");
    s.write("ROB", "s0-shutdown", "up");
    for (auto r : {"ROA", "ROB"}) {
        s.write(r, "rip", "yes");
        s.write(r, "network", "10.0.0.0 255.0.0.0|");
    }
    f.clock.advanceBy(1999);
    EXPECT_FALSE(s.has("ROA", "route"));
    f.clock.advanceBy(1);
    EXPECT_EQ(s.read("ROA", "route"), "10.1.1.0 255.255.255.0 10.1.1.2|");
    EXPECT_EQ(s.read("ROB", "route"), "");  // A's s0 was never enabled
    EXPECT_EQ(f.shell->statusText(), std::string(kStartupBanner) + "       time 0:2");
}

}  // namespace
}  // namespace pw
