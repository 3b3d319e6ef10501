/*
 * Tests the router console's interface mode through RouterConfigFixture and calls
 * router_interfaces::ipip directly. The interface command cuts a port name down to a short slot
 * held in interpreterState.currentPort. Later "ip address" lines store under the device, that slot
 * and an a or b suffix. ipip checks an address's form and refuses one whose network overlaps
 * another slot of the same router, naming that slot as the console writes it.
 */
#include <gtest/gtest.h>

#include "router/interface_config.hpp"
#include "router_config_support.hpp"

namespace pw {
namespace {

class InterfaceConfigTest : public ::testing::Test, protected test::RouterConfigFixture {};

TEST_F(InterfaceConfigTest, InterfaceCommandTakesTheFirstAndFourthCharacters) {
    struct Case {
        const char* line;
        const char* reply;
        const char* port;
    } cases[] = {
        {"router(config)#interface f0/0", "router(config-if)#", "f0"},
        {"router(config)#int f0/1", "router(config-if)#", "f1"},
        {"router(config-if)#interface s0/0", "router(config-if)#", "s0"},
        {"router(config-line)#interface s0/1", "router(config-if)#", "s1"},
        // Long names give ports no reader knows; a short one keeps what there is.
        {"router(config)#interface FastEthernet0/0", "router(config-if)#", "Ft"},
        {"router(config)#interface f0", "router(config-if)#", "f"},
        // The prompt is built from the line up to its first "g".
        {"Big(config)#interface f0/0", "Big-if)#", "f0"},
    };
    // The slot is characters 1 and 4 of the name: "f0/0" gives "f0" and "FastEthernet0/0" gives
    // "Ft", while "f0" has no fourth character and gives "f". The prompt keeps the line up to and
    // including its first "g" and adds "-if)#": "router(config" gives "router(config-if)#", and
    // "Big" gives "Big-if)#".
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.line), c.reply) << c.line;
        EXPECT_EQ(interpreterState.currentPort, c.port) << c.line;
    }
}

TEST_F(InterfaceConfigTest, SubinterfacesKeepThePortOfTheLastInterfaceCommand) {
    run("router(config)#interface s0/1");
    // A subinterface number changes only the prompt's suffix; currentPort stays as the last
    // interface command left it.
    EXPECT_EQ(run("router(config-if)#interface f0/0.1"), "router(config-subif.1)#");
    EXPECT_EQ(run("router(config-subif.1)#interface f0/1.2"), "router(config-subif.2)#");
    EXPECT_EQ(interpreterState.currentPort, "s1");
    // Subinterface .2 stores under suffix "b", so the address lands on "ROAs1b ip".
    run("router(config-subif.2)#ip address 10.0.0.1 255.0.0.0");
    EXPECT_EQ(stored("ROAs1b ip"), "10.0.0.1 255.0.0.0");
}

TEST_F(InterfaceConfigTest, IpipRefusesMalformedAddresses) {
    auto c = context();
    for (const char* address : {"", "abc 255.0.0.0", "010.0.0.1 255.0.0.0", "0.0.0.0 0.0.0.0",
                                "10.0.0.1", " 10.0.0.1 255.0.0.0", "-1.0.0.0 255.0.0.0"}) {
        // Rejected forms: empty, non-numeric, a leading zero, an all-zero address, a missing mask,
        // a leading space and a negative octet.
        EXPECT_FALSE(router_interfaces::ipip(c, address, "f0")) << address;
        // Every call expects exactly one error line, which shows that consoleOutput hands back
        // only what was written since its last call.
        EXPECT_EQ(consoleOutput(), "ip address input error!\n") << address;
    }
    // The mask is not checked beyond the network comparison.
    EXPECT_TRUE(router_interfaces::ipip(c, "10.0.0.1 0.0.0.0", "f0"));
    EXPECT_EQ(consoleOutput(), "");
}

TEST_F(InterfaceConfigTest, IpipNamesTheOverlappingSlot) {
    // Each stored slot, with the console name the overlap message uses: suffix "a" is .1 and "b"
    // is .2.
    const char* slots[][2] = {
        {"f0", "f0/0"},   {"f0a", "f0/0a"}, {"f0b", "f0/0b"}, {"f1", "f0/1"},
        {"f1a", "f0/1a"}, {"f1b", "f0/1b"}, {"s0", "s0/0"},   {"s0a", "s0/0a"},
        {"s0b", "s0/0b"}, {"s1", "s0/1"},   {"s1a", "s0/1a"}, {"s1b", "s0/1b"},
    };
    auto c = context();
    for (const auto& [slot, name] : slots) {
        const std::string key = std::string("ROA") + slot + " ip";
        store(key, "10.1.2.3 255.255.0.0");
        // Another address of the same network, for another slot of the router.
        const char* target = std::string(slot) == "s1" ? "f0" : "s1";
        // The new address is in the same /16 as the stored one but is set on a different slot, so
        // the overlap check fires.
        EXPECT_FALSE(router_interfaces::ipip(c, "10.1.99.1 255.255.0.0", target)) << slot;
        EXPECT_EQ(consoleOutput(),
                  std::string("% 10.1.99.1 255.255.0.0 overlaps with ") + name + "\n\n");
        // The slot itself may take its address again.
        EXPECT_TRUE(router_interfaces::ipip(c, "10.1.2.3 255.255.0.0", slot)) << slot;
        // Deleting the key leaves the next slot's check with only its own address stored.
        fixture.store().deleteKey(device, key);
    }
}

