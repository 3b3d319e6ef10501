#pragma once
// A router interpreter over a started shell's store, for the configuration
// tests: lines go through `into` for router A, replies and console lines come back.

#include <string>

#include "app/consoles.hpp"
#include "console/console_state.hpp"
#include "platform/memory_text_box.hpp"
#include "router/into.hpp"
#include "router/router_globals.hpp"
#include "test_support.hpp"

namespace pw::test {

class RouterConfigFixture {
  public:
    RouterConfigFixture() { selection.currentHostname = "router"; }

    std::string run(const std::string& line) {
        IntoContext c = context();
        return into(c, line);
    }
    IntoContext context() {
        return IntoContext(fixture.shell->consoles(), device, router, console);
    }
    std::string stored(const std::string& key) {
        return fixture.store().read(device, key, "<absent>");
    }
    void store(const std::string& key, const std::string& value) {
        fixture.store().write(device, key, value);
    }
    // The console text added since the last call.
    std::string consoleOutput() {
        std::string text = console.text();
        console.setText("");
        return text;
    }

    ShellFixture fixture;
    std::string device = "ROA";
    // The session's state, which the interpreter reads and changes.
    ConsoleSelection& selection = fixture.shell->consoles().selection();
    InterpreterState& interpreterState = fixture.shell->consoles().interpreterState();
    RouterGlobals router;
    MemoryTextBox console;
};

}  // namespace pw::test
