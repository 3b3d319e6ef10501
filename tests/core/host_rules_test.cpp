/*
 * Covers the host console in three layers. First, the order of hostRows, where the first matching
 * row decides what a line does. Second, the parsers in host_commands that cut the address, gateway
 * and ping destination out of a typed line and build the ping report. Third, a fixture that opens
 * PCA cabled to ROA f0, types whole lines, and checks the box text, the Transcripts, the selection
 * and the telnetTarget that the interpreter state keeps between lines.
 */
#include <gtest/gtest.h>

#include "app/consoles.hpp"
#include "console/key_strokes.hpp"
#include "host/host_commands.hpp"
#include "host/host_console.hpp"
#include "host/host_rules.hpp"
#include "rule_table_check.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

TEST(HostRulesTest, EachExampleIsCaughtByItsOwnRowFirst) {
    // The shared helper runs each row's own example through the table and expects no earlier row
    // to take it.
    test::expectEachRowCatchesItsExampleFirst(hostRows());
}

TEST(HostRulesTest, RowOrderEdgeCases) {
    struct Case {
        const char* line;
        const char* row;
    } cases[] = {
        // down is tested before netmask: the address goes
        {"[root@PCA root]# ifconfig eth0 10.1.1.2 netmask 255.255.0.0 down", "address down"},
        // the shows compare the whole line
        {"[root@PCA root]# route ", "anything else"},
        {"[root@PCB root]# route", "anything else"},
        {"[root@PCA root]# ifconfig eth0", "anything else"},
        // only "# ping" is tested, whatever the prompt
        {"PCA login: # ping 10.1.1.1", "ping"},
        {"PCA login: init 0", "shutdown"},
        {"[root@PCA root]# login", "logout, login"},
        {"PCB login: root", "anything else"},
        {"password: Pearl", "anything else"},
        {"[root@PCA root]# route add 0.0.0.0 gw 10.1.1.1", "set gateway"},
        {"[root@PCA root]# route del default gw 1.2.3.4", "delete gateway"},
        {"[root@PCA root]# telnet 10.1.1.1 ?", "telnet"},
        {"password: ?", "login help"},
        {"", "anything else"},
    };
    const auto rows = hostRows();
    for (const auto& c : cases) {
        // Every line is matched as typed on PCA, so the device stays the same in each case even
        // where the prompt names PCB.
        const HostLine line{c.line, "PCA"};
        EXPECT_EQ(rows[firstMatch(rows, line)].name, c.row) << c.line;
    }
}

TEST(HostParsingTest, SettingsAndPingDestination) {
    using namespace host_commands;
    struct Case {
        const char* line;
        const char* address;
        const char* gateway;
        const char* destination;
    } cases[] = {
        {"[root@PCA root]# ifconfig eth0 10.1.1.2 netmask 255.255.0.0", "10.1.1.2 255.255.0.0", "",
         ""},
        // nothing is validated: whatever stands in its place is stored
        {"[root@PCA root]# ifconfig eth0 abc netmask xyz", "abc xyz", "", ""},
        {"[root@PCA root]# ifconfig eth0 10.1.1.2  netmask  255.0.0.0", "10.1.1.2  255.0.0.0", "",
         ""},
        {"[root@PCA root]# route add default gw 10.1.1.1", "", "10.1.1.1", ""},
        {"[root@PCA root]# route add 0.0.0.0 gw 10.1.1.1 x", "", "10.1.1.1 x", ""},
        {"[root@PCA root]# route add default gw", "", "", ""},
        {"[root@PCA root]# ping 10.1.1.1", "", "", "10.1.1.1"},
        {"[root@PCA root]# ping", "", "", ""},
        // the destination follows the "g" of "ping", not the "g" of "login"
        {"PCA login: # ping 10.1.1.1", "", "", "10.1.1.1"},
    };
    for (const auto& c : cases) {
        // An empty expected address or gateway skips that parser, since those lines carry none.
        // The destination is checked in every case, empty included.
        if (*c.address) {
            EXPECT_EQ(addressOf(c.line), c.address) << c.line;
        }
        if (*c.gateway) {
            EXPECT_EQ(gatewayOf(c.line), c.gateway) << c.line;
        }
        EXPECT_EQ(pingDestinationOf(c.line), c.destination) << c.line;
    }
    // The empty gateway, skipped in the table above, is checked here on its own.
    EXPECT_EQ(gatewayOf("[root@PCA root]# route add default gw"), "");
}

