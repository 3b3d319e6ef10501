// Why a ping's path stops: one case per kind of reason, each on the smallest
// lab that shows it, and the proof that asking why changes no answer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "packet/path_walk.hpp"
#include "routing/route_engine.hpp"
#include "routing_lab_support.hpp"
#include "store/lab_file.hpp"
#include "walk_both_ways.hpp"

namespace pw {
namespace {

using test::NetLab;

// Uses a fresh PingShared on each call, so nothing from an earlier walk carries over. Returns the
// marker "<reachable>" instead of a reason when the ping gets through, so a case that wrongly
// reaches shows that marker in its failure.
std::string whyNot(NetLab& lab, PingSourceKind kind, const char* from, const char* to) {
    PingShared shared;
    std::string why;
    const bool reachable = pcping(lab.store, {kind, from}, to, shared, &why);
    return reachable ? "<reachable>" : why;
}

// PCA on ROAf0, PCB on ROAf1: the smallest routed lab.
void oneRouter(NetLab& l) {
    // Each host's gateway is the router port address on its own /24, so the lab is reachable both
    // ways until a case removes or changes one key.
    l.cable("PCA", "ROAf0");
    l.cable("PCB", "ROAf1");
    l.host("PCA", "192.168.1.10 255.255.255.0", "192.168.1.1");
    l.host("PCB", "192.168.2.10 255.255.255.0", "192.168.2.1");
    l.address("ROA", "f0", "192.168.1.1 255.255.255.0");
    l.address("ROA", "f1", "192.168.2.1 255.255.255.0");
}

// PCA on ROAf0, ROAs0 - ROBs1, PCB on ROBf0.
void twoRouters(NetLab& l) {
    l.cable("PCA", "ROAf0");
    l.cable("ROAs0", "ROBs1");
    l.cable("PCB", "ROBf0");
    l.host("PCA", "192.168.1.10 255.255.255.0", "192.168.1.1");
    l.host("PCB", "192.168.2.10 255.255.255.0", "192.168.2.1");
    l.address("ROA", "f0", "192.168.1.1 255.255.255.0");
    l.address("ROA", "s0", "10.1.1.1 255.255.255.0");
    l.address("ROB", "s1", "10.1.1.2 255.255.255.0");
    l.address("ROB", "f0", "192.168.2.1 255.255.255.0");
    l.staticRoute("ROA", "192.168.2.0 255.255.255.0 10.1.1.2|");
    l.staticRoute("ROB", "192.168.1.0 255.255.255.0 10.1.1.1|");
}

// PCA and PCB on one switch, one subnet.
void oneSwitch(NetLab& l) {
    l.cable("PCA", "SWAf1");
    l.cable("PCB", "SWAf2");
    // No gateway is given because both hosts share one /24. The switch gets no management address,
    // which the switch case relies on.
    l.host("PCA", "192.168.1.10 255.255.255.0");
    l.host("PCB", "192.168.1.11 255.255.255.0");
}

// Each case builds a fresh lab that is broken in exactly one way and expects the exact reason
// text. The same lab must then show no difference from walkBothWays.
TEST(WalkReasons, EachKindOfStopOnItsSmallestLab) {
    using K = PingSourceKind;
    // The label is printed on failure. setup builds the lab, kind and from name the ping source,
    // to is the target address, and reason is the full expected text.
    const struct {
        const char* what;
        std::function<void(NetLab&)> setup;
        K kind;
        const char* from;
        const char* to;
        const char* reason;
    } cases[] = {
        {"host without an address",
         [](NetLab& l) {
             oneRouter(l);
             // Only the address key goes; PCA's cable and gateway stay, so the address check is
             // the one that stops the walk.
             l.store.deleteKey("PCA", "PCA ip");
         },
         K::Host, "PCA", "192.168.2.10", "PCA 没有配置 IP 地址"},
        {"switch without a management address", [](NetLab& l) { oneSwitch(l); }, K::Switch, "SWA",
         "192.168.1.10", "SWA 没有配置管理 IP 地址"},
        {"router without any address", [](NetLab& l) { l.cable("PCA", "ROAf0"); }, K::Router, "ROA",
         "192.168.1.10", "ROA 的端口都没有配置 IP 地址"},
        {"host without a cable",
         [](NetLab& l) {
             // A cable is recorded at both ends, under PCA and under ROA, so both keys are deleted
             // to leave PCA unconnected.
             oneRouter(l);
             l.store.deleteKey("PCA", "PCA to");
             l.store.deleteKey("ROA", "ROAf0 to");
         },
         K::Host, "PCA", "192.168.2.10", "PCA 没有连接网线"},
        {"destination host without a cable",
         [](NetLab& l) {
             oneRouter(l);
             // Only the target's end is removed; "ROAf1 to" stays, so the reason names the
             // destination, not the source.
             l.store.deleteKey("PCB", "PCB to");
         },
         K::Host, "PCA", "192.168.2.10", "目标 PCB 没有连接网线"},
        {"an address nobody owns", oneRouter, K::Host, "PCA", "192.168.2.99",
         "没有设备使用地址 192.168.2.99"},
        {"no gateway",
         [](NetLab& l) {
             oneRouter(l);
             l.store.deleteKey("PCA", "PCA gw");
         },
         K::Host, "PCA", "192.168.2.10", "PCA 没有配置默认网关"},
        {"gateway outside the host's subnet",
         [](NetLab& l) {
             oneRouter(l);
             l.set("PCA", "PCA gw", "192.168.2.1");
         },
         K::Host, "PCA", "192.168.2.10",
         "PCA 的网关 192.168.2.1 不在 PCA 所在的子网 192.168.1.0 内"},
        {"gateway nobody owns",
         [](NetLab& l) {
             oneRouter(l);
             l.set("PCA", "PCA gw", "192.168.1.254");
         },
         K::Host, "PCA", "192.168.2.10", "PCA 的网关 192.168.1.254 不属于任何设备"},
        {"hosts in different VLANs of one switch",
         [](NetLab& l) {
             oneSwitch(l);
             // The two host ports of one switch get different VLANs, so the walk stops without any
             // router.
             l.vlan("SWAf1", "10");
             l.vlan("SWAf2", "20");
         },
         K::Host, "PCA", "192.168.1.11",
         "PCA 在 VLAN 10，PCB 在 VLAN 20，不同 VLAN 之间不能直接相通"},
        {"switch port to the router in another VLAN",
         [](NetLab& l) {
             // PCA pings its own gateway, the router port. The only break is SWAf2 sitting in VLAN
             // 20 without being a trunk.
             l.cable("PCA", "SWAf1");
             l.cable("SWAf2", "ROAf0");
             l.host("PCA", "192.168.1.10 255.255.255.0", "192.168.1.1");
             l.address("ROA", "f0", "192.168.1.1 255.255.255.0");
             l.vlan("SWAf1", "10");
             l.vlan("SWAf2", "20");
         },
         K::Host, "PCA", "192.168.1.1",
         "交换机端口 SWAf2 在 VLAN 20，而 PCA 在 VLAN 10，该端口也不是 trunk"},
        {"a missing trunk between two switches",
         [](NetLab& l) {
             l.cable("PCA", "SWAf1");
             l.cable("SWAf8", "SWBf8");
             l.cable("PCB", "SWBf1");
             l.host("PCA", "192.168.1.10 255.255.255.0");
             l.host("PCB", "192.168.1.11 255.255.255.0");
             l.vlan("SWAf1", "10");
             l.vlan("SWBf1", "10");
             // Only SWAf8 is a trunk. SWBf8 is neither a trunk nor in VLAN 10, so the link between
             // the switches does not carry VLAN 10.
             l.trunk("SWAf8");
         },
         K::Host, "PCA", "192.168.1.11",
         "SWAf8 与 SWBf8 之间的连线不通 VLAN 10：两端不都在该 VLAN，也不都是 trunk"},
        {"router port shut down",
         [](NetLab& l) {
             oneRouter(l);
             // The shutdown key is "f1-shutdown", with no device prefix, unlike keys such as
             // "ROAf1 ip".
             l.set("ROA", "f1-shutdown", "down");
         },
         K::Host, "PCA", "192.168.2.10", "路由器端口 ROAf1 处于关闭状态（shutdown）"},
        {"router port without an address",
         [](NetLab& l) {
             oneRouter(l);
             // The outgoing port loses its address while its cable stays, so the walk reaches
             // ROAf1 and stops there.
             l.store.deleteKey("ROA", "ROAf1 ip");
         },
         K::Host, "PCA", "192.168.2.10", "路由器端口 ROAf1 没有配置 IP 地址"},
        {"no route for the destination",
         [](NetLab& l) {
             twoRouters(l);
             // An empty route string leaves ROA with no static routes. The reason names the
             // target's /24 network as well as the target itself.
             l.staticRoute("ROA", "");
         },
         K::Host, "PCA", "192.168.2.10", "ROA 没有通往 192.168.2.0 的路由（目标 192.168.2.10）"},
        {"next hop cabled to another router",
         [](NetLab& l) {
             twoRouters(l);
             l.cable("ROBs0", "ROCs1");
             l.address("ROB", "s0", "10.2.2.1 255.255.255.0");
             l.address("ROC", "s1", "10.2.2.2 255.255.255.0");
             l.staticRoute("ROA", "192.168.2.0 255.255.255.0 10.2.2.1|");
         },
         K::Host, "PCA", "192.168.2.10",
         "ROA 的路由下一跳 10.2.2.1 在 ROBs0 上，但 ROBs0 的网线连到 ROCs1，不是连到 ROA"},
        {"next hop nobody owns",
         [](NetLab& l) {
             twoRouters(l);
             l.staticRoute("ROA", "192.168.2.0 255.255.255.0 10.1.1.9|");
         },
         K::Host, "PCA", "192.168.2.10", "ROA 的路由下一跳 10.1.1.9 不属于任何设备"},
        {"access list inbound on the first router",
         [](NetLab& l) {
             twoRouters(l);
             // A bound list is stored as "number@entry|entry|". Standard list 1 denies PCA's own
             // address as the packet enters ROAf0, before any routing.
             l.set("ROA", "ROAf0 in", "1@deny 192.168.1.10|permit any|");
         },
         K::Host, "PCA", "192.168.2.10",
         "ROA 的访问列表 1 在端口 ROAf0 的入方向（in）拒绝了从 192.168.1.10 到 192.168.2.10 "
         "的包"},
        {"access list outbound towards the next hop",
         [](NetLab& l) {
             twoRouters(l);
             // Extended list 101 holds only a deny entry for the target network, bound outbound on
             // the port towards ROB.
             l.set("ROA", "ROAs0 out", "101@deny ip any 192.168.2.0 0.0.0.255|");
         },
         K::Host, "PCA", "192.168.2.10",
         "ROA 的访问列表 101 在端口 ROAs0 的出方向（out）拒绝了从 192.168.1.10 到 "
         "192.168.2.10 的包"},
        {"more hops than the walk follows: two routers sending each other round",
         [](NetLab& l) {
             twoRouters(l);
             l.cable("PCC", "ROCf0");
             l.host("PCC", "172.16.0.10 255.255.0.0", "172.16.0.1");
             l.address("ROC", "f0", "172.16.0.1 255.255.0.0");
             // Each default route points at the other router. Tracing from ROA, five lookups go
             // ROA, ROB, ROA, ROB, ROA, and the fifth leaves the packet at ROB, the router the
             // reason names.
             l.staticRoute("ROA", "0.0.0.0 0.0.0.0 10.1.1.2|");
             l.staticRoute("ROB", "0.0.0.0 0.0.0.0 10.1.1.1|");
         },
         K::Host, "PCA", "172.16.0.10",
         "经过 5 个路由器的路由表后到达 ROB，仍未到达 172.16.0.10：超出了 ping "
         "跟踪的跳数（是否有路由环路？）"},
    };
    // A new NetLab for every case keeps keys from one case out of the next.
    for (const auto& c : cases) {
        NetLab lab;
        c.setup(lab);
        EXPECT_EQ(whyNot(lab, c.kind, c.from, c.to), c.reason) << c.what;
        EXPECT_EQ(test::walkBothWays(lab.store), "") << c.what;
    }
}

// why starts non-empty to show that pcping clears it when the target is reached.
TEST(WalkReasons, AReachableTargetHasNone) {
    NetLab lab;
    twoRouters(lab);
    PingShared shared;
    std::string why = "left over";
    EXPECT_TRUE(pcping(lab.store, {PingSourceKind::Host, "PCA"}, "192.168.2.10", shared, &why));
    EXPECT_EQ(why, "");
}

// The labs the suites hold: the shipped exercises and the lab files the
// lab-script tests load.
std::vector<std::filesystem::path> suiteLabFiles() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    // Both folders are walked recursively under the source tree given at build time by
    // PATHWICK_SOURCE_DIR.
    for (const char* folder : {"labs", "tests/lab"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(PATHWICK_SOURCE_DIR) / folder)) {
            const auto ext = entry.path().extension();
            // Files with these extensions are skipped. Everything else is a candidate, and the
            // caller still drops content that is not a lab.
            if (entry.is_regular_file() && ext != ".lab" && ext != ".out" && ext != ".cmake" &&
                ext != ".sh" && ext != ".grade")
                files.push_back(entry.path());
        }
    }
    return files;
}

