#pragma once
// What every console works with, whatever device it talks to: the store, the
// timers, the windows around it, the Transcripts, the editor state, the console
// selection and the interpreters' state, the last walk's VLANs, the main
// caption and a pause of the routing timer. The consoles hold this, not
// the shell behind it, so a new console kind needs nothing from app/.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "console/console_state.hpp"
#include "console/console_window_host.hpp"
#include "platform/timers.hpp"
#include "store/config_store.hpp"

namespace pw {

class ConsoleWindow;

// The saved console text of every device, by DeviceId.
using Transcripts = std::map<std::string, std::string>;

// The VLANs of the last path walk's source and destination (the IP overview
// shows them; empty before any ping).
struct WalkVlans {
    std::string src;
    std::string dest;
};

struct SessionServices {
    ConfigStore& store;
    TimerFactory& timers;
};

class ConsoleSession {
  public:
    explicit ConsoleSession(SessionServices services);
    virtual ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    ConfigStore& store() { return services_.store; }
    TimerFactory& timers() { return services_.timers; }
    // Reading the Transcripts first takes the ones the windows have marked.
    Transcripts& transcripts();
    WalkVlans& lastWalk() { return lastWalk_; }
    const WalkVlans& lastWalk() const { return lastWalk_; }
    // The console state, one part by meaning; a reader takes the part it uses.
    EditorState& editor() { return editor_; }
    const EditorState& editor() const { return editor_; }
    ConsoleSelection& selection() { return selection_; }
    const ConsoleSelection& selection() const { return selection_; }
    InterpreterState& interpreterState() { return interpreterState_; }
    const InterpreterState& interpreterState() const { return interpreterState_; }

    // The routing timer's pause: a ping that must not see the tables change
    // under it holds a RoutingPause; the timer runs again when it ends.
    class RoutingPause {
      public:
        explicit RoutingPause(ConsoleSession& session);
        ~RoutingPause();
        RoutingPause(const RoutingPause&) = delete;
        RoutingPause& operator=(const RoutingPause&) = delete;

      private:
        ConsoleSession& session_;
    };
    [[nodiscard]] RoutingPause pauseRouting() { return RoutingPause(*this); }
    // How the routing timer is stopped and started again (the main shell owns it).
    void setRoutingTimer(std::function<void()> stop, std::function<void()> start) {
        stopRouting_ = std::move(stop);
        startRouting_ = std::move(start);
    }

    // Every console window registers itself when it is built; there is one of each kind.
    void registerWindow(ConsoleWindow& window);
    ConsoleWindow& window(ConsoleKind kind);
    bool hasWindow(ConsoleKind kind) const;

    // The windows around the consoles. Without one, showing a console activates it.
    void setWindowHost(std::unique_ptr<ConsoleWindowHost> host);
    ConsoleWindowHost& windows() { return *windowHost_; }
    // The window of this kind became the active window.
    void activated(ConsoleKind kind);

    // Opens a device's console: the device becomes the current one of its
    // kind, its Transcript fills the window and the window is shown. Telnet
    // opens consoles through here; the program's consoles implement it.
    virtual void open(std::string_view /*deviceId*/) {}
    // Closes the window of this kind as its close box would.
    void close(ConsoleKind kind);
    // The window of this kind was closed; only the window hides, the device
    // keeps its Transcript.
    virtual void closed(ConsoleKind /*kind*/) {}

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
    EditorState editor_;
    ConsoleSelection selection_;
    InterpreterState interpreterState_;
    Transcripts transcripts_;
    WalkVlans lastWalk_;
    std::function<void()> stopRouting_;
    std::function<void()> startRouting_;
    std::array<ConsoleWindow*, 3> windows_{};
    std::unique_ptr<ConsoleWindowHost> windowHost_;
    std::function<void()> commandObserver_;
    std::function<void(std::string)> captionSink_;
};

}  // namespace pw
