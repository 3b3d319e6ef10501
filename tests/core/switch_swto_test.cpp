// What only the switch's interpreter does: its recognition order, the VLAN
// database, the switch ports and the management address, and the ping target
// read after the prompt. The commands it shares with the router are tested at
// both prompts in console_mode_commands_test.cpp.

#include <gtest/gtest.h>

#include <string>

#include "app/consoles.hpp"
#include "console/console_state.hpp"
#include "rule_table_check.hpp"
#include "switch/swto.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

TEST(SwtoRulesTest, RowsFollowTheRecognitionOrderAndCatchTheirExamples) {
    const auto rules = swtoRules();
    // The 29 rows of the recognition order, the exit row split by its follow-up.
    ASSERT_EQ(rules.size(), 30u);
    test::expectEachRowCatchesItsExampleFirst(rules);
    EXPECT_EQ(rules.back().name, "not recognised");
}

TEST(SwtoRulesTest, OrderQuirksThatDecideTheRow) {
    struct Case {
        const char* line;
        std::string_view row;
    } cases[] = {
        {"switch(config)#interface vlan 1", "interface vlan"},
        // Only global configuration sets the management VLAN.
        {"switch(config-if)#interface vlan 2", "next interface"},
        // " a": an access row that names no VLAN; " m" is all the trunk row asks.
        {"switch(config-if)#switchport mode access", "switchport access vlan"},
        {"switch(config-if)#switchport mode dynamic", "switchport mode trunk"},
        {"switch(vlan)#exit", "exit"},
        {"switch(config)#ip default-gateway 10.1.1.1", "ip default-gateway"},
        {"switch(config-if)#ip default-gateway 10.1.1.1", "not recognised"},
    };
    for (const auto& c : cases) EXPECT_EQ(swtoRuleFor(c.line), c.row) << c.line;
}

class SwtoTest : public ::testing::Test {
  protected:
    SwtoTest() { selection.currentHostname = "switch"; }

    std::string run(const std::string& line) {
        CommandContext context(fixture.shell->consoles(), device);
        return swto(context, line);
    }
    std::string stored(const std::string& key, const std::string& section = "") {
        return fixture.store().read(section.empty() ? device : section, key, "<absent>");
    }
    std::string vlan(const std::string& key) { return stored(key, "vlan"); }
    void store(const std::string& section, const std::string& key, const std::string& value) {
        fixture.store().write(section, key, value);
    }

    test::ShellFixture fixture;
    std::string device = "SWA";
    ConsoleSelection& selection = fixture.shell->consoles().selection();
    InterpreterState& interpreterState = fixture.shell->consoles().interpreterState();
};

