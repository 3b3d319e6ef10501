/*
 * Feeds a console line to the telnet routine: a "#telnet " line is tried first, so a line holding
 * both markers counts as telnet, and a "vty password: " answer second. The session's telnetTarget
 * carries the device from one step to the next.
 */
#include "console/telnet_steps.hpp"

#include "console/console_session.hpp"
#include "console/console_window.hpp"
#include "console/telnet.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

TelnetStep telnetLine(ConsoleWindow& console, const std::string& line) {
    ConsoleSession& session = console.session();
    std::string& target = session.interpreterState().telnetTarget;
    const std::string reply = telnet(session, line);
    // Every reply is kept first; for a bare id such as ROB the prompt below reads "ROB vty
    // password: ", which the answer line then holds, and ROB's password is checked. A "yesROB"
    // reply narrows the target to ROB.
    target = reply;
    if (opened(reply)) {
        target = openedDevice(reply);
        return TelnetStep::Opened;
    }
    if (reply == telnet_reply::kNoVtyLogin) {
        console.textBox().addLine("telnet is denied!");
        return TelnetStep::Refused;
    }
    if (reply == telnet_reply::kNotReachable) {
        console.textBox().addLine("connect error!");
        return TelnetStep::Refused;
    }
    console.textBox().write(reply + " vty password: ");
    return TelnetStep::PasswordPrompt;
}

TelnetStep passwordAnswer(ConsoleWindow& console, const std::string& line) {
    ConsoleSession& session = console.session();
    if (!vtyPasswordAccepted(session, typedVtyPassword(line))) {
        console.textBox().addLine("password error!");
        return TelnetStep::Refused;
    }
    // A target that names no device (a password line typed by hand with no
    // telnet before it) opens nothing: the console must not be left without a prompt.
    if (!opened(telnet(session, session.interpreterState().telnetTarget))) {
        console.textBox().addLine("connect error!");
        return TelnetStep::Refused;
    }
    return TelnetStep::Opened;
}

}  // namespace

TelnetStep telnetSteps(ConsoleWindow& console, const std::string& line) {
    if (text::contains(line, "#telnet "))
        return telnetLine(console, line);
    if (text::contains(line, "vty password: "))
        return passwordAnswer(console, line);
    return TelnetStep::None;
}

}  // namespace pw
