#include "switch/switch_console.hpp"

#include "console/console_session.hpp"
#include "store/key_schema.hpp"
#include "switch/switch_dispatcher.hpp"
#include "topology/devices.hpp"

namespace pw {

SwitchConsole::SwitchConsole(ConsoleSession& session)
    : CliConsole(session, ConsoleKind::Switch, "??") {}

const std::string& SwitchConsole::currentDevice() const {
    return session_.globals().currentSwitch;
}

void SwitchConsole::activated() {
    auto& g = globals();
    g.routerConsoleActive = false;
    g.switchConsoleActive = true;
    box_->caretToEnd();
    g.currentHostname = session_.store().read(g.currentSwitch, keys::kHostname, "switch");
    setCaption(g.currentSwitch + "  开始工作");
}

void SwitchConsole::breakKey() {
    // Password recovery: the switch is back to its default hostname without enable passwords.
    fl_ = 0;
    replaceText("");
    box_->addLine("the password is cleared !");
    box_->addLine("");
    box_->write("switch>");
    promptChar_ = ">";
    globals().currentHostname = "switch";
    const std::string& device = currentDevice();
    if (!isDeviceId(device))
        return;
    ConfigStore& store = session_.store();
    ConfigStore::Batch batch(store);
    store.deleteKey(device, keys::kHostname);
    store.deleteKey(device, keys::kSecret);
    store.deleteKey(device, keys::kPassword);
}

void SwitchConsole::execute() {
    runSwitchDispatcher(*this);
}

std::string SwitchConsole::commandCaption() const {
    return session_.globals().currentSwitch + " 绝对击键次数 fl=0 ,  相对击键次数 kn=0 ";
}

}  // namespace pw
