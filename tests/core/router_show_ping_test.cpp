/*
 * Checks the router console end to end: a line is typed into ROA's console, the execution timer
 * fires, and the reply is written back before the prompt. The fixture cables ROA s0 to ROB s1 with
 * addresses, shutdown states and a static route, so ping output, access-list denial, lines in
 * configuration mode and show listings can be checked against the console text. A last test sends
 * a ping report to an active switch console.
 */
#include <gtest/gtest.h>

#include "console/key_strokes.hpp"
#include "console/ping_report.hpp"
#include "router/router_console.hpp"
#include "switch/switch_console.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

// ROA s0 10.1.1.1/24 on a serial cable to ROB s1 10.1.1.2/24; ROB f0
// 192.168.3.1/24 is up; ROA has a static route to ROB's f0 network.
class RouterConsoleTest : public ::testing::Test {
  protected:
    // ROA's cable value carries the trailing "f" mark and ROB's holds the bare name; both ports
    // are stored up, and the console starts at the privileged prompt.
    RouterConsoleTest() {
        write("ROA", "ROAs0 to", "ROBs1f");
        write("ROB", "ROBs1 to", "ROAs0");
        write("ROA", "ROAs0 ip", "10.1.1.1 255.255.255.0");
        write("ROA", "s0-shutdown", "up");
        write("ROB", "ROBs1 ip", "10.1.1.2 255.255.255.0");
        write("ROB", "s1-shutdown", "up");
        write("ROB", "ROBf0 ip", "192.168.3.1 255.255.255.0");
        write("ROB", "f0-shutdown", "up");
        write("ROA", "ip route", "192.168.3.0 255.255.255.0 10.1.1.2|");
        fixture.shell->doubleClickDevice("ROA");
        router().textBox().setText("router#");
    }

    void write(const char* section, const char* key, const char* value) {
        fixture.store().write(section, key, value);
    }
    Consoles& consoles() { return fixture.shell->consoles(); }
    RouterConsole& router() { return consoles().router(); }

    // Types the text and Enter into the router console and lets the execution timer fire.
    void line(const std::string& text) { test::typeLine(router(), fixture.clock, text, 20); }

    test::ShellFixture fixture;
};

TEST_F(RouterConsoleTest, ReachableTargetReportsSuccessBeforeThePrompt) {
    // All five echoes reach ROB's f0 address through the static route, and the typed address is
    // kept as the interpreter's ping target.
    line("ping 192.168.3.1");
    EXPECT_EQ(router().textBox().text(),
              "router#ping 192.168.3.1\n"
              "Type escape sequence to abort.\n"
              "Sending 5, 100-byte ICMP Echos to 192.168.3.1, timeout is 2 seconds:\n"
              " ! ! ! ! !\n"
              "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms\n"
              "\n"
              "router#");
    EXPECT_EQ(consoles().interpreterState().pingTarget, "192.168.3.1");
}

TEST_F(RouterConsoleTest, DenyOnTheDestinationsInboundPortFailsAndTracesTheCaption) {
    write("ROB", "ROBs1 in", "10@deny 10.1.1.1|permit any|");
    line("ping 192.168.3.1");
    EXPECT_EQ(router().textBox().text(),
              "router#ping 192.168.3.1\n"
              "Type escape sequence to abort.\n"
              "Sending 5, 100-byte ICMP Echos to 192.168.3.1, timeout is 2 seconds:\n"
              " . . . . .\n"
              "Success rate is 0 percent (0/5)\n"
              "\n"
              "router#");
    EXPECT_EQ(fixture.shell->caption().rfind("源ip:10.1.1.1  源控制ip:10.1.1.1 swild:0.0.0.0", 0),
              0u)
        << fixture.shell->caption();
}

TEST_F(RouterConsoleTest, PingWithoutAddressTakesTheWholeLine) {
    // With no address after "ping", the whole line "router#ping" becomes the target and the ping
    // fails.
    line("ping");
    EXPECT_EQ(router().textBox().line(2),
              "Sending 5, 100-byte ICMP Echos to router#ping, timeout is 2 seconds:");
    EXPECT_EQ(router().textBox().line(4), "Success rate is 0 percent (0/5)");
    EXPECT_EQ(router().textBox().lastLine(), "router#");
}

TEST_F(RouterConsoleTest, InConfigurationModeThePingRowIsNotReached) {
    router().textBox().setText("router(config)#");
    // In configuration mode the line gets only "?" and a fresh prompt.
    line("ping 192.168.3.1");
    EXPECT_EQ(router().textBox().text(), "router(config)#ping 192.168.3.1\n?\nrouter(config)#");
}

TEST_F(RouterConsoleTest, ShowListingsComeBeforeThePromptAndRunInConfigurationModes) {
    line("show interfaces s0/0");
    EXPECT_EQ(router().textBox().lineCount(), 27);  // the line, 25 listing lines, the prompt
    EXPECT_EQ(router().textBox().line(1), "Serial0/0 is administratively up   line protocol is up");
    EXPECT_EQ(router().textBox().lastLine(), "router#");

    // In configuration modes a listing still runs and "?" follows it; with nothing bound the
    // access-list listing is empty, so only "?" remains.
    router().textBox().setText("router(config)#");
    line("show access-lists");  // nothing bound: no lines, then the unrecognised line's "?"
    EXPECT_EQ(router().textBox().text(), "router(config)#show access-lists\n?\nrouter(config)#");

    router().textBox().setText("router(config)#");
    line("sh cdp neighbors");
    EXPECT_EQ(router().textBox().line(1),
              "Device-ID  Local-Interface  Holdtme  Capability  Platform  remote-if");
    // The first 27 characters are two blanks, the six-letter default name, 15 blanks and the
    // four-character port.
    EXPECT_EQ(router().textBox().line(2).substr(0, 27), "  router" + std::string(15, ' ') + "s0/0");
    EXPECT_EQ(router().textBox().line(3), "?");
}

// With the switch console active, the report goes into the switch's text box and ends in a blank
// line with no prompt, while the router console keeps only its prompt.
TEST(PingReportTest, SwitchConsoleActiveGetsTheReport) {
    test::ShellFixture fixture;
    Consoles& consoles = fixture.shell->consoles();
    fixture.store().write("SWA", "SWA ip", "10.1.1.9 255.255.255.0");
    fixture.shell->doubleClickDevice("SWA");
    consoles.switchConsole().textBox().setText("switch#ping 10.1.1.9\n");
    consoles.router().textBox().setText("router#");
    consoles.interpreterState().pingTarget = "10.1.1.9";
    yesno(consoles, consolePing(consoles));  // the switch pings its own address
    EXPECT_EQ(consoles.switchConsole().textBox().text(),
              "switch#ping 10.1.1.9\n"
              "Type escape sequence to abort.\n"
              "Sending 5, 100-byte ICMP Echos to 10.1.1.9, timeout is 2 seconds:\n"
              " ! ! ! ! !\n"
              "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms\n"
              "\n");
    EXPECT_EQ(consoles.router().textBox().text(), "router#");
}

}  // namespace
}  // namespace pw
