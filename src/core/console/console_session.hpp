#pragma once
// What every console works with, whatever device it talks to: the store, the
// timers, the windows around it, the Transcripts, the editor state and the
// interpreters' shared values, the last walk's VLANs and the main caption.
// The consoles hold this, not the shell behind it, so a new console kind
// needs nothing from app/.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "console/console_globals.hpp"
#include "console/console_window_host.hpp"
#include "platform/timers.hpp"
#include "store/config_store.hpp"

namespace pw {

class ConsoleWindow;

// The saved console text of every device, by DeviceId.
using Transcripts = std::map<std::string, std::string>;

// The VLANs of the last path walk's source and destination (the IP overview shows them).
struct WalkVlans {
    std::string& src;
    std::string& dest;
};

struct SessionServices {
    ConfigStore& store;
    TimerFactory& timers;
    Transcripts& transcripts;
    WalkVlans lastWalk;
};

class ConsoleSession {
  public:
    explicit ConsoleSession(SessionServices services);
    virtual ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    ConfigStore& store() { return services_.store; }
    TimerFactory& timers() { return services_.timers; }
    Transcripts& transcripts() { return services_.transcripts; }
    WalkVlans& lastWalk() { return services_.lastWalk; }
    ConsoleGlobals& globals() { return globals_; }
    const ConsoleGlobals& globals() const { return globals_; }

    // Every console window registers itself when it is built; there is one of each kind.
    void registerWindow(ConsoleWindow& window);
    ConsoleWindow& window(ConsoleKind kind);
    bool hasWindow(ConsoleKind kind) const;

    // The windows around the consoles. Without one, showing a console activates it.
    void setWindowHost(std::unique_ptr<ConsoleWindowHost> host);
    ConsoleWindowHost& windows() { return *windowHost_; }
    // The window of this kind became the active window.
    void activated(ConsoleKind kind);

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
    SessionServices services_;
    ConsoleGlobals globals_;
    std::array<ConsoleWindow*, 3> windows_{};
    std::unique_ptr<ConsoleWindowHost> windowHost_;
    std::function<void()> commandObserver_;
    std::function<void(std::string)> captionSink_;
};

}  // namespace pw
