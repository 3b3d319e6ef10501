/*
 * Keeps one window pointer per console kind and activates windows through a replaceable host,
 * which falls back to direct activation. Reading the Transcripts first collects each window's
 * marked text. It also pauses the routing timer for the length of a scope and notifies a command
 * observer.
 */
#include "console/console_session.hpp"

#include "console/console_window.hpp"

namespace pw {

namespace {

// The enum's order is the slot order: Router 0, Switch 1, Host 2.
std::size_t slotOf(ConsoleKind kind) {
    return static_cast<std::size_t>(kind);
}

// No windows around the consoles (the core tests): showing activates at once.
class DirectActivation : public ConsoleWindowHost {
  public:
    explicit DirectActivation(ConsoleSession& session) : session_(session) {}
    void show(ConsoleKind kind) override { session_.activated(kind); }
    void hide(ConsoleKind) override {}

  private:
    ConsoleSession& session_;
};

}  // namespace

ConsoleSession::ConsoleSession(SessionServices services)
    : services_(services), windowHost_(std::make_unique<DirectActivation>(*this)) {}

ConsoleSession::~ConsoleSession() = default;

// Each registered window hands over its marked Transcript before the map is returned, so readers
// see the latest saved text.
Transcripts& ConsoleSession::transcripts() {
    for (ConsoleWindow* window : windows_)
        if (window != nullptr)
            window->takeMarkedTranscript(transcripts_);
    return transcripts_;
}

// A second window of the same kind takes over the slot.
void ConsoleSession::registerWindow(ConsoleWindow& window) {
    windows_[slotOf(window.kind())] = &window;
}

// A window of this kind must be registered; activated checks hasWindow first.
ConsoleWindow& ConsoleSession::window(ConsoleKind kind) {
    return *windows_[slotOf(kind)];
}

bool ConsoleSession::hasWindow(ConsoleKind kind) const {
    return windows_[slotOf(kind)] != nullptr;
}

void ConsoleSession::setWindowHost(std::unique_ptr<ConsoleWindowHost> host) {
    // A null host brings back DirectActivation, so windows() always has a host to dereference.
    windowHost_ = host ? std::move(host) : std::make_unique<DirectActivation>(*this);
}

void ConsoleSession::activated(ConsoleKind kind) {
    if (hasWindow(kind))
        window(kind).activated();
}

void ConsoleSession::close(ConsoleKind kind) {
    windows().hide(kind);
    closed(kind);
}

// Stops the timer now and starts it again in the destructor; unset callbacks are skipped.
ConsoleSession::RoutingPause::RoutingPause(ConsoleSession& session) : session_(session) {
    if (session_.stopRouting_)
        session_.stopRouting_();
}

ConsoleSession::RoutingPause::~RoutingPause() {
    if (session_.startRouting_)
        session_.startRouting_();
}

void ConsoleSession::commandExecuted() {
    if (commandObserver_)
        commandObserver_();
}

}  // namespace pw
