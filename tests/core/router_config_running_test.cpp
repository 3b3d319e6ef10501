/*
 * Checks the running-config listing built from a store section. runningConfigLines starts from the
 * mrun template and replaces only certain line indexes with values read from keys such as the
 * hostname, secrets, port addresses, access groups, shutdown states, routing and line passwords.
 * The fixture writes keys under ROA and renders them; shrun appends the same lines to a console
 * after the typed command.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "console/secret_hash.hpp"
#include "platform/memory_text_box.hpp"
#include "router/running_config.hpp"
#include "templates/running_config_template.hpp"
#include "test_support.hpp"
#include "text/slice.hpp"

namespace pw {
namespace {

class RunningConfigTest : public ::testing::Test {
  protected:
    void store(const std::string& key, const std::string& value) {
        fixture.store().write("ROA", key, value);
    }
    std::vector<std::string> render() { return runningConfigLines(fixture.store(), "ROA"); }

    test::ShellFixture fixture;
};

// With only these three keys set, each line outside the listed indexes must equal the template
// line at the same index.
TEST_F(RunningConfigTest, LinesThatAreNotReplacedStayAsTheTemplateHasThem) {
    store("hostname:", "R1");
    store("ip routing", "yes");
    store("f0-shutdown", "up");
    const auto lines = render();
    const auto& mrun = templates::mrun();
    ASSERT_EQ(lines.size(), 66u);
    const std::size_t replaced[] = {9,  11, 12, 15, 22, 23, 26, 29, 30, 33,
                                    36, 37, 40, 43, 44, 47, 56, 57, 61, 62};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::find(std::begin(replaced), std::end(replaced), i) == std::end(replaced)) {
            EXPECT_EQ(lines[i], mrun[i]) << "line " << i;
        }
    }
    EXPECT_EQ(mrun[0], "Building configuration...");
    EXPECT_EQ(mrun[65], "end");
}

// Index 11 keeps the template text when the secret is absent or empty, shows a stored hash after
// "enable secret 5 ", and hashes a clear secret only for display.
TEST_F(RunningConfigTest, TheSecretIsShownHashedAndNeverInClear) {
    EXPECT_EQ(render()[11], "enable secret  $1$7Qd#*b");
    store("s-password:", "");
    EXPECT_EQ(render()[11], "enable secret  $1$7Qd#*b");

    const std::string hash = hashSecret("class", "saltsalt");
    store("s-password:", hash);
    EXPECT_EQ(render()[11], "enable secret 5 " + hash);

    // A secret in clear, as an old lab file holds it.
    store("s-password:", "class");
    const std::string line = render()[11];
    ASSERT_TRUE(text::startsWith(line, "enable secret 5 $1$")) << line;
    EXPECT_FALSE(text::contains(line, "class"));
    // "enable secret 5 " is 16 characters, so mid from 16 yields the hash alone, which must verify
    // against "class".
    EXPECT_TRUE(secretMatches(text::mid(line, 16), "class"));
    EXPECT_EQ(fixture.store().read("ROA", "s-password:"), "class");  // the store is only read
}

TEST_F(RunningConfigTest, PortLinesFromTheAddressSlots) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> keys;
        const char* ipLine;
        const char* secondLine;
    } cases[] = {
        {{}, "! ", "! "},
        {{{"ROAf0 ip", "10.0.0.1 255.0.0.0"}, {"ROAf0b ip", "20.0.0.1 255.0.0.0"}},
         "ip address: 10.0.0.1 255.0.0.0",
         "secondary ip:20.0.0.1 255.0.0.0"},
        // Beside a primary address the .2 tag is not shown.
        {{{"ROAf0 ip", "10.0.0.1 255.0.0.0"}, {"ROAf0 isl2", "3"}},
         "ip address: 10.0.0.1 255.0.0.0",
         "! "},
        {{{"ROAf0 ip", "10.0.0.1 255.0.0.0"},
          {"ROAf0b ip", "2.0.0.1 255.0.0.0"},
          {"ROAf0 isl2", "3"}},
         "ip address: 10.0.0.1 255.0.0.0",
         "secondary ip:2.0.0.1 255.0.0.0"},
        {{{"ROAf0a ip", "10.0.0.1 255.0.0.0"},
          {"ROAf0 isl1", "2"},
          {"ROAf0b ip", "20.0.0.1 255.0.0.0"},
          {"ROAf0 isl2", "3"}},
         "f0/0.1 ip: 10.0.0.1 255.0.0.0 isl 2",
         "f0/0.2 ip: 20.0.0.1 255.0.0.0 isl 3"},
        // A tag alone is long enough to show; a tag alone on .2 follows the "! ".
        {{{"ROAf0 isl1", "2"}, {"ROAf0 isl2", "3"}}, "f0/0.1 ip:  isl 2", "!  isl 3"},
        // Too short to be an address: nothing configured.
        {{{"ROAf0 ip", "1 "}, {"ROAf0a ip", "1.1"}}, "! ", "! "},
    };
    for (const auto& c : cases) {
        // Clears the section so keys from the previous case cannot change this case's lines.
        fixture.store().eraseSection("ROA");
        for (const auto& [key, value] : c.keys) store(key, value);
        const auto lines = render();
        EXPECT_EQ(lines[22], c.ipLine) << c.ipLine;
        EXPECT_EQ(lines[23], c.secondLine) << c.secondLine;
    }
}

// Each port has its own indexes: s1's subinterface addresses at 43 and 44, s0's outbound group at
// 39, f1's inbound group at 31. An empty binding leaves the template line at 45; s1 "up" gives "!"
// at 47, while f1 "down" and f0 with no key both give "shutdown".
TEST_F(RunningConfigTest, EachPortHasItsOwnLinesAndLabels) {
    store("ROAs1a ip", "10.0.0.1 255.0.0.0");
    store("ROAs1b ip", "20.0.0.1 255.0.0.0");
    store("ROAs0 out", "101@deny ip any any|");
    store("ROAf1 in", "5@permit any|");
    store("ROAs1 in", "");  // unbound: the template line stays
    store("s1-shutdown", "up");
    store("f1-shutdown", "down");
    const auto lines = render();
    EXPECT_EQ(lines[43], "s1/0.1 ip: 10.0.0.1 255.0.0.0");
    EXPECT_EQ(lines[44], "s1/0.2 ip: 20.0.0.1 255.0.0.0");
    EXPECT_EQ(lines[39], "access-list 101 out");
    EXPECT_EQ(lines[38], " no ip mroute-cache");
    EXPECT_EQ(lines[31], "access-list 5 in");
    EXPECT_EQ(lines[32], " duplex auto");
    EXPECT_EQ(lines[45], " no ip mroute-cache");
    EXPECT_EQ(lines[47], "!");
    EXPECT_EQ(lines[33], "shutdown");
    EXPECT_EQ(lines[26], "shutdown");
}

// With no "ip routing" key the listing shows "no ip routing". Rip and ospf each get a line but
// igrp gets none, the network list loses only its final '|', and absent console and vty keys leave
// "password " and an empty login line.
TEST_F(RunningConfigTest, RoutingAndLineSettings) {
    store("rip", "yes");
    store("ospf", "yes");
    store("igrp", "yes");  // not shown
    store("network", "10.0.0.0 255.0.0.0|all|");
    store("console-login", "login");
    store("vty-passwd", "v7y");
    const auto lines = render();
    EXPECT_EQ(lines[15], "no ip routing");
    EXPECT_EQ(lines[16], "rip working");
    EXPECT_EQ(lines[17], "ospf working");
    EXPECT_EQ(lines[18], "network 10.0.0.0 255.0.0.0|all");
    EXPECT_EQ(lines[19], "!");
    EXPECT_EQ(lines[56], "password ");
    EXPECT_EQ(lines[57], "login");
    EXPECT_EQ(lines[61], "password v7y");
    EXPECT_EQ(lines[62], "");
}

TEST_F(RunningConfigTest, ShrunAppendsOneBlockAfterTheTypedLine) {
    MemoryTextBox console;
    console.setText("router#sh run\n");
    shrun(console, fixture.store(), "ROA");
    const std::string text = console.text();
    EXPECT_TRUE(text::startsWith(text, "router#sh run\nBuilding configuration...\n\n"));
    EXPECT_TRUE(text::endsWith(text, "\n!\n!\nend\n"));
    // The 67 lines are the typed command plus the 66 rendered ones.
    EXPECT_EQ(console.lineCount(), 67);
}

}  // namespace
}  // namespace pw
