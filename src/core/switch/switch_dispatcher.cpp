/*
 * Runs one typed switch-console line: the telnet steps decide whether it reaches swto, the show
 * listings are printed before the reply, and the reply and its follow-up are written back.
 */
#include "switch/switch_dispatcher.hpp"

#include "console/console_session.hpp"
#include "console/telnet_steps.hpp"
#include "switch/switch_console.hpp"
#include "switch/switch_shows.hpp"
#include "switch/swto.hpp"
#include "text/slice.hpp"

namespace pw {

// For "S1#sh run" the two characters after "#" are "sh" and the one after the first blank is 'r';
// a line lacking either "#" or a blank is never a show.
bool asksForShow(const std::string& line, char what) {
    const auto hash = text::find(line, "#");
    const auto blank = text::find(line, " ");
    return hash != text::npos && blank != text::npos && text::mid(line, hash + 1, 2) == "sh" &&
           text::at(line, blank + 1) == what;
}

void runSwitchDispatcher(SwitchConsole& console) {
    TextBox& box = console.textBox();
    ConfigStore& store = console.session().store();
    const std::string& device = console.currentDevice();

    const std::string line = console.beginCommand();
    const TelnetStep telnet = telnetSteps(console, line);
    const bool toSwto = passedOn(telnet);

    if (toSwto && asksForShow(line, 'r'))
        showSwitchRunningConfig(box, store, device);
    // Unlike the running configuration, the VLAN list is printed even when the telnet steps keep
    // the line from swto.
    if (asksForShow(line, 'v'))
        shvln(box, store);

    if (toSwto) {
        CommandReply reply;
        if (line.empty()) {
            // An Enter on the empty line after "press Enter to get started".
            reply.text = console.session().selection().currentHostname + "#";
        } else {
            CommandContext context(console.session(), device);
            reply = swtoReply(context, line);
        }
        console.writeReply(line, reply.text);
        if (reply.followUp == FollowUp::PressLines)
            console.addPressLines();
    }

    // Tells commandDone whether this line opened a telnet session.
    console.commandDone(telnet == TelnetStep::Opened);
}

}  // namespace pw
