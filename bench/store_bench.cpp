// The store's costs on a full lab: a read must stay far below a microsecond,
// a write must cost no more than one rewrite of the file.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include "bench_store.hpp"

#include <filesystem>
#include <string>

#include "store/config_store.hpp"
#include "topology/devices.hpp"

namespace {

// Fixture that fills the inherited store before any timed loop, so each benchmark below runs
// against the same populated content and only the loop body is measured.
struct FullLab : pw::bench::BenchStore {
    FullLab() {
        // Every write of the constructor happens while this batch is alive; it ends when the
        // constructor returns.
        pw::ConfigStore::Batch batch(*store);
        // 20 configured devices: 6 routers, 6 switches, 8 hosts with addresses, links and anchors.
        for (auto r : pw::kRouterIds) {
            const std::string id(r);
            store->write(id, "hostname:", "R" + id);
            // Four ports with five keys each make 20 writes per router. With hostname, rip,
            // network, ip route and route, each router gets 25 writes.
            for (auto port : {"f0", "f1", "s0", "s1"}) {
                store->write(id, id + port + " ip", "10.1.1.1 255.255.255.0");
                store->write(id, id + port + " to", "SWAf1f");
                store->write(id, id + port + "x", "100");
                store->write(id, id + port + "y", "100");
                store->write(id, std::string(port) + "-shutdown", "up");
            }
            store->write(id, "rip", "yes");
            store->write(id, "network", "10.0.0.0 255.0.0.0|20.0.0.0 255.0.0.0|");
            store->write(id, "ip route",
                         "30.0.0.0 255.0.0.0 10.1.1.2|40.0.0.0 255.0.0.0 10.1.1.3|");
            store->write(id, "route", "50.0.0.0 255.0.0.0 10.1.1.2|");
        }
        for (auto s : pw::kSwitchIds) {
            const std::string id(s);
            // Eight ports with four keys each make 32 writes per switch.
            for (int n = 1; n <= 8; ++n) {
                const std::string port = id + "f" + std::to_string(n);
                store->write(id, port + " to", "PCA");
                store->write(id, port, "10");
                store->write(id, port + "x", "300");
                store->write(id, port + "y", "300");
            }
        }
        for (auto h : pw::kHostIds) {
            const std::string id(h);
            store->write(id, id + " ip", "10.1.1.9 255.255.255.0");
            store->write(id, id + " gw", "10.1.1.1");
            store->write(id, id + " to", "SWAf1");
        }
        // Adds 127 entries to the section "device", with keys "0" to "126".
        for (int i = 0; i < 127; ++i) store->write("device", std::to_string(i), "48,40*");
    }
};

void BM_StoreRead(benchmark::State& state) {
    FullLab lab;
    // DoNotOptimize keeps the read's result alive, so the compiler cannot drop the call. The
    // section and key are spelled in a case that differs from the fixture's ids.
    for (auto _ : state) benchmark::DoNotOptimize(lab.store->read("rOd", "ROdS1 IP"));
}
BENCHMARK(BM_StoreRead);

void BM_StoreReadAbsent(benchmark::State& state) {
    FullLab lab;
    // "f3 wk" is never written by FullLab, so this times a lookup that misses, called with a third
    // argument "no".
    for (auto _ : state) benchmark::DoNotOptimize(lab.store->read("SWF", "f3 wk", "no"));
}
BENCHMARK(BM_StoreReadAbsent);

void BM_StoreWrite(benchmark::State& state) {
    FullLab lab;
    int n = 0;
    // The pre-increment gives each iteration a new value ("R1", "R2", …), so no write stores the
    // value already there.
    for (auto _ : state) lab.store->write("ROA", "hostname:", "R" + std::to_string(++n));
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond);

void BM_FileRewrite(benchmark::State& state) {
    FullLab lab;
    // The text is taken once, outside the loop, so the loop times only the atomic replace of a
    // copy file, the cost the write is weighed against.
    const std::string text = lab.store->text();
    for (auto _ : state) lab.files.replaceAtomically(lab.folder + "/copy.ini", text);
}
BENCHMARK(BM_FileRewrite)->Unit(benchmark::kMicrosecond);

}  // namespace
