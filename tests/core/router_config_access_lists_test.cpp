/*
 * Tests the router console's access-list commands through RouterConfigFixture. Each accepted
 * "access-list" line appends its entry to router.aclBuffer and sets router.aclNumber. "ip
 * access-group" at an interface then stores a number and the collected entries under the port's in
 * or out key and empties the buffer. "no access-list" deletes stored bindings whose number
 * matches.
 */
#include <gtest/gtest.h>

#include "router_config_support.hpp"
#include "text/slice.hpp"

namespace pw {
namespace {

class AccessListConfigTest : public ::testing::Test, protected test::RouterConfigFixture {};

TEST_F(AccessListConfigTest, NumberAndProtocolRules) {
    // rest follows "access-list ", reply is the expected console reply, and collected is what the
    // buffer must then hold ("" means refused).
    struct Case {
        const char* rest;  // after "access-list "
        const char* reply;
        const char* collected;
    } cases[] = {
        {"1 permit any", "router(config)#", "permit any|"},
        {"99 deny host 10.0.0.1", "router(config)#", "deny host 10.0.0.1|"},
        {"100 permit any", "router(config)#", "permit any|"},  // 100 passes both rules
        {"100 permit ip any any", "router(config)#", "permit ip any any|"},
        {"101 permit tcp any any eq 23 ", "router(config)#", "permit tcp any any eq 23|"},
        {"199 deny icmp any any", "router(config)#", "deny icmp any any|"},
        {"10 permit ip any", " protocol ?", ""},
        {"10 deny udp any", " protocol ?", ""},
        {"101 permit any", " protocol ?", ""},
        {"0 permit any", " number ?", ""},
        {"01 permit any", " number ?", ""},
        {"abc permit any", " number ?", ""},
        {"1a permit any", " number ?", ""},
        {"1.5 deny any", " number ?", ""},
        {"99999999999999999999 deny any", " number ?", ""},
    };
    // Every case starts from number "7" and an empty buffer. An accepted line adds its words after
    // the number, trailing space dropped, plus "|". Numbers 1 to 99 refuse a protocol and 101 to
    // 199 demand one. Zero, a leading zero, non-digits and an overflowing number are refused.
    for (const auto& c : cases) {
        router.aclNumber = "7";
        router.aclBuffer.clear();
        EXPECT_EQ(run(std::string("router(config)#access-list ") + c.rest), c.reply) << c.rest;
        EXPECT_EQ(router.aclBuffer, c.collected) << c.rest;
        // A refused line leaves the number of the next binding as it was.
        const bool accepted = *c.collected != '\0';
        EXPECT_EQ(router.aclNumber, accepted ? text::before(c.rest, " ") : "7") << c.rest;
    }
}

TEST_F(AccessListConfigTest, CollectingStopsWhereTheBoundListCouldNoLongerBeStored) {
    // "10@" + the entries must stay within the longest stored value.
    const std::string entry = "permit any|";
    // Three characters are left for "10@", so one more entry fills the value exactly to
    // kLongestStoreValue; the next one would overflow it.
    router.aclBuffer = std::string(kLongestStoreValue - 3 - entry.size(), 'x');
    EXPECT_EQ(run("router(config)#access-list 10 permit any"), "router(config)#");
    const std::string full = router.aclBuffer;
    router.aclNumber = "7";
    // The refused line prints a message naming the size limit and then the prompt on its own line.
    const std::string reply = run("router(config)#access-list 10 permit any");
    EXPECT_NE(reply.find("256 KB"), std::string::npos) << reply;
    EXPECT_TRUE(reply.ends_with("\nrouter(config)#")) << reply;
    EXPECT_EQ(router.aclBuffer, full);
    EXPECT_EQ(router.aclNumber, "7");
    run("router(config)#interface f0/0");
    run("router(config-if)#ip access-group 10 in");
    // The stored number comes from router.aclNumber, which is "7" here, not from the 10 in the
    // access-group line.
    EXPECT_EQ(stored("ROAf0 in"), "7@" + full);
}

TEST_F(AccessListConfigTest, BindingTakesTheCollectedListAndEmptiesTheBuffer) {
    run("router(config)#access-list 10 deny 10.1.1.0 0.0.0.255");
    run("router(config)#access-list 10 permit any");
    run("router(config)#interface f0/0");
    run("router(config-if)#ip access-group 10 in");
    EXPECT_EQ(stored("ROAf0 in"), "10@deny 10.1.1.0 0.0.0.255|permit any|");
    EXPECT_EQ(router.aclBuffer, "");
    EXPECT_EQ(router.aclNumber, "10");
    // A bound list is a snapshot.
    run("router(config)#access-list 10 deny any");
    EXPECT_EQ(stored("ROAf0 in"), "10@deny 10.1.1.0 0.0.0.255|permit any|");
}

TEST_F(AccessListConfigTest, DeletingAListMatchesTheWholeNumber) {
    store("ROAf0 in", "10@permit any|");
    store("ROAf0 out", "100@permit any|");
    store("ROAf1 in", "1@permit any|");
    // "10@" with no entries still carries number 10, so it is deleted too. An empty value has no
    // number and stays.
    store("ROAs0 out", "10@");
    store("ROAs1 in", "");
    // The match is on the whole number, so 100 and 1 survive deleting 10.
    run("router(config)#no access-list 10");
    EXPECT_EQ(stored("ROAf0 in"), "<absent>");
    EXPECT_EQ(stored("ROAs0 out"), "<absent>");
    EXPECT_EQ(stored("ROAf0 out"), "100@permit any|");
    EXPECT_EQ(stored("ROAf1 in"), "1@permit any|");
    EXPECT_EQ(stored("ROAs1 in"), "");
    // Without "list" in the line there is no number: nothing goes.
    run("router(config)#no acl 100");
    EXPECT_EQ(stored("ROAf0 out"), "100@permit any|");
}

}  // namespace
}  // namespace pw
