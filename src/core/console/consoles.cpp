/*
 * Builds the three console windows around shared services and a window host, and passes device
 * opening, activation, closing and command notices between them. open checks the device id,
 * records the device as the current one of its kind in the globals, loads its Transcript from the
 * shell state into the one window of that kind and asks the host to show it. The host reports
 * activation back through activated, which forwards to that window. Until a host is set,
 * DirectActivation stands in and activates a window at once when it is shown.
 */
#include "console/consoles.hpp"

#include "console/host_console.hpp"
#include "console/router_console.hpp"
#include "console/switch_console.hpp"
#include "topology/devices.hpp"

namespace pw {

namespace {

// No windows around the consoles (the core tests): showing activates at once.
class DirectActivation : public ConsoleWindowHost {
  public:
    explicit DirectActivation(Consoles& consoles) : consoles_(consoles) {}
    // Showing calls activated straight away, so without real windows the activation happens inside
    // open itself.
    void show(ConsoleKind kind) override { consoles_.activated(kind); }
    void hide(ConsoleKind) override {}

  private:
    Consoles& consoles_;
};

}  // namespace

// Members are built in declaration order, so services_, globals_ and the default window host
// already exist when each console's constructor receives *this.
Consoles::Consoles(ConsoleServices services)
    : services_(std::move(services)),
      host_window_(std::make_unique<DirectActivation>(*this)),
      router_(std::make_unique<RouterConsole>(*this)),
      switch_(std::make_unique<SwitchConsole>(*this)),
      host_(std::make_unique<HostConsole>(*this)) {}

Consoles::~Consoles() = default;

ConsoleWindow& Consoles::window(ConsoleKind kind) {
    switch (kind) {
        case ConsoleKind::Router:
            return *router_;
        case ConsoleKind::Switch:
            return *switch_;
        case ConsoleKind::Host:
            return *host_;
    }
    // Reached only for a kind outside the three cases; the router window is the fallback.
    return *router_;
}

void Consoles::setWindowHost(std::unique_ptr<ConsoleWindowHost> host) {
    // A null host puts DirectActivation back, so host_window_ is never null and windows() can
    // dereference it.
    host_window_ = host ? std::move(host) : std::make_unique<DirectActivation>(*this);
}

void Consoles::open(std::string_view deviceId) {
    const auto kind = kindOf(deviceId);
    // The id must both map to a device kind and pass isDeviceId; otherwise nothing changes.
    if (!kind || !isDeviceId(deviceId))
        return;
    const std::string id(deviceId);
    auto& transcripts = services_.state.transcripts;
    switch (*kind) {
        case DeviceKind::Router:
            globals_.currentRouter = id;
            router_->textBox().setText(transcripts[id]);
            host_window_->show(ConsoleKind::Router);
            break;
        case DeviceKind::Switch:
            globals_.currentSwitch = id;
            switch_->textBox().setText(transcripts[id]);
            host_window_->show(ConsoleKind::Switch);
            break;
        case DeviceKind::Host:
            globals_.currentHost = id;
            // Hidden and shown again, so that it is activated even when it was active.
            host_window_->hide(ConsoleKind::Host);
            host_window_->show(ConsoleKind::Host);
            // A host with an empty Transcript gets the login banner, which is stored as its
            // Transcript, so a host console never opens blank.
            if (transcripts[id].empty())
                transcripts[id] = hostLoginBanner(id);
            // Unlike the router and switch cases, the host window is shown before its text is
            // replaced.
            host_->textBox().setText(transcripts[id]);
            break;
    }
}

void Consoles::activated(ConsoleKind kind) {
    window(kind).activated();
}

void Consoles::closed(ConsoleKind) {
    // Closing only asks for a canvas redraw when a redraw callback was given; the Transcript stays
    // as it is.
    if (services_.canvasRedraw)
        services_.canvasRedraw();
}

bool Consoles::keyTimersRunning() const {
    return router_->keyTimersRunning() || switch_->keyTimersRunning() || host_->keyTimersRunning();
}

void Consoles::commandExecuted() {
    if (commandObserver_)
        commandObserver_();
}

}  // namespace pw
