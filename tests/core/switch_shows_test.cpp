/*
 * Checks the switch listings. The running configuration is a fixed 54-line template whose labelled
 * lines are filled with store values from one switch's section and its own ports. The VLAN list is
 * built from the shared "vlan" section, and shvln appends it to a console. asksForShow decides
 * from a console line whether a show command for a given kind was typed at a privileged prompt.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/secret_hash.hpp"
#include "platform/memory_text_box.hpp"
#include "switch/switch_dispatcher.hpp"
#include "switch/switch_shows.hpp"
#include "templates/switch_running_config_template.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

class SwitchShowsTest : public ::testing::Test {
  protected:
    void store(const std::string& section, const std::string& key, const std::string& value) {
        fixture.store().write(section, key, value);
    }
    std::vector<std::string> running() { return switchRunningConfigLines(fixture.store(), "SWA"); }

    test::ShellFixture fixture;
};

TEST_F(SwitchShowsTest, EmptySwitchShowsTheLabelsAlone) {
    const auto lines = running();
    // With an empty store, each labelled line keeps its label and blank padding. The secret line
    // shows a fixed value without the "5" marker, and the login lines are empty.
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines[9], "hostname   ");
    EXPECT_EQ(lines[11], "enable secret  $1$7Qd#*b");
    EXPECT_EQ(lines[12], "enable password  ");
    EXPECT_EQ(lines[36], "ip address ");
    EXPECT_EQ(lines[40], "ip default gateway ");
    EXPECT_EQ(lines[47], "password ");
    EXPECT_EQ(lines[48], "");
    EXPECT_EQ(lines[50], "password ");
    EXPECT_EQ(lines[51], "");
    // With no port configured, every even line from 20 through 34 is "!".
    for (std::size_t n = 20; n <= 34; n += 2) EXPECT_EQ(lines[n], "!") << n;
    // Every other line is the template's.
    const auto& srun = templates::srun();
    for (std::size_t i : {0u, 2u, 4u, 19u, 33u, 35u, 42u, 46u, 49u, 53u})
        EXPECT_EQ(lines[i], srun[i]) << i;
}

TEST_F(SwitchShowsTest, ConfiguredSwitchFillsItsLines) {
    store("SWA", "hostname:", "S1");
    store("SWA", "password:", "pass");
    store("SWA", "SWA ip", "10.1.1.2 255.255.255.0");
    store("SWA", "SWA gw", "10.1.1.254");
    store("SWA", "console-passwd", "con");
    store("SWA", "console-login", "login");
    store("SWA", "vty-passwd", "tel");
    store("SWA", "vty-login", "login");
    store("SWA", "SWAf3", "2");
    store("SWA", "SWAf5", "7");
    store("SWA", "SWAf5 trunk", "yes");
    store("SWA", "SWAf8 trunk", "no");
    store("SWB", "SWBf1", "9");  // another switch's port is not shown here
    const auto lines = running();
    EXPECT_EQ(lines[9], "hostname   S1");
    EXPECT_EQ(lines[12], "enable password  pass");
    EXPECT_EQ(lines[36], "ip address 10.1.1.2 255.255.255.0");
    EXPECT_EQ(lines[40], "ip default gateway 10.1.1.254");
    EXPECT_EQ(lines[47], "password con");
    EXPECT_EQ(lines[48], "login");
    EXPECT_EQ(lines[50], "password tel");
    EXPECT_EQ(lines[51], "login");
    EXPECT_EQ(lines[20], "!");
    EXPECT_EQ(lines[24], "vlan :2");
    EXPECT_EQ(lines[28], "trunk on");
    EXPECT_EQ(lines[34], "!");
}

// A stored hash is shown after "enable secret 5". A secret stored in clear is hashed for the
// listing, so the line starts with "$1$" and does not contain "class".
TEST_F(SwitchShowsTest, SecretIsNeverShownInClear) {
    const std::string hash = hashSecret("class", "abcdefgh");
    store("SWA", "s-password:", hash);
    EXPECT_EQ(running()[11], "enable secret 5 " + hash);
    // An old lab's secret in clear is hashed for the listing.
    store("SWA", "s-password:", "class");
    const std::string line = running()[11];
    EXPECT_EQ(line.rfind("enable secret 5 $1$", 0), 0u);
    EXPECT_EQ(line.find("class"), std::string::npos);
}

// With no "vlan" key the list is empty. The first line gives the names without the final bar,
// followed by one "name: members" line per VLAN, and a VLAN without members gives "20: ".
TEST_F(SwitchShowsTest, VlanListNamesThenMembers) {
    EXPECT_TRUE(vlanListLines(fixture.store()).empty());
    store("vlan", "vlan", "10|20|");
    store("vlan", "10", "SWAf3|");
    const std::vector<std::string> expected{"VLAN: 10|20", "10: SWAf3|", "20: "};
    EXPECT_EQ(vlanListLines(fixture.store()), expected);

    MemoryTextBox console;
    console.setText("switch#show vlan\n");
    shvln(console, fixture.store());
    EXPECT_EQ(console.text(), "switch#show vlan\nVLAN: 10|20\n10: SWAf3|\n20: \n");
}

// 'r' asks for the running configuration and 'v' for the VLAN list. The prompt before the first
// blank must end in "#", so "switch>" fails. A blank inside the hostname moves the split point, so
// "my sw#sh vlan" fails too.
TEST(SwitchDispatcherTest, ShowSelection) {
    struct Case {
        const char* line;
        char what;
        bool asks;
    } cases[] = {
        {"switch#show running-config", 'r', true},
        {"switch#sh run", 'r', true},
        {"switch(config)#sh run", 'r', true},  // any mode: the interpreter then answers "?"
        {"switch#show vlan", 'v', true},
        {"switch#show vlan", 'r', false},
        {"switch#showvlan", 'v', false},  // no blank
        {"switch>show vlan", 'v', false},
        {"my sw#sh vlan", 'v', false},  // the first blank is in the hostname
    };
    for (const auto& c : cases) EXPECT_EQ(asksForShow(c.line, c.what), c.asks) << c.line;
}

}  // namespace
}  // namespace pw
