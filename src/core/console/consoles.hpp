#pragma once
// The three console windows' core: the router, switch and host consoles, the
// state they share, and opening a device's console (its Transcript swapped into
// the one window of its kind).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/shell_state.hpp"
#include "console/console_globals.hpp"
#include "console/console_window_host.hpp"
#include "platform/timers.hpp"
#include "store/config_store.hpp"

namespace pw {

class ConsoleWindow;
class RouterConsole;
class SwitchConsole;
class HostConsole;

struct ConsoleServices {
    ConfigStore& store;
    TimerFactory& timers;
    ShellState& state;
    std::function<void()> canvasRedraw;
};

class Consoles {
  public:
    explicit Consoles(ConsoleServices services);
    ~Consoles();
    Consoles(const Consoles&) = delete;
    Consoles& operator=(const Consoles&) = delete;

    RouterConsole& router() { return *router_; }
    SwitchConsole& switchConsole() { return *switch_; }
    HostConsole& host() { return *host_; }
    ConsoleWindow& window(ConsoleKind kind);

    ConsoleGlobals& globals() { return globals_; }
    ConfigStore& store() { return services_.store; }
    TimerFactory& timers() { return services_.timers; }
    ShellState& state() { return services_.state; }

    // The windows around the consoles. Without one, showing a console activates it.
    void setWindowHost(std::unique_ptr<ConsoleWindowHost> host);
    ConsoleWindowHost& windows() { return *host_window_; }

    // Opens a device's console: the device becomes the current one of its
    // kind, its Transcript fills the window and the window is shown.
    void open(std::string_view deviceId);
    // The window of this kind became the active window.
    void activated(ConsoleKind kind);
    // The user closed the window of this kind; only the window hides, the
    // device keeps its Transcript.
    void closed(ConsoleKind kind);

    // True while a timer that a key started (execution, help) has still to fire.
    bool keyTimersRunning() const;

    // Called after every executed command in any console (the IP overview refreshes).
    void setCommandObserver(std::function<void()> observer) {
        commandObserver_ = std::move(observer);
    }
    void commandExecuted();

    // The main window's caption, where a ping shows the trace of the last
    // access-list entry it evaluated.
    void setCaptionSink(std::function<void(std::string)> sink) { captionSink_ = std::move(sink); }
    void setMainCaption(std::string caption) {
        if (captionSink_)
            captionSink_(std::move(caption));
    }

  private:
    ConsoleServices services_;
    ConsoleGlobals globals_;
    std::unique_ptr<ConsoleWindowHost> host_window_;
    std::unique_ptr<RouterConsole> router_;
    std::unique_ptr<SwitchConsole> switch_;
    std::unique_ptr<HostConsole> host_;
    std::function<void()> commandObserver_;
    std::function<void(std::string)> captionSink_;
};

}  // namespace pw
