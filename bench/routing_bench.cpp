// The routing tick and the path walk on a full lab. A tick must stay under
// 2 ms and any ping under 10 ms on the classroom machines.
//
// The full lab: six routers on a serial ring, every router's f0 and f1 on a
// switch, six switches cabled to each other on every remaining port, eight
// hosts; every port cabled and addressed, every router running RIP.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include "bench_store.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "packet/access_list.hpp"
#include "packet/path_walk.hpp"
#include "platform/file_system.hpp"
#include "routing/route_engine.hpp"
#include "store/config_store.hpp"
#include "store/key_schema.hpp"

namespace {

std::string router(int i) {
    return std::string("RO") + char('A' + i % 6);
}
std::string switchId(int i) {
    return std::string("SW") + char('A' + i % 6);
}
std::string hostId(int i) {
    return std::string("PC") + char('A' + i);
}

struct FullLab : pw::bench::BenchStore {
    FullLab() {
        pw::ConfigStore::Batch batch(*store);
        for (int i = 0; i < 6; ++i) {
            const std::string r = router(i);
            const std::string n = std::to_string(i);
            // Serial ring: s0 of router i to s1 of router i + 1 on 10.0.i.0/24.
            cable(r + "s0", router(i + 1) + "s1");
            store->write(r, r + "s0 ip", "10.0." + n + ".1 255.255.255.0");
            store->write(router(i + 1), router(i + 1) + "s1 ip", "10.0." + n + ".2 255.255.255.0");
            // f0 on switch i, f1 on switch i + 1, each with a secondary address.
            cable(r + "f0", switchId(i) + "f1");
            cable(r + "f1", switchId(i + 1) + "f2");
            store->write(r, r + "f0 ip", "172.16." + n + ".1 255.255.255.0");
            store->write(r, r + "f0b ip", "172.18." + n + ".1 255.255.255.0");
            store->write(r, r + "f1 ip", "172.17." + n + ".1 255.255.255.0");
            store->write(r, r + "f1b ip", "172.19." + n + ".1 255.255.255.0");
            for (auto port : {"f0", "f1", "s0", "s1"})
                store->write(r, std::string(port) + "-shutdown", "up");
            store->write(r, "rip", "yes");
            store->write(r, "network",
                         "10.0.0.0 255.0.0.0|172.16.0.0 255.255.0.0|172.17.0.0 255.255.0.0|"
                         "172.18.0.0 255.255.0.0|172.19.0.0 255.255.0.0|");
        }
        for (int i = 0; i < 6; ++i) {
            const std::string s = switchId(i);
            store->write(s, s + " ip", "172.16." + std::to_string(i) + ".5 255.255.255.0");
            store->write(s, s + " gw", "172.16." + std::to_string(i) + ".1");
            // Switch to switch: f3-f4 to the next, f6-f7 to the one after.
            cable(s + "f3", switchId(i + 1) + "f4");
            cable(s + "f6", switchId(i + 2) + "f7");
        }
        cable("SWCf8", "SWEf8");
        cable("SWDf8", "SWFf8");
        // Hosts on f5 of every switch, and on f8 of switches A and B.
        for (int h = 0; h < 8; ++h) {
            const int sw = h < 6 ? h : h - 6;
            const std::string port = switchId(sw) + (h < 6 ? "f5" : "f8");
            const std::string id = hostId(h);
            cable(id, port);
            store->write(
                id, id + " ip",
                "172.16." + std::to_string(sw) + "." + std::to_string(10 + h) + " 255.255.255.0");
            store->write(id, id + " gw", "172.16." + std::to_string(sw) + ".1");
        }
    }

    void cable(const std::string& a, const std::string& b) {
        store->write(a.substr(0, 3), a + " to", b + "f");
        store->write(b.substr(0, 3), b + " to", a);
    }

    // Default routes both ways round the ring, each neighbour reached by two of
    // its addresses: every table holds four entries that every walk follows.
    void defaultRoutesRoundTheRing() {
        pw::ConfigStore::Batch batch(*store);
        for (int i = 0; i < 6; ++i) {
            const std::string r = router(i);
            const std::string next = router(i + 1);
            const std::string prev = router(i + 5);
            const std::string n = std::to_string(i);
            const std::string p = std::to_string((i + 5) % 6);
            store->write(next, next + "s1b ip", "10.1." + n + ".2 255.255.255.0");
            store->write(prev, prev + "s0b ip", "10.2." + p + ".1 255.255.255.0");
            store->write(r, "ip route",
                         "0.0.0.0 0.0.0.0 10.0." + n + ".2|0.0.0.0 0.0.0.0 10.1." + n +
                             ".2|0.0.0.0 0.0.0.0 10.0." + p + ".1|0.0.0.0 0.0.0.0 10.2." + p +
                             ".1|");
        }
    }

