#pragma once
// The three console windows of the program: the router, switch and host
// consoles over one console session, and opening a device's console (its
// Transcript swapped into the one window of its kind).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "console/console_session.hpp"

namespace pw {

class RouterConsole;
class SwitchConsole;
class HostConsole;

struct ConsoleServices {
    ConfigStore& store;
    TimerFactory& timers;
    std::function<void()> canvasRedraw;
};

class Consoles : public ConsoleSession {
  public:
    explicit Consoles(ConsoleServices services);
    ~Consoles() override;

    RouterConsole& router() { return *router_; }
    SwitchConsole& switchConsole() { return *switch_; }
    HostConsole& host() { return *host_; }

    // Opens a device's console: the device becomes the current one of its
    // kind, its Transcript fills the window and the window is shown.
    void open(std::string_view deviceId) override;
    // The user closed the window of this kind; only the window hides, the
    // device keeps its Transcript.
    void closed(ConsoleKind kind) override;

    // True while a timer that a key started (execution, help) has still to fire.
    bool keyTimersRunning() const;

  private:
    std::function<void()> canvasRedraw_;
    std::unique_ptr<RouterConsole> router_;
    std::unique_ptr<SwitchConsole> switch_;
    std::unique_ptr<HostConsole> host_;
};

}  // namespace pw