TEST(HostParsingTest, PingReportNamesTheOwnAddressOnEveryLine) {
    using host_commands::hostPingReport;
    // A reachable report repeats the host's own address on each of the four reply lines, followed
    // by a blank, the summary and another blank: seven entries in all.
    EXPECT_EQ(
        hostPingReport("10.1.1.2", true),
        (std::vector<std::string>{"64 bytes from 10.1.1.2: icmp_seq=1 ttl=128 time=0.207 ms",
                                  "64 bytes from 10.1.1.2: icmp_seq=1 ttl=128 time=0.100 ms",
                                  "64 bytes from 10.1.1.2: icmp_seq=1 ttl=128 time=0.96 ms",
                                  "64 bytes from 10.1.1.2: icmp_seq=1 ttl=128 time=0.96 ms", "",
                                  "4packets transmitted, 4 received, 0% loss, time 2000ms", ""}));
    const std::string from = "From 10.1.1.2 icmp_seq=1 Destination Host Unreachable";
    EXPECT_EQ(
        hostPingReport("10.1.1.2 255.0.0.0", false),
        (std::vector<std::string>{from, from, from, from, "",
                                  "4packets transmitted, 0 received, 100% loss, time 2000ms", ""}));
}

// Host PCA logged in at the root prompt; PCA and ROA f0 share 10.1.1.0/24 on a cable.
class HostConsoleTest : public ::testing::Test {
  protected:
    HostConsoleTest() {
        fixture.gestures().add(DeviceKind::Host);
        fixture.gestures().add(DeviceKind::Router);
        // Written the same way cable() writes a Link: the first end's value carries a trailing f,
        // so PCA's side reads ROAf0f and ROA's side reads PCA.
        write("PCA", "PCA to", "ROAf0f");
        write("ROA", "ROAf0 to", "PCA");
        write("PCA", "PCA ip", "10.1.1.2 255.255.255.0");
        write("ROA", "ROAf0 ip", "10.1.1.1 255.255.255.0");
        write("ROA", "f0-shutdown", "up");
        fixture.shell->doubleClickDevice("PCA");
        // Replacing the opening text with a bare root prompt makes each test start logged in.
        host().textBox().setText("[root@PCA root]# ");
    }

    void write(const char* section, const char* key, const char* value) {
        fixture.store().write(section, key, value);
    }
    Consoles& consoles() { return fixture.shell->consoles(); }
    HostConsole& host() { return consoles().host(); }

    void line(const std::string& text) { test::typeLine(host(), fixture.clock, text, 10); }

    test::ShellFixture fixture;
};

TEST_F(HostConsoleTest, PingRestartsTheRoutingTimersInterval) {
    // The status text is the visible sign of a tick. Reading it before the ping and comparing it
    // later shows whether a tick has run.
    fixture.clock.advanceBy(1500);
    const std::string before = fixture.shell->statusText();
    line("ping 10.1.1.1");
    EXPECT_TRUE(fixture.shell->routingTimer().running());
    EXPECT_NE(host().textBox().text().find("64 bytes from 10.1.1.2"), std::string::npos);
    // The tick that was due 500 ms later now comes 2000 ms after the ping.
    fixture.clock.advanceBy(1980);
    EXPECT_EQ(fixture.shell->statusText(), before);
    fixture.clock.advanceBy(20);
    EXPECT_NE(fixture.shell->statusText(), before);
}

TEST_F(HostConsoleTest, EmptyDestinationIsUnreachableEvenWithoutAnAddress) {
    // With no address, the report prints an empty address, so From is followed by two blanks.
    write("PCA", "PCA ip", "");
    line("ping");
    EXPECT_EQ(host().textBox().text(),
              "[root@PCA root]# ping\n"
              "From  icmp_seq=1 Destination Host Unreachable\n"
              "From  icmp_seq=1 Destination Host Unreachable\n"
              "From  icmp_seq=1 Destination Host Unreachable\n"
              "From  icmp_seq=1 Destination Host Unreachable\n"
              "\n"
              "4packets transmitted, 0 received, 100% loss, time 2000ms\n"
              "\n"
              "[root@PCA root]# ");
}