// Each lab file is checked before and after the learned routes are computed. The count of labs
// loaded must reach a floor, so an empty or moved folder cannot pass with no work done.
TEST(WalkReasons, AskingWhyChangesNoAnswerOnTheSuitesLabs) {
    int labs = 0;
    for (const auto& path : suiteLabFiles()) {
        // Binary mode hands the bytes to replaceContent unchanged.
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        // Content for which notALabReason gives a reason is skipped and not counted.
        if (notALabReason(content.str()))
            continue;
        NetLab lab;
        ASSERT_TRUE(lab.store.replaceContent(content.str()).ok) << path;
        ++labs;
        EXPECT_EQ(test::walkBothWays(lab.store), "") << path;
        // And once more with the routes the routing timer would learn.
        recomputeRoutes(lab.store);
        EXPECT_EQ(test::walkBothWays(lab.store), "") << path << " with learned routes";
    }
    // Without this floor, a folder that yields no labs would pass the test trivially.
    EXPECT_GE(labs, 13);
}

// A lab drawn at random from a small pool of addresses, cables, VLANs,
// trunks, port states, routes and access lists, so that the walk meets every
// rule, often several in one walk.
void randomLab(NetLab& l, std::mt19937& rng) {
    // Returns a value from 0 to n-1 by taking the generator's output modulo n.
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char* nets[] = {"192.168.1.", "192.168.2.", "10.1.1.", "10.2.2."};
    auto address = [&] {
        // Host parts 1 to 4 on one of four /24s make duplicate and overlapping addresses common.
        return std::string(nets[pick(4)]) + std::to_string(1 + pick(4)) + " 255.255.255.0";
    };
    const std::vector<std::string> hosts{"PCA", "PCB", "PCC", "PCD"};
    const std::vector<std::string> routerPorts{"ROAf0", "ROAf1", "ROAs0", "ROAs1", "ROBf0",
                                               "ROBf1", "ROBs0", "ROBs1", "ROCf0", "ROCs1"};
    // Cable ends are every router port, the four ports of each switch and each host: 10 + 8 + 4 =
    // 22.
    std::vector<std::string> ends = routerPorts;
    for (const char* sw : {"SWA", "SWB"})
        for (int n = 1; n <= 4; ++n) ends.push_back(std::string(sw) + "f" + std::to_string(n));
    for (const auto& h : hosts) ends.push_back(h);
    // The loop below cables shuffled ends two by two. Its bound subtracts a fresh pick(4) each
    // time the condition is tested, so where it stops varies. With 22 ends and a draw of 3, the
    // bound is 19, and pairs up to (16, 17) are cabled. Pairs on the same device are skipped.
    std::shuffle(ends.begin(), ends.end(), rng);
    // Cable ends in pairs; a few stay free.
    for (std::size_t i = 0; i + 1 < ends.size() - static_cast<std::size_t>(pick(4)); i += 2) {
        if (NetLab::deviceOf(ends[i]) != NetLab::deviceOf(ends[i + 1]))
            l.cable(ends[i], ends[i + 1]);
    }
    for (const auto& h : hosts) {
        // Five hosts in six get an address. One in five of those has an empty gateway; the rest
        // use .1 of a random net.
        if (pick(6) != 0)
            l.host(h, address(), pick(5) == 0 ? "" : std::string(nets[pick(4)]) + "1");
    }
    for (const auto& p : routerPorts) {
        // Three router ports in four get an address. The last argument is true four times in five.
        if (pick(4) != 0)
            l.address(p.substr(0, 3), p.substr(3), address(), pick(5) != 0);
    }
    for (const char* sw : {"SWA", "SWB"}) {
        // Half the switches get a management address with a gateway. sw-vlan is set to "" or "10".
        if (pick(2) == 0)
            l.host(sw, address(), std::string(nets[pick(4)]) + "1");
        l.set(sw, "sw-vlan", pick(2) == 0 ? "" : "10");
        for (int n = 1; n <= 4; ++n) {
            const std::string port = std::string(sw) + "f" + std::to_string(n);
            // One port in three gets VLAN 10 or 20, and one in four becomes a trunk. These draws
            // are independent, so a port can be both.
            if (pick(3) == 0)
                l.vlan(port, pick(2) == 0 ? "10" : "20");
            if (pick(4) == 0)
                l.trunk(port);
        }
    }
    for (const char* r : {"ROA", "ROB", "ROC"}) {
        // One router in eight gets 8 + pick(24) routes, that is 8 to 31; the rest get 0 to 3.
        std::string routes;
        // Now and then many routes, most of them leading the same few ways.
        for (int n = pick(8) == 0 ? 8 + pick(24) : pick(4); n > 0; --n) {
            // One entry in three is a default route. Next hops are .1 to .4 of the four nets, so
            // many of them lead nowhere.
            routes += (pick(3) == 0 ? std::string("0.0.0.0 0.0.0.0 ")
                                    : std::string(nets[pick(4)]) + "0 255.255.255.0 ") +
                      std::string(nets[pick(4)]) + std::to_string(1 + pick(4)) + "|";
        }
        l.staticRoute(r, routes);
        // One router in three gets standard list 1 on f0 or s0, in or out. It holds one entry,
        // sometimes followed by "deny any".
        if (pick(3) == 0) {
            const std::string port = std::string(r) + (pick(2) == 0 ? "f0" : "s0");
            l.set(r, port + (pick(2) == 0 ? " in" : " out"),
                  std::string(pick(2) == 0 ? "1@deny " : "1@permit ") + nets[pick(4)] +
                      "0 0.0.0.255|" + (pick(2) == 0 ? "deny any|" : ""));
        }
        // One router in six gets extended list 101 with 10 to 49 entries. Sources are any, a
        // single host or a /24; destinations are any or a /24.
        if (pick(6) == 0) {
            // A long extended list, bound both ways on a port of its own.
            std::string list = "101@";
            for (int n = 10 + pick(40); n > 0; --n) {
                list += std::string(pick(2) == 0 ? "deny ip " : "permit ip ") +
                        (pick(3) == 0 ? std::string("any ")
                                      : std::string(nets[pick(4)]) + std::to_string(pick(5)) +
                                            (pick(2) == 0 ? " 0.0.0.0 " : " 0.0.0.255 ")) +
                        (pick(3) == 0 ? std::string("any")
                                      : std::string(nets[pick(4)]) + "0 0.0.0.255") +
                        "|";
            }
            // The same list is bound in and out on f1 or s1, apart from the ports used by list 1.
            const std::string port = std::string(r) + (pick(2) == 0 ? "f1" : "s1");
            l.set(r, port + " in", list);
            l.set(r, port + " out", list);
        }
    }
    // Half the labs also get routes learned from the routing engine on top of the static ones.
    if (pick(2) == 0)
        recomputeRoutes(l.store);
}

TEST(WalkReasons, AskingWhyChangesNoAnswerOnGeneratedLabs) {
    // A fixed seed makes the 3000 labs, and the walks chosen in them, the same on every run.
    std::mt19937 rng(20261213);
    // A quarter of each lab's walks, drawn at random, keeps the many labs
    // affordable under the sanitizers.
    const auto aQuarter = [&rng] { return rng() % 4 == 0; };
    // walks is passed by pointer to walkBothWays and adds up across all labs. The final check
    // shows that enough walks really ran.
    int walks = 0;
    for (int i = 0; i < 3000; ++i) {
        NetLab lab;
        randomLab(lab, rng);
        // aQuarter draws from the same generator as the labs, so what is chosen depends on the
        // whole sequence. ASSERT stops at the first difference and prints that lab's text.
        const std::string difference = test::walkBothWays(lab.store, &walks, aQuarter);
        ASSERT_EQ(difference, "") << "generated lab " << i << ":\n" << lab.store.text();
    }
    EXPECT_GT(walks, 50000);
}

}  // namespace
}  // namespace pw
