#pragma once
// Small labs written straight into a store, for the routing engine and the
// path walk: the console interpreters of switches and hosts need not exist for
// these keys to be tested. The store lives on an in-memory file system, so a
// lab of many keys costs no disk writes.

#include <string>
#include <string_view>

#include "platform/memory_file_system.hpp"
#include "store/config_store.hpp"

namespace pw::test {

using pw::MemoryFileSystem;

struct NetLab {
    MemoryFileSystem files;
    ConfigStore store{files, "sim.ini"};

    static std::string deviceOf(std::string_view end) { return std::string(end.substr(0, 3)); }

    void set(std::string_view section, std::string_view key, std::string_view value) {
        store.write(section, key, value);
    }
    std::string get(std::string_view section, std::string_view key) {
        return store.read(section, key);
    }

    // A cable as the canvas writes it: the end clicked first (`a`) holds the
    // far PortId followed by the mark "f", the other end the bare PortId.
    void cable(std::string_view a, std::string_view b) {
        store.write(deviceOf(a), std::string(a) + " to", std::string(b) + "f");
        store.write(deviceOf(b), std::string(b) + " to", std::string(a));
    }

    // An address on a router slot (f0, s1, f0a, f1b ...), its physical port
    // enabled unless `up` is false.
    void address(std::string_view router, std::string_view slot, std::string_view value,
                 bool up = true) {
        store.write(router, std::string(router) + std::string(slot) + " ip", value);
        if (up)
            store.write(router, std::string(slot.substr(0, 2)) + "-shutdown", "up");
    }
    void rip(std::string_view router, std::string_view networks = "all|") {
        store.write(router, "rip", "yes");
        store.write(router, "network", networks);
    }
    void staticRoute(std::string_view router, std::string_view routes) {
        store.write(router, "ip route", routes);
    }

    void host(std::string_view id, std::string_view value, std::string_view gateway = {}) {
        store.write(id, std::string(id) + " ip", value);
        if (!gateway.empty())
            store.write(id, std::string(id) + " gw", gateway);
    }
    // A switch port's access VLAN (SWAf3 = 10) and trunk flag.
    void vlan(std::string_view switchPort, std::string_view vlan) {
        store.write(deviceOf(switchPort), switchPort, vlan);
    }
    void trunk(std::string_view switchPort) {
        store.write(deviceOf(switchPort), std::string(switchPort) + " trunk", "yes");
    }
};

}  // namespace pw::test