    // The worst lab the limits let a class type: on every router 40 default
    // routes round the ring and, bound in and out on every port, lists of
    // `entries` entries of which only the last matches (permit any). About
    // 1.4 MB of lab at 1,000 entries.
    void longListsAndManyRoutes(int entries) {
        defaultRoutesRoundTheRing();
        pw::ConfigStore::Batch batch(*store);
        for (int i = 0; i < 6; ++i) {
            const std::string r = router(i);
            const std::string n = std::to_string(i);
            const std::string p = std::to_string((i + 5) % 6);
            std::string routes = store->read(r, "ip route");
            for (int k = 4; k < 40; ++k)
                routes += "0.0.0.0 0.0.0.0 10." + std::to_string(k % 2 ? 0 : 1) + "." +
                          (k % 4 < 2 ? n + ".2" : p + ".1") + "|";
            store->write(r, "ip route", routes);
            std::string list = std::to_string(100 + i) + "@";
            for (int e = 0; e + 1 < entries; ++e)
                list += "deny ip 192.168." + std::to_string(e % 250) + "." +
                        std::to_string(e / 250) + " 0.0.0.0 any|";
            list += "permit ip any any|";
            for (auto port : {"f0", "f1", "s0", "s1"}) {
                store->write(r, pw::keys::accessIn(r + port), list);
                store->write(r, pw::keys::accessOut(r + port), list);
            }
        }
    }
};

void BM_RoutingTickStableLab(benchmark::State& state) {
    FullLab lab;
    pw::recomputeRoutes(*lab.store);
    for (auto _ : state) pw::recomputeRoutes(*lab.store);
    state.counters["routeA"] = static_cast<double>(lab.store->read("ROA", "route").size());
}
BENCHMARK(BM_RoutingTickStableLab)->Unit(benchmark::kMicrosecond);

// A tick after a change: the tables are rebuilt and the store file rewritten once.
void BM_RoutingTickAfterChange(benchmark::State& state) {
    FullLab lab;
    pw::recomputeRoutes(*lab.store);
    for (auto _ : state) {
        state.PauseTiming();
        lab.store->deleteKey("ROA", "route");
        state.ResumeTiming();
        pw::recomputeRoutes(*lab.store);
    }
}
BENCHMARK(BM_RoutingTickAfterChange)->Unit(benchmark::kMicrosecond);

bool hostPing(pw::ConfigStore& store, const char* host, const char* destination) {
    pw::PingShared shared;
    return pcping(store, {pw::PingSourceKind::Host, host}, destination, shared);
}

// Host A to host D, three routers away over the learned routes.
void BM_PingAcrossTheLab(benchmark::State& state) {
    FullLab lab;
    pw::recomputeRoutes(*lab.store);
    bool reachable = false;
    for (auto _ : state) reachable = hostPing(*lab.store, "PCA", "172.16.3.13");
    state.counters["reachable"] = reachable;
}
BENCHMARK(BM_PingAcrossTheLab)->Unit(benchmark::kMicrosecond);

// The slowest ping: default routes all round the ring and a destination no
// router can reach, so every (router, hop) of the walk is explored. Without
// the walk's reuse of what a (router, hop) pair answered, this would follow
// 4^5 paths.
void BM_SlowestPingRoundTheRing(benchmark::State& state) {
    FullLab lab;
    lab.store->write("PCH", "PCH ip", "192.168.99.10 255.255.255.0");
    lab.defaultRoutesRoundTheRing();
    pw::recomputeRoutes(*lab.store);
    bool reachable = true;
    for (auto _ : state) reachable = hostPing(*lab.store, "PCA", "192.168.99.10");
    state.counters["reachable"] = reachable;
}
BENCHMARK(BM_SlowestPingRoundTheRing)->Unit(benchmark::kMicrosecond);

// The same ring to an address nobody owns: the walk ends at the lookup.
void BM_PingNobodysAddress(benchmark::State& state) {
    FullLab lab;
    lab.defaultRoutesRoundTheRing();
    pw::recomputeRoutes(*lab.store);
    for (auto _ : state) benchmark::DoNotOptimize(hostPing(*lab.store, "PCA", "192.168.77.1"));
}
BENCHMARK(BM_PingNobodysAddress)->Unit(benchmark::kMicrosecond);

// The worst case: a destination no router reaches, so every (router, hop) of
// the walk is explored, through long access lists on every port.
void BM_SlowestPingThroughLongLists(benchmark::State& state) {
    FullLab lab;
    lab.store->write("PCH", "PCH ip", "192.168.99.10 255.255.255.0");
    lab.longListsAndManyRoutes(static_cast<int>(state.range(0)));
    pw::recomputeRoutes(*lab.store);
    bool reachable = true;
    for (auto _ : state) reachable = hostPing(*lab.store, "PCA", "192.168.99.10");
    state.counters["reachable"] = reachable;
}
BENCHMARK(BM_SlowestPingThroughLongLists)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same lab, a host three routers away that the lists let through.
void BM_PingAcrossLongLists(benchmark::State& state) {
    FullLab lab;
    lab.longListsAndManyRoutes(static_cast<int>(state.range(0)));
    pw::recomputeRoutes(*lab.store);
    bool reachable = false;
    for (auto _ : state) reachable = hostPing(*lab.store, "PCA", "172.16.3.13");
    state.counters["reachable"] = reachable;
}
BENCHMARK(BM_PingAcrossLongLists)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A list seen for the first time is parsed whole: what the first ping after
// a change to a 1,000-entry list pays once for it.
void BM_FirstEvaluationOfALongList(benchmark::State& state) {
    std::vector<std::string> lists;
    for (int l = 0; l < 400; ++l) {
        std::string list = std::to_string(100 + l) + "@";
        for (int e = 0; e + 1 < 1000; ++e)
            list += "deny ip 192.168." + std::to_string(e % 250) + "." + std::to_string(e / 250) +
                    " 0.0.0.0 any|";
        lists.push_back(list + "permit ip any any|");
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pw::access("172.16.0.10", "192.168.99.10", lists[next]));
        next = (next + 1) % lists.size();
    }
}
BENCHMARK(BM_FirstEvaluationOfALongList)->Unit(benchmark::kMicrosecond);

}  // namespace