TEST_F(InterfaceConfigTest, IpipReportsTheFirstOverlapInPortOrder) {
    // Port by port: f0's .2 slot comes before f1's primary.
    store("ROAf1 ip", "10.0.0.1 255.0.0.0");
    store("ROAf0b ip", "10.0.0.2 255.0.0.0");
    auto c = context();
    // f0b is checked before f1, so its name is reported even though f1 was stored first.
    EXPECT_FALSE(router_interfaces::ipip(c, "10.0.0.3 255.0.0.0", "s0"));
    EXPECT_EQ(consoleOutput(), "% 10.0.0.3 255.0.0.0 overlaps with f0/0b\n\n");
}

TEST_F(InterfaceConfigTest, SecondaryKeywordAndEverythingAfterItAreDropped) {
    run("router(config)#interface f1/0");  // f0: the fourth character is "0"
    struct Case {
        const char* line;
        const char* stored;
    } cases[] = {
        {"router(config-if)#ip address 20.0.0.1 255.0.0.0 secondary", "20.0.0.1 255.0.0.0"},
        {"router(config-if)#ip address 21.0.0.1 255.0.0.0 second x", "21.0.0.1 255.0.0.0"},
        {"router(config-if)#ip address 22.0.0.1 255.0.0.0  secondary", "22.0.0.1 255.0.0.0 "},
        {"router(config-subif.2)#ip address 23.0.0.1 255.0.0.0", "23.0.0.1 255.0.0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.line), defaultReply(c.line));
        EXPECT_EQ(stored("ROAf0b ip"), c.stored) << c.line;
    }
    // Nothing left in front of the keyword: a malformed address.
    run("router(config-if)#ip address secondary");
    // The refused line leaves the value stored by the previous line untouched.
    EXPECT_EQ(consoleOutput(), "ip address input error!\n");
    EXPECT_EQ(stored("ROAf0b ip"), "23.0.0.1 255.0.0.0");
}

TEST_F(InterfaceConfigTest, PrimaryAndSubinterfaceOneExcludeEachOther) {
    run("router(config)#interface f0/0");
    run("router(config-if)#ip address 10.0.0.1 255.0.0.0");
    run("router(config-if)#interface f0/0.1");
    // Setting .1 removes the primary's address, because the two cannot coexist.
    run("router(config-subif.1)#ip address 20.0.0.1 255.0.0.0");
    EXPECT_EQ(stored("ROAf0 ip"), "<absent>");
    EXPECT_EQ(stored("ROAf0a ip"), "20.0.0.1 255.0.0.0");
    // A refused primary still removes the subinterface address.
    run("router(config-if)#ip address 1");
    // "ip address 1" fails the form check yet still deletes f0a's address, and stores nothing for
    // f0.
    EXPECT_EQ(stored("ROAf0a ip"), "<absent>");
    EXPECT_EQ(stored("ROAf0 ip"), "<absent>");
}

TEST_F(InterfaceConfigTest, SerialEncapsulationLinesAreAcceptedAndNotKept) {
    run("router(config)#interface s0/0");
    const std::string before = fixture.store().text();
    for (const char* line :
         {"router(config-if)#encapsulation frame-relay", "router(config-if)#encapsulation ppp",
          "router(config-if)#frame-relay intf-type dce",
          "router(config-if)#frame-relay local-dlci 102",
          "router(config-if)#frame-relay interface-dlci 102"}) {
        // These lines get the plain prompt back and change no stored key, as the comparison of the
        // whole store text shows.
        EXPECT_EQ(run(line), "router(config-if)#") << line;
    }
    // An unknown line comes back unchanged as the reply.
    EXPECT_EQ(fixture.store().text(), before);
    // Other encapsulations at the interface prompt stay unknown.
    EXPECT_EQ(run("router(config-if)#encapsulation hdlc"), "router(config-if)#encapsulation hdlc");
}

}  // namespace
}  // namespace pw
