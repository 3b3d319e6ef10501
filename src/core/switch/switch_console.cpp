/*
 * Wires the switch console to its behaviour: Ctrl+Break runs the switch's password recovery
 * against the store, and each execution tick hands the typed line to the switch dispatcher.
 */
#include "switch/switch_console.hpp"

#include "console/console_session.hpp"
#include "store/key_schema.hpp"
#include "switch/switch_dispatcher.hpp"
#include "topology/devices.hpp"

namespace pw {

SwitchConsole::SwitchConsole(ConsoleSession& session) : CliConsole(session, ConsoleKind::Switch) {}

void SwitchConsole::breakKey() {
    // Password recovery: the switch is back to its default hostname without enable passwords.
    breakTo("switch", {"the password is cleared !", ""});
    const std::string& device = currentDevice();
    // The break text is written first, so even a non-device selection sees it; only then are the
    // keys cleared.
    if (!isDeviceId(device))
        return;
    ConfigStore& store = session_.store();
    // The three deletions run inside one Batch on the store.
    ConfigStore::Batch batch(store);
    store.deleteKey(device, keys::kHostname);
    store.deleteKey(device, keys::kSecret);
    store.deleteKey(device, keys::kPassword);
}

void SwitchConsole::execute() {
    runSwitchDispatcher(*this);
}

}  // namespace pw
