/*
 * Builds one router, switch and host console over this session and sends a device's console
 * opening to the console of its kind. Opening records the device as current in the session's
 * selection, loads its saved transcript and shows the window; a close only asks for a canvas
 * redraw.
 */
#include "app/consoles.hpp"

#include "host/host_console.hpp"
#include "router/router_console.hpp"
#include "switch/switch_console.hpp"
#include "topology/devices.hpp"

namespace pw {

Consoles::Consoles(ConsoleServices services)
    : ConsoleSession(SessionServices{services.store, services.timers}),
      canvasRedraw_(std::move(services.canvasRedraw)),
      router_(std::make_unique<RouterConsole>(*this)),
      switch_(std::make_unique<SwitchConsole>(*this)),
      host_(std::make_unique<HostConsole>(*this)) {}

Consoles::~Consoles() = default;

void Consoles::open(std::string_view deviceId) {
    const auto kind = kindOf(deviceId);
    // Both the kind lookup and the id check must pass; otherwise nothing opens and nothing
    // changes.
    if (!kind || !isDeviceId(deviceId))
        return;
    const std::string id(deviceId);
    auto& saved = transcripts();
    ConsoleSelection& shown = selection();
    switch (*kind) {
        case DeviceKind::Router:
            shown.currentRouter = id;
            router_->showTranscript(saved[id]);
            windows().show(ConsoleKind::Router);
            break;
        case DeviceKind::Switch:
            shown.currentSwitch = id;
            switch_->showTranscript(saved[id]);
            windows().show(ConsoleKind::Switch);
            break;
        case DeviceKind::Host:
            shown.currentHost = id;
            // Hidden and shown again, so that it is activated even when it was active.
            windows().hide(ConsoleKind::Host);
            windows().show(ConsoleKind::Host);
            // A host whose transcript is empty starts with its login banner, which is stored so
            // later openings show the same text.
            if (saved[id].empty())
                saved[id] = hostLoginBanner(id);
            host_->showTranscript(saved[id]);
            break;
    }
}

void Consoles::closed(ConsoleKind) {
    if (canvasRedraw_)
        canvasRedraw_();
}

// A pending key timer in any one of the three consoles makes this true.
bool Consoles::keyTimersRunning() const {
    return router_->keyTimersRunning() || switch_->keyTimersRunning() || host_->keyTimersRunning();
}

}  // namespace pw
