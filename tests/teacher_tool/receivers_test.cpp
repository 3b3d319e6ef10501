// Which receivers a transfer goes to. A simulator that gets a datagram twice
// keeps it twice and its sim.txt is wrong, so every receiver must be listed
// once however the teacher wrote it. The classroom here is a made-up machine
// 192.168.1.10/24 whose broadcasts leave on that network.

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "receivers.hpp"

namespace pw::test {
namespace {

using classroom::distinctReceivers;
using classroom::LocalNetwork;
using classroom::Receiver;
using classroom::resolveOperand;

// Parses a dotted address with inet_pton into network byte order, the same order as
// sin_addr.s_addr, so results compare directly with the addresses the code under test returns; a
// bad literal fails the test and yields 0 from the zeroed in_addr.
std::uint32_t ip(const char* dotted) {
    in_addr a{};
    EXPECT_EQ(::inet_pton(AF_INET, dotted, &a), 1) << dotted;
    return a.s_addr;
}

// "ADDRESS" or "ADDRESS:PORT" (7079 by default), kept as the operand's text.
Receiver receiver(const std::string& text) {
    // The operand text is kept verbatim because the notes and the kept list are checked by that
    // text; the address is everything before the first ':', and substr(0, npos) takes the whole
    // text when there is no colon.
    Receiver r{text, {}};
    const auto colon = text.find(':');
    r.to.sin_family = AF_INET;
    r.to.sin_addr.s_addr = ip(text.substr(0, colon).c_str());
    r.to.sin_port = htons(colon == std::string::npos
                              ? 7079
                              : static_cast<std::uint16_t>(std::stoi(text.substr(colon + 1))));
    return r;
}

LocalNetwork classroomMachine() {
    LocalNetwork here;
    here.ownAddresses = {ip("127.0.0.1"), ip("192.168.1.10")};
    here.networks = {{ip("127.0.0.1"), ip("255.0.0.0")}, {ip("192.168.1.10"), ip("255.255.255.0")}};
    here.broadcastNetwork = LocalNetwork::Network{ip("192.168.1.10"), ip("255.255.255.0")};
    return here;
}

// `listed` is the operands in command-line order; `sentTo` is the operands expected to survive, in
// the order distinctReceivers keeps them.
struct Case {
    const char* what;
    std::vector<std::string> listed;
    std::vector<std::string> sentTo;
};

// Each left-out operand must get exactly one note. For example, three listed and two kept expects
// one note.
void check(const LocalNetwork& here, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Receiver> listed;
        for (const std::string& text : c.listed) listed.push_back(receiver(text));
        const auto distinct = distinctReceivers(listed, here);
        std::vector<std::string> sentTo;
        for (const Receiver& r : distinct.receivers) sentTo.push_back(r.operand);
        EXPECT_EQ(sentTo, c.sentTo);
        // Every operand left out is explained once.
        EXPECT_EQ(distinct.notes.size(), c.listed.size() - c.sentTo.size());
    }
}

TEST(DistinctReceivers, EachReceiverGetsTheFileOnce) {
    check(
        classroomMachine(),
        {
            {"one student", {"10.0.0.5"}, {"10.0.0.5"}},
            {"a student written twice",
             {"10.0.0.5", "10.0.0.6", "10.0.0.5"},
             {"10.0.0.5", "10.0.0.6"}},
            {"one address, two ports: two simulators",
             {"10.0.0.5:7079", "10.0.0.5:7080"},
             {"10.0.0.5:7079", "10.0.0.5:7080"}},
            {"this machine by any of its addresses",
             {"127.0.0.1", "127.0.0.2", "192.168.1.10"},
             {"127.0.0.1"}},
            {"broadcast and a latecomer", {"255.255.255.255", "192.168.1.20"}, {"255.255.255.255"}},
            {"a latecomer listed before the broadcast",
             {"192.168.1.20", "255.255.255.255"},
             {"255.255.255.255"}},
            {"broadcast reaches this machine too",
             {"127.0.0.1", "255.255.255.255"},
             {"255.255.255.255"}},
            {"broadcast written two ways",
             {"255.255.255.255", "192.168.1.255"},
             {"255.255.255.255"}},
            {"a student on another network",
             {"255.255.255.255", "10.9.9.9"},
             {"255.255.255.255", "10.9.9.9"}},
            {"a latecomer on another port",
             {"255.255.255.255:7079", "192.168.1.20:7080"},
             {"255.255.255.255:7079", "192.168.1.20:7080"}},
            {"the network's broadcast address",
             {"192.168.1.255", "192.168.1.30", "10.0.0.5"},
             {"192.168.1.255", "10.0.0.5"}},
            {"loopback broadcast reaches only this machine",
             {"127.255.255.255", "127.0.0.1", "192.168.1.20"},
             {"127.255.255.255", "192.168.1.20"}},
        });
}

TEST(DistinctReceivers, WithoutABroadcastRouteOnlyThisMachineIsKnownToBeReached) {
    LocalNetwork here;
    here.ownAddresses = {ip("127.0.0.1")};
    here.networks = {{ip("127.0.0.1"), ip("255.0.0.0")}};
    check(here, {
                    {"latecomer kept",
                     {"255.255.255.255", "192.168.1.20", "127.0.0.1"},
                     {"255.255.255.255", "192.168.1.20"}},
                });
}

TEST(DistinctReceivers, NoteNamesTheReceiverThatAlreadyGetsTheFile) {
    Receiver byName = receiver("127.0.0.1");
    byName.operand = "localhost";
    const auto distinct = distinctReceivers(
        {receiver("127.0.0.1"), byName, receiver("255.255.255.255")}, classroomMachine());
    ASSERT_EQ(distinct.notes.size(), 2u);
    EXPECT_EQ(distinct.notes[0],
              "localhost: the same receiver as 127.0.0.1; it gets the file once");
    EXPECT_EQ(distinct.notes[1],
              "127.0.0.1: also reached by 255.255.255.255; it gets the file once");
}

TEST(ResolveOperand, AddressesNamesAndPorts) {
    struct Row {
        const char* operand;
        const char* address;  // nullptr: malformed
        std::uint16_t port;
    };
    for (const Row& row : {
             Row{"broadcast", "255.255.255.255", 7079},
             Row{"broadcast:7080", "255.255.255.255", 7080},
             Row{"127.0.0.1", "127.0.0.1", 7079},
             Row{"127.0.0.1:65535", "127.0.0.1", 65535},
             Row{"localhost", "127.0.0.1", 7079},
             Row{"300.1.1.1", nullptr, 0},
             Row{"1.2.3", nullptr, 0},
             Row{"a b", nullptr, 0},
             Row{"127.0.0.1:", nullptr, 0},
             Row{"127.0.0.1:65536", nullptr, 0},
             Row{"127.0.0.1:x", nullptr, 0},
             Row{":7079", nullptr, 0},
             Row{"localhost:1:2", nullptr, 0},
         }) {
        SCOPED_TRACE(row.operand);
        // The second argument is the port used when the operand has no ":PORT".
        const auto resolved = resolveOperand(row.operand, 7079);
        if (!row.address) {
            EXPECT_TRUE(resolved.malformed);
            EXPECT_FALSE(resolved.to);
            EXPECT_FALSE(resolved.error.empty());
            continue;
        }
        // ASSERT stops this row before `to` is dereferenced when resolution failed.
        ASSERT_TRUE(resolved.to) << resolved.error;
        EXPECT_EQ(resolved.to->sin_addr.s_addr, ip(row.address));
        EXPECT_EQ(ntohs(resolved.to->sin_port), row.port);
    }
}

}  // namespace
}  // namespace pw::test
