#include "router/router_console.hpp"

#include "console/console_session.hpp"
#include "router/router_dispatcher.hpp"
#include "store/key_schema.hpp"

namespace pw {

RouterConsole::RouterConsole(ConsoleSession& session)
    : CliConsole(session, ConsoleKind::Router, "?"),
      download_(std::make_unique<ImageDownload>(*this, session.timers())) {}

RouterConsole::~RouterConsole() = default;

const std::string& RouterConsole::currentDevice() const {
    return session_.globals().currentRouter;
}

ConfigStore& RouterConsole::store() {
    return session_.store();
}

void RouterConsole::activated() {
    auto& g = globals();
    g.routerConsoleActive = true;
    g.switchConsoleActive = false;
    box_->caretToEnd();
    // The hostname comes from the store: it also ends the ROM monitor's "rommon".
    g.currentHostname = session_.store().read(g.currentRouter, keys::kHostname, "router");
    setCaption(g.currentRouter + "  开始工作 ");
}

void RouterConsole::breakKey() {
    fl_ = 0;
    replaceText("");
    box_->write("rommon>");
    globals().currentHostname = "rommon";
    promptChar_ = ">";
}

void RouterConsole::execute() {
    runRouterDispatcher(*this);
}

std::string RouterConsole::commandCaption() const {
    return session_.globals().currentRouter + "  绝对击键次数 fl=0 ,  相对击键次数 kn=0 ";
}

}  // namespace pw
