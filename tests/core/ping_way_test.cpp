// The way the desktop draws is the way a ping goes: on labs drawn at random,
// grading::pingWay reaches exactly where the console's ping answers yes (the
// console walks with the VLANs its last walk left), and where it stops it
// gives the reason a failed `check ping` gives.

#include <gtest/gtest.h>

#include <random>

#include "grading/ping_check.hpp"
#include "routing/route_engine.hpp"
#include "routing_lab_support.hpp"
#include "walk_both_ways.hpp"

namespace pw {
namespace {

using test::NetLab;

// Hosts and switches on routers, some cables missing, some addresses on the
// wrong network, now and then a VLAN, a shut port, a list that denies.
void randomLab(NetLab& l, std::mt19937& rng) {
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char* nets[] = {"192.168.1.", "192.168.2.", "10.1.1."};
    auto address = [&] {
        return std::string(nets[pick(3)]) + std::to_string(1 + pick(3)) + " 255.255.255.0";
    };
    std::vector<std::string> ends{"ROAf0", "ROAf1", "ROAs0", "ROBs1", "ROBf0", "SWAf1",
                                  "SWAf2", "SWAf3", "PCA",   "PCB",   "PCC",   "PCD"};
    std::shuffle(ends.begin(), ends.end(), rng);
    for (std::size_t i = 0; i + 1 < ends.size() - static_cast<std::size_t>(pick(3)); i += 2) {
        if (NetLab::deviceOf(ends[i]) != NetLab::deviceOf(ends[i + 1]))
            l.cable(ends[i], ends[i + 1]);
    }
    for (const char* h : {"PCA", "PCB", "PCC", "PCD"}) {
        if (pick(5) != 0)
            l.host(h, address(), pick(4) == 0 ? "" : std::string(nets[pick(3)]) + "1");
    }
    for (const char* p : {"ROAf0", "ROAf1", "ROAs0", "ROBs1", "ROBf0"}) {
        if (pick(4) != 0)
            l.address(std::string(p).substr(0, 3), std::string(p).substr(3), address(),
                      pick(6) != 0);
    }
    if (pick(2) == 0)
        l.host("SWA", address(), std::string(nets[pick(3)]) + "1");
    if (pick(3) == 0)
        l.vlan("SWAf" + std::to_string(1 + pick(3)), "10");
    for (const char* r : {"ROA", "ROB"}) {
        if (pick(2) == 0)
            l.rip(r);
        if (pick(4) == 0)
            l.set(r, std::string(r) + (pick(2) == 0 ? "f0 in" : "f0 out"),
                  std::string("1@deny ") + nets[pick(3)] + "0 0.0.0.255|permit any|");
    }
    if (pick(2) == 0)
        recomputeRoutes(l.store);
}

TEST(PingWay, AgreesWithTheConsolesPingAndTheCheckOnGeneratedLabs) {
    std::mt19937 rng(20270105);
    int pairs = 0;
    int stops = 0;
    for (int i = 0; i < 600; ++i) {
        NetLab lab;
        randomLab(lab, rng);
        std::vector<std::string> targets = test::allTargets(lab.store);
        for (const char* named : {"PCA", "PCB", "PCC", "PCD", "SWA"}) targets.emplace_back(named);
        // The VLANs a console's earlier walk left behind.
        const std::string leftVlans[] = {"", "10", "1"};
        for (const auto& source : test::allPingSources()) {
            if (!lab.store.hasSection(source.device))
                continue;
            for (const auto& target : targets) {
                const auto address = grading::targetAddress(lab.store, target);
                if (!address || rng() % 3 != 0)
                    continue;
                ++pairs;
                SCOPED_TRACE("lab " + std::to_string(i) + ": " + source.device + " -> '" + target +
                             "'\n" + lab.store.text());
                const grading::PingWay way = grading::pingWay(lab.store, source, target);
                ASSERT_FALSE(way.steps.empty());
                EXPECT_EQ(way.steps.front().device, source.device);
                if (address->empty()) {
                    EXPECT_FALSE(way.reached);
                } else {
                    PingShared console{.srcAddr = {},
                                       .srcVlan = leftVlans[rng() % 3],
                                       .destVlan = leftVlans[rng() % 3],
                                       .accessTrace = {}};
                    ASSERT_EQ(pcping(lab.store, source, *address, console), way.reached);
                }
                const auto yes = grading::checkPing(lab.store, source, target, true);
                ASSERT_EQ(yes.passed, way.reached);
                EXPECT_EQ(grading::checkPing(lab.store, source, target, false).passed,
                          !way.reached);
                if (!way.reached) {
                    ++stops;
                    ASSERT_EQ(way.reason, yes.reason);
                }
            }
        }
    }
    EXPECT_GT(pairs, 10000);
    // Mostly stops, yet enough ways get through to mean something.
    EXPECT_LT(stops, pairs - 500);
}

}  // namespace
}  // namespace pw
