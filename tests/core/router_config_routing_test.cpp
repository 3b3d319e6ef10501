/*
 * Checks the router's routing commands: how a bare network gets its classful mask, how route and
 * network lists drop entries, when a typed network is rejected, how the protocol prompt depends on
 * ip routing, and that a long route list is written, read back and trimmed intact. Lists are
 * '|'-terminated entries kept under the device section ROA.
 */
#include <gtest/gtest.h>

#include "router/routing_config.hpp"
#include "router_config_support.hpp"

namespace pw {
namespace {

TEST(ClassfulNetworkTest, BareNetworksGetTheirClassMask) {
    struct Case {
        const char* typed;
        std::optional<std::string> stored;
    } cases[] = {
        {"10.0.0.0", "10.0.0.0 255.0.0.0"},
        {"126.0.0.0", "126.0.0.0 255.0.0.0"},
        {"127.0.0.0", "127.0.0.0 255.255.0.0"},
        {"172.16.0.0", "172.16.0.0 255.255.0.0"},
        {"191.1.0.0", "191.1.0.0 255.255.0.0"},
        {"192.168.1.0", "192.168.1.0 255.255.255.0"},
        {"240.0.0.0", "240.0.0.0 255.255.255.0"},
        {"010.0.0.0", "010.0.0.0 255.0.0.0"},  // leading zeros read as decimal
        {"10.0.0.0 255.255.0.0", "10.0.0.0 255.255.0.0"},
        {"all", "all"},
        {"x.0.0.0", "x.0.0.0"},  // not a digit: stored as typed
        // The first number must be a whole number.
        {"10", std::nullopt},
        {"1a.0.0.0", std::nullopt},
        {".1.0.0", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999.0.0.0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(router_routing::classfulNetwork(c.typed), c.stored) << c.typed;
}

class RoutingConfigTest : public ::testing::Test, protected test::RouterConfigFixture {};

// Entries are matched whole, so both "b" entries go and "b " matches nothing; the unterminated
// "tail" after the last '|' is dropped, which gives "a|c|".
TEST_F(RoutingConfigTest, ListRemovalComparesWholeEntriesAndDropsTheTail) {
    auto c = context();
    EXPECT_EQ(router_routing::delroute(c, "b", "a|b|c|b|tail"), "a|c|");
    EXPECT_EQ(stored("ip route"), "a|c|");
    EXPECT_EQ(router_routing::delnetwork(c, "b ", "a|b|"), "a|b|");
    EXPECT_EQ(stored("network"), "a|b|");
    EXPECT_EQ(router_routing::delnetwork(c, "a", ""), "");
    EXPECT_EQ(stored("network"), "");
}

TEST_F(RoutingConfigTest, ABareNetworkThatIsNoNumberIsNotRecognised) {
    store("network", "20.0.0.0 255.0.0.0|");
    const std::string line = "router(config-router)#network 1x.0.0.0";
    EXPECT_EQ(run(line), line);
    EXPECT_EQ(stored("network"), "20.0.0.0 255.0.0.0|");
}

// Without ip routing stored, "router rip" replies with the ip routing line and stores no protocol;
// the prompt keeps the typed hostname R1, not the fixture's "router".
TEST_F(RoutingConfigTest, ProtocolPromptFollowsTheHostname) {
    EXPECT_EQ(run("R1(config)#router rip"), "R1(config)#ip routing");
    EXPECT_EQ(stored("rip"), "<absent>");
    run("R1(config)#ip routing");
    EXPECT_EQ(run("R1(config)#router rip"), "R1(config-router)#");
    // Row 31 comes first: a line naming rip and ospf starts RIP.
    EXPECT_EQ(run("R1(config)#router ospf rip"), "R1(config-router)#");
    EXPECT_EQ(stored("ospf"), "<absent>");
}

TEST_F(RoutingConfigTest, LongListsSurviveTheStoreFile) {
    std::string expected;
    for (int i = 0; i < 150; ++i) {
        const std::string route =
            "10." + std::to_string(i) + ".0.0 255.255.0.0 192.168." + std::to_string(i) + ".1";
        run("router(config)#ip route " + route);
        expected += route + "|";
    }
    // The 150 routes are 33 to 37 characters each with their '|', 5330 bytes in all.
    ASSERT_GT(expected.size(), 4000u);
    EXPECT_EQ(stored("ip route"), expected);
    // Read back from the file by a store opened afresh.
    ConfigStore reopened(fixture.files, fixture.store().path());
    EXPECT_EQ(reopened.read(device, "ip route"), expected);
    // The last entry is still found and removed.
    const std::string last = "10.149.0.0 255.255.0.0 192.168.149.1";
    run("router(config)#no ip route " + last);
    // Removing the last entry also removes its closing '|', hence the extra 1.
    EXPECT_EQ(stored("ip route"), expected.substr(0, expected.size() - last.size() - 1));
}

}  // namespace
}  // namespace pw
