#include <span>

#include "router/show_listings.hpp"
#include "store/key_schema.hpp"
#include "templates/interface_bodies.hpp"

namespace pw {

namespace {

// What tells the four interface listings apart.
struct InterfaceListing {
    std::string_view stateLead;  // the first line up to the administrative state
    std::string_view port;       // PortKey: the shutdown, cable and address keys
    std::string_view hardware;
    std::span<const std::string_view> (*body)();
};

ShowLines showInterface(const ConfigStore& store, std::string_view router,
                        const InterfaceListing& listing) {
    const std::string portId = std::string(router) + std::string(listing.port);
    // The line protocol follows the cable alone; a shut port keeps it up.
    const std::string protocol = store.read(router, keys::cable(portId)).empty() ? "down" : "up";
    ShowLines lines;
    lines.push_back(std::string(listing.stateLead) +
                    store.read(router, keys::shutdown(listing.port)) + "   line protocol is " +
                    protocol);
    lines.emplace_back(listing.hardware);
    lines.push_back("Internet address is " + store.read(router, keys::address(portId)));
    for (const std::string_view bodyLine : listing.body()) lines.emplace_back(bodyLine);
    return lines;
}

// The same fixed hardware addresses on every router.
constexpr InterfaceListing kF0{"FastEthernet0/0 is ", "f0",
                               "Hardware is AmdFE, address is 0007.eb78.dda1", templates::mf0};
constexpr InterfaceListing kF1{"FastEthernet0/1 is ", "f1",
                               "Hardware is AmdFE, address is 0007.eb78.dda2", templates::mf0};
constexpr InterfaceListing kS0{"Serial0/0 is administratively ", "s0", "Hardware is DSCC4 Serial",
                               templates::ms0};
constexpr InterfaceListing kS1{"Serial0/1 is administratively  ", "s1", "Hardware is DSCC5 Serial",
                               templates::ms0};

}  // namespace

ShowLines shintf0(const ConfigStore& store, std::string_view router) {
    return showInterface(store, router, kF0);
}
ShowLines shintf1(const ConfigStore& store, std::string_view router) {
    return showInterface(store, router, kF1);
}
ShowLines shints0(const ConfigStore& store, std::string_view router) {
    return showInterface(store, router, kS0);
}
ShowLines shints1(const ConfigStore& store, std::string_view router) {
    return showInterface(store, router, kS1);
}

}  // namespace pw