TEST_F(SwtoTest, RepliesOfTheModes) {
    struct Case {
        const char* line;
        const char* reply;
    } cases[] = {
        {"switch#vlan database", "switch(vlan)#"},
        {"switch(config)#interface f0/3", "switch(config-if)#"},
        {"switch(config)#int f0/3", "switch(config-if)#"},
        {"switch(config)#interface vlan 2", "switch(config-if)#"},
        {"switch(config-if)#int f0/5", "switch(config-if)#"},
        // The VLAN database is left for privileged mode; the other exits are the router's too.
        {"switch(vlan)#exit", "switch#"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.reply) << c.line;
}

TEST_F(SwtoTest, AGInTheHostnameDoesNotConfuseTheInterfaceRow) {
    run("switch(config)#hostname S1");
    EXPECT_EQ(run("S1(config)#hostname big"), "big(config)#");
    EXPECT_EQ(run("big(config)#interface f0/1"), "big(config-if)#");
    EXPECT_EQ(interpreterState.currentPort, "f1");
}

TEST_F(SwtoTest, AccessPortsMoveBetweenVlans) {
    run("switch(config)#interface f0/3");
    EXPECT_EQ(interpreterState.currentPort, "f3");
    run("switch(config-if)#switchport access vlan 2");
    EXPECT_EQ(stored("SWAf3"), "2");
    EXPECT_EQ(vlan("2"), "SWAf3|");
    run("switch(config-if)#switchport access vlan 3");
    EXPECT_EQ(stored("SWAf3"), "3");
    EXPECT_EQ(vlan("2"), "");
    EXPECT_EQ(vlan("3"), "SWAf3|");
    // The same port twice in one VLAN (not in the database) is listed once.
    run("switch(config-if)#switchport access vlan 3");
    EXPECT_EQ(vlan("3"), "SWAf3|");
    run("switch(config-if)#int f0/5");
    run("switch(config-if)#switchport access vlan 3");
    EXPECT_EQ(vlan("3"), "SWAf3|SWAf5|");
    run("switch(config-if)#no switchport access vlan");
    EXPECT_EQ(vlan("3"), "SWAf3|");
    EXPECT_EQ(stored("SWAf5"), "<absent>");
    // Without a VLAN name nothing happens.
    run("switch(config-if)#int f0/3");
    run("switch(config-if)#switchport access vlan");
    EXPECT_EQ(stored("SWAf3"), "3");
}

TEST_F(SwtoTest, PortsOfOtherSwitchesKeepTheirVlans) {
    store("SWB", "SWBf3", "2");
    store("vlan", "2", "SWBf3|");
    run("switch(config)#interface f0/3");
    run("switch(config-if)#switchport access vlan 2");
    EXPECT_EQ(vlan("2"), "SWBf3|SWAf3|");
    run("switch(config-if)#switchport access vlan 4");
    EXPECT_EQ(vlan("2"), "SWBf3|");
    EXPECT_EQ(stored("SWBf3", "SWB"), "2");
}

TEST_F(SwtoTest, TrunkDropsTheAccessKeyAndKeepsTheMemberList) {
    run("switch(config)#interface f0/8");
    run("switch(config-if)#switchport access vlan 10");
    run("switch(config-if)#switchport mode trunk");
    EXPECT_EQ(stored("SWAf8 trunk"), "yes");
    EXPECT_EQ(stored("SWAf8"), "<absent>");
    EXPECT_EQ(vlan("10"), "SWAf8|");
    run("switch(config-if)#no switchport mode trunk");
    EXPECT_EQ(stored("SWAf8 trunk"), "<absent>");
    // Back to an access port: the old member list lets it go.
    run("switch(config-if)#switchport access vlan 20");
    EXPECT_EQ(vlan("10"), "");
    EXPECT_EQ(vlan("20"), "SWAf8|");
}

TEST_F(SwtoTest, VlanDatabaseKeepsEachNameOnceInTheOrderLastGiven) {
    EXPECT_EQ(run("switch(vlan)#vlan 10"), "switch(vlan)#");
    run("switch(vlan)#vlan 20");
    run("switch(vlan)#vlan 10");
    EXPECT_EQ(vlan("vlan"), "20|10|");
    EXPECT_EQ(run("switch(vlan)#no vlan 20"), "switch(vlan)#");
    EXPECT_EQ(vlan("vlan"), "10|");
    // A name that would break the list apart is not taken.
    EXPECT_EQ(run("switch(vlan)#vlan 3|4"), "switch(vlan)#vlan 3|4");
    EXPECT_EQ(vlan("vlan"), "10|");
    EXPECT_EQ(run("switch(vlan)#no vlan"), "switch(vlan)#");
    EXPECT_EQ(vlan("vlan"), "10|");
}

TEST_F(SwtoTest, DeletingAVlanTakesItsPortsOutOfItOnEverySwitch) {
    run("switch(vlan)#vlan 10");
    run("switch(vlan)#vlan 20");
    store("SWA", "SWAf1", "10");
    store("SWA", "SWAf2", "20");
    store("SWC", "SWCf8", "10");
    store("SWC", "SWCf8 trunk", "yes");
    store("vlan", "10", "SWAf1|SWCf8|");
    run("switch(vlan)#no vlan 10");
    EXPECT_EQ(vlan("vlan"), "20|");
    EXPECT_EQ(vlan("10"), "");
    EXPECT_EQ(stored("SWAf1"), "<absent>");
    EXPECT_EQ(stored("SWAf2"), "20");
    EXPECT_EQ(stored("SWCf8", "SWC"), "<absent>");
    EXPECT_EQ(stored("SWCf8 trunk", "SWC"), "yes");
}

TEST_F(SwtoTest, ManagementInterfaceGatewayAndShutdownFlags) {
    run("switch(config)#interface vlan 2");
    EXPECT_EQ(stored("sw-vlan"), "2");
    run("switch(config-if)#ip address 10.1.1.2 255.255.255.0");
    EXPECT_EQ(stored("SWA ip"), "10.1.1.2 255.255.255.0");
    run("switch(config-if)#exit");
    run("switch(config)#interface vlan 1");
    EXPECT_EQ(stored("sw-vlan"), "");
    run("switch(config-if)#exit");
    run("switch(config)#ip default-gateway 10.1.1.254");
    EXPECT_EQ(stored("SWA gw"), "10.1.1.254");
    run("switch(config)#interface f0/4");
    run("switch(config-if)#shutdown");
    EXPECT_EQ(stored("f4 wk"), "no");
    run("switch(config-if)#no shutdown");
    EXPECT_EQ(stored("f4 wk"), "yes");
}

TEST_F(SwtoTest, RecoveryRegisterIsTheRoutersOnly) {
    // A switch section holding the router's register still checks its passwords.
    store("SWA", "password:", "cisco");
    store("SWA", "confreg", "0x9226");
    EXPECT_EQ(run("password:"), "switch>");
    EXPECT_EQ(run("password:cisco"), "switch#");
}

TEST_F(SwtoTest, PingTargetStartsAfterThePrompt) {
    EXPECT_EQ(run("switch#ping 10.1.1.1"), "switch#");
    EXPECT_EQ(interpreterState.pingTarget, "10.1.1.1");
    run("my sw#ping 10.2.2.2");
    EXPECT_EQ(interpreterState.pingTarget, "10.2.2.2");
    run("switch#ping");
    EXPECT_EQ(interpreterState.pingTarget, "switch#ping");
}

}  // namespace
}  // namespace pw
