/*
 * Renders one show routine into the router console: the listing routines return their lines, which
 * are appended to the text box one by one, while the running configuration is written by `shrun`
 * itself as one block.
 */
#include "router/router_shows.hpp"

#include "router/router_console.hpp"
#include "router/running_config.hpp"
#include "router/show_listings.hpp"

namespace pw {

void runShowRoutine(RouterConsole& console, ShowRoutine routine) {
    const ConfigStore& store = console.store();
    const std::string& router = console.currentDevice();
    ShowLines lines;
    switch (routine) {
        case ShowRoutine::Run:
            // `shrun` writes its own block, so this case returns before the append loop.
            shrun(console.textBox(), console.store(), router);
            return;
        case ShowRoutine::Access:
            lines = shaccess(store, router);
            break;
        case ShowRoutine::IpRoute:
            lines = shiprou(store, router);
            break;
        case ShowRoutine::Cdp:
            lines = shcdp(store, router);
            break;
        case ShowRoutine::IntF0:
            lines = shintf0(store, router);
            break;
        case ShowRoutine::IntF1:
            lines = shintf1(store, router);
            break;
        case ShowRoutine::IntS0:
            lines = shints0(store, router);
            break;
        case ShowRoutine::IntS1:
            lines = shints1(store, router);
            break;
    }
    for (const std::string& line : lines) console.textBox().addLine(line);
}

}  // namespace pw
