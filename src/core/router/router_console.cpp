#include "router/router_console.hpp"

#include "console/console_session.hpp"
#include "router/router_dispatcher.hpp"

namespace pw {

RouterConsole::RouterConsole(ConsoleSession& session)
    : CliConsole(session, ConsoleKind::Router),
      download_(std::make_unique<ImageDownload>(*this, session.timers())) {}

RouterConsole::~RouterConsole() = default;

ConfigStore& RouterConsole::store() {
    return session_.store();
}

void RouterConsole::breakKey() {
    // Into the ROM monitor, whose prompt stands in for the hostname.
    breakTo("rommon");
}

void RouterConsole::execute() {
    runRouterDispatcher(*this);
}

}  // namespace pw
