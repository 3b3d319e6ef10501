/*
 * Checks ping from a switch console. Host PCA and router ROA are cabled to SWA by writing the
 * store directly, while the switch itself is configured by typing lines that runSwitchDispatcher
 * executes. reached() types a ping and reads the last report from the console text. The tests show
 * that reachability depends on the port's VLAN, on an "interface vlan" for that VLAN, and on a
 * default gateway for other subnets.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/consoles.hpp"
#include "switch/switch_console.hpp"
#include "switch/switch_dispatcher.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

// SWA: host A on f3 (10.1.1.10/24), router A's f0 on f1 (10.1.1.1/24, up),
// router A's f1 20.1.1.1/24 up. The switch is configured through its own
// commands, so the walk reads what the interpreter wrote.
class SwitchPingTest : public ::testing::Test {
  protected:
    // Each cable is written from both ends, with the mark "f" on one far value, just as the lab
    // helper writes cables.
    SwitchPingTest() {
        write("PCA", "PCA to", "SWAf3");
        write("SWA", "SWAf3 to", "PCAf");
        write("PCA", "PCA ip", "10.1.1.10 255.255.255.0");
        write("ROA", "ROAf0 to", "SWAf1");
        write("SWA", "SWAf1 to", "ROAf0f");
        write("ROA", "ROAf0 ip", "10.1.1.1 255.255.255.0");
        write("ROA", "f0-shutdown", "up");
        write("ROA", "ROAf1 ip", "20.1.1.1 255.255.255.0");
        write("ROA", "f1-shutdown", "up");
        fixture.shell->doubleClickDevice("SWA");
        // Setting the prompt puts the console in config mode, because the dispatcher reads the
        // mode from the text already on screen.
        console().textBox().setText("switch(config)#");
        line("interface vlan 1");
        line("ip address 10.1.1.2 255.255.255.0");
        line("exit");
    }

    void write(const char* section, const char* key, const char* value) {
        fixture.store().write(section, key, value);
    }
    SwitchConsole& console() { return fixture.shell->consoles().switchConsole(); }

    // The line typed after the prompt on screen, then the dispatcher's step.
    void line(const std::string& command) {
        console().textBox().write(command + "\n");
        runSwitchDispatcher(console());
    }
    // Whether the last ping reported success.
    bool reached(const std::string& target) {
        line("ping " + target);
        const std::string text = console().textBox().text();
        // rfind picks the report of this ping, so earlier pings in the transcript cannot count.
        // Success means five "!" after that report.
        const auto report = text.rfind("Sending 5, 100-byte ICMP Echos to " + target);
        EXPECT_NE(report, std::string::npos) << text;
        return text.find(" ! ! ! ! !", report) != std::string::npos;
    }
    void toPrivileged() { console().textBox().setText("switch#"); }

    test::ShellFixture fixture;
};

// Moving f0/3 into VLAN 2 cuts off the host. Creating "interface vlan 2" makes it reachable again.
TEST_F(SwitchPingTest, HostInTheManagementVlanOnly) {
    toPrivileged();
    EXPECT_TRUE(reached("10.1.1.10"));
    console().textBox().setText("switch(config)#");
    line("interface f0/3");
    line("switchport access vlan 2");
    line("exit");
    toPrivileged();
    EXPECT_FALSE(reached("10.1.1.10"));
    console().textBox().setText("switch(config)#");
    line("interface vlan 2");
    line("exit");
    toPrivileged();
    EXPECT_TRUE(reached("10.1.1.10"));
}

TEST_F(SwitchPingTest, RouterOnTheSwitchAndBeyondTheGateway) {
    toPrivileged();
    EXPECT_TRUE(reached("10.1.1.1"));
    // Another subnet needs a gateway.
    EXPECT_FALSE(reached("20.1.1.1"));
    console().textBox().setText("switch(config)#");
    line("ip default-gateway 10.1.1.1");
    toPrivileged();
    EXPECT_TRUE(reached("20.1.1.1"));
    EXPECT_FALSE(reached("30.1.1.1"));
}

// A failed ping prints five dots and a 0 percent rate, then a blank line, and the prompt follows
// directly after.
TEST_F(SwitchPingTest, ReportStandsBetweenTheLineAndThePrompt) {
    toPrivileged();
    line("ping 10.1.1.99");
    EXPECT_EQ(console().textBox().text(),
              "switch#ping 10.1.1.99\n"
              "Type escape sequence to abort.\n"
              "Sending 5, 100-byte ICMP Echos to 10.1.1.99, timeout is 2 seconds:\n"
              " . . . . .\n"
              "Success rate is 0 percent (0/5)\n"
              "\n"
              "switch#");
}

}  // namespace
}  // namespace pw