TEST_F(HostConsoleTest, TelnetReplies) {
    struct Case {
        const char* line;
        const char* reply;   // telnetTarget afterwards
        const char* output;  // what follows the typed line
    } cases[] = {
        {"telnet 10.1.1.9", "no", "connect error!\n[root@PCA root]# "},
        {"telnet 0.1.2.3", "no", "connect error!\n[root@PCA root]# "},
        {"telnet foo", "no", "connect error!\n[root@PCA root]# "},
        {"telnet rz", "no", "connect error!\n[root@PCA root]# "},
        {"telnet ", "no", "connect error!\n[root@PCA root]# "},
        // ROA allows no vty login yet
        {"telnet 10.1.1.1", "nolog", "telnet is denied!\n[root@PCA root]# "},
    };
    // Resetting the box each round lets the expected text be just the prompt, the typed line and
    // the output.
    for (const auto& c : cases) {
        host().textBox().setText("[root@PCA root]# ");
        line(c.line);
        // Unreachable addresses and the names foo and rz leave no in telnetTarget. A reachable
        // router that allows no vty login leaves nolog.
        EXPECT_EQ(consoles().interpreterState().telnetTarget, c.reply) << c.line;
        EXPECT_EQ(host().textBox().text(),
                  std::string("[root@PCA root]# ") + c.line + "\n" + c.output)
            << c.line;
    }
}

TEST_F(HostConsoleTest, TelnetByNameOpensThatConsoleWithoutChecks) {
    // A lower-case device name skips the address and password checks and switches the router
    // console to ROB.
    line("telnet rob");
    EXPECT_EQ(consoles().interpreterState().telnetTarget, "rob");
    EXPECT_EQ(consoles().selection().currentRouter, "ROB");
    EXPECT_TRUE(consoles().selection().routerConsoleActive);
    // The host's prompt follows the line in the host's own Transcript.
    EXPECT_EQ(consoles().transcripts()["PCA"], "[root@PCA root]# telnet rob\n[root@PCA root]# ");
}

TEST_F(HostConsoleTest, TelnetToAHostNamedInLowerCaseAddsNoPromptOfTheSource) {
    line("telnet pcb");
    // The host console now shows PCB's login text, and PCB's Transcript matches it.
    EXPECT_EQ(consoles().selection().currentHost, "PCB");
    EXPECT_EQ(host().textBox().text(),
              "Red Hat Linux release 7.3 (Valhalla)\nKernel 2.4.18-3 on an i686\n\nPCB login: ");
    EXPECT_EQ(consoles().transcripts()["PCB"], host().textBox().text());
    // PCA keeps its text from before the telnet line: the banner of its first opening.
    EXPECT_EQ(consoles().transcripts()["PCA"], hostLoginBanner("PCA"));
}

TEST_F(HostConsoleTest, VtyPasswordAnswers) {
    // With login and a vty password stored, the reachable router asks for the password instead of
    // answering nolog.
    write("ROA", "vty-login", "login");
    write("ROA", "vty-passwd", "cisco");
    line("telnet 10.1.1.1");
    EXPECT_EQ(consoles().interpreterState().telnetTarget, "ROA");
    EXPECT_EQ(host().textBox().lastLine(), "ROA vty password: ");
    // The password is compared case for case: Cisco fails and the root prompt returns, and a
    // second attempt with cisco opens ROA's console.
    line("Cisco");
    EXPECT_EQ(host().textBox().text(),
              "[root@PCA root]# telnet 10.1.1.1\nROA vty password: Cisco\npassword error!\n"
              "[root@PCA root]# ");
    line("telnet 10.1.1.1");
    line("cisco");
    EXPECT_EQ(consoles().selection().currentRouter, "ROA");
    EXPECT_TRUE(consoles().selection().routerConsoleActive);
    EXPECT_EQ(host().textBox().lastLine(), "[root@PCA root]# ");
}

TEST_F(HostConsoleTest, PasswordLineWithNoTelnetBeforeItOpensNothing) {
    // telnetTarget is "1" at start: no device, no password.
    host().textBox().setText("x vty password: ");
    // An empty answer to a password prompt with no telnet before it gives connect error and a
    // fresh root prompt.
    line("");
    EXPECT_EQ(host().textBox().text(), "x vty password: \nconnect error!\n[root@PCA root]# ");
}

TEST_F(HostConsoleTest, ShutdownClosesWithoutSavingTheLine) {
    // The Transcript after an ordinary line is the reference. The shutdown must leave it
    // untouched, and reopening PCA must show exactly that text.
    line("ifconfig");
    const std::string saved = consoles().transcripts()["PCA"];
    line("shutdown -h now");
    EXPECT_EQ(consoles().transcripts()["PCA"], saved);
    fixture.shell->doubleClickDevice("PCA");
    EXPECT_EQ(host().textBox().text(), saved);
}

}  // namespace
}  // namespace pw
