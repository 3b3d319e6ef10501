/*
 * Runs one typed router console line: the telnet steps see it first; if they pass it on, the show
 * routines and any "dir flash:" listing print, then `intoReply` answers the line and its follow-up
 * redraws the screen, adds the press lines or starts the image download. `commandDone` ends every
 * call.
 */
#include "router/router_dispatcher.hpp"

#include "console/console_session.hpp"
#include "console/telnet_steps.hpp"
#include "router/into.hpp"
#include "router/router_console.hpp"
#include "router/router_shows.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

void runRouterDispatcher(RouterConsole& console) {
    ConsoleSelection& selection = console.session().selection();
    TextBox& box = console.textBox();
    ConfigStore& store = console.store();
    const std::string& device = console.currentDevice();

    std::string line = console.beginCommand();
    const TelnetStep telnet = telnetSteps(console, line);
    // Only a line that no telnet step took and that is under 3 characters is replaced; with
    // hostname "R1" it becomes "R1#", which is also put back into the input line.
    if (telnet == TelnetStep::None && line.size() < 3) {
        // An empty Enter (after "press Enter to get started") counts as the privileged prompt.
        line = selection.currentHostname + "#";
        console.setInputLine(line);
    }
    const bool toInto = passedOn(telnet);

    if (toInto) {
        for (const ShowRoutine routine : showRoutinesFor(line)) runShowRoutine(console, routine);
        if (text::contains(line, "dir flash:")) {
            box.addLine(store.read(device, keys::kFlashImage));
            box.addLine("");
        }
    }

    // When the line is not passed on or is empty, `reply` keeps its default-constructed value and
    // no reply is written.
    CommandReply reply;
    if (toInto && !line.empty()) {
        IntoContext context(console.session(), device, console.routerGlobals(), box);
        reply = intoReply(context, line);
        console.writeReply(line, reply.text);
    }

    switch (reply.followUp) {
        case FollowUp::None:
            break;
        case FollowUp::Reload:
            // A fresh screen with the stored hostname in user mode.
            selection.currentHostname = store.read(device, keys::kHostname);
            // An empty stored hostname falls back to "router", so the prompt is never a bare ">".
            if (selection.currentHostname.empty())
                selection.currentHostname = "router";
            console.replaceText("");
            box.write(selection.currentHostname + ">");
            console.setPromptChar(">");
            break;
        case FollowUp::PressLines:
            console.addPressLines();
            break;
        case FollowUp::Transfer:
            console.download().start(reply.text);
            break;
    }

    console.commandDone(telnet == TelnetStep::Opened);
}

}  // namespace pw
