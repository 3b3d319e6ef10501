/*
 * Tests the console help lookups. Keyword completion returns the first keyword of a family that
 * begins with the typed prefix, and the family follows the console activated last. A line ending
 * in "?" becomes a help key and a retyped line, and the key selects a body from the help tree by
 * prefix search. The two built-in text templates must start and end with a fixed frame.
 */
#include <gtest/gtest.h>

#include "console/help_step.hpp"
#include "console/keyword_lookup.hpp"
#include "templates/help_tree.hpp"
#include "templates/keyword_list.hpp"

namespace pw {
namespace {

TEST(KeywordLookupTest, FirstKeywordOfTheFamilyThatBeginsWithThePrefix) {
    struct Case {
        KeywordFamily family;
        const char* word;
        const char* keyword;
    } cases[] = {
        {KeywordFamily::Router, "con", "config"},
        {KeywordFamily::Router, "acc", "access-"},
        {KeywordFamily::Router, "access-l", "access-list"},
        {KeywordFamily::Router, "s", "secret"},
        {KeywordFamily::Router, "wr", "write"},
        {KeywordFamily::Router, "zz", ""},
        {KeywordFamily::Router, "vlan", ""},  // a switch keyword only
        {KeywordFamily::Switch, "sw", "switchport"},
        {KeywordFamily::Switch, "sh", "show"},
        {KeywordFamily::Switch, "switchport m", "switchport mode trunk"},
        {KeywordFamily::Host, "sh", "shutdown -h now"},
        {KeywordFamily::Host, "ifc", "ifconfig"},
        {KeywordFamily::Host, "zz", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(help(c.family, c.word), c.keyword) << c.word;
}

TEST(KeywordLookupTest, FamilyFollowsTheConsoleActivatedLast) {
    ConsoleSelection selection;
    // A default selection means the host. The switch flag wins when both console flags are set.
    EXPECT_EQ(activeFamily(selection), KeywordFamily::Host);
    selection.routerConsoleActive = true;
    EXPECT_EQ(activeFamily(selection), KeywordFamily::Router);
    selection.switchConsoleActive = true;
    EXPECT_EQ(activeFamily(selection), KeywordFamily::Switch);
    std::string search;
    // The optional third argument receives the search string, which is "?" followed by the word
    // for the switch family.
    help(KeywordFamily::Switch, "sh", &search);
    EXPECT_EQ(search, "?sh");
}

TEST(HelpStepTest, KeyBuiltFromTheLine) {
    struct Case {
        const char* line;  // as typed, ending in "?"
        std::string_view marker;
        const char* hostname;
        const char* key;
        const char* retyped;
    } cases[] = {
        {"router#?", kRouterHelpMarker, "router", "?#", "router#"},
        {"R1(config)#?", kRouterHelpMarker, "R1", "?(config)#", "R1(config)#"},
        {"router(config-if)#?", kRouterHelpMarker, "router", "?(config-if)#", "router(config-if)#"},
        {"router#show ?", kRouterHelpMarker, "router", "?#show", "router#show"},
        {"router#sh?", kRouterHelpMarker, "router", "?#sh", "router#sh"},
        {"router#show ip ?", kRouterHelpMarker, "router", "?ip", "router#show ip"},
        {"router>en?", kRouterHelpMarker, "router", "?>en", "router>en"},
        {"rommon>?", kRouterHelpMarker, "rommon", "?rommon>", "rommon>"},
        {"rommon>confreg ?", kRouterHelpMarker, "rommon", "?>confreg", "rommon>confreg"},
        {"router>?", kRouterHelpMarker, "router", "?router>", "router>"},
        {"switch#show ?", kSwitchHelpMarker, "switch", "??#show", "switch#show"},
        {"switch(vlan)#?", kSwitchHelpMarker, "switch", "?\?(vlan)#", "switch(vlan)#"},
    };
    for (const auto& c : cases) {
        const auto answer = contextHelp(c.line, c.marker, c.hostname);
        ASSERT_TRUE(answer) << c.line;
        EXPECT_EQ(answer->key, c.key) << c.line;
        EXPECT_EQ(answer->line, c.retyped) << c.line;
    }
    // A line that does not start with the hostname and a prompt character gives no answer.
    EXPECT_FALSE(contextHelp("routerx?", kRouterHelpMarker, "router"));
}

TEST(HelpStepTest, BodiesFoundByPrefixSearch) {
    EXPECT_EQ(helpBody("?#", kRouterHelpMarker),
              "\nshow\nconf t                ;configure terminal    \ncopy\nreload\nexit\n\n");
    // Search is by prefix, so the partial "sh" finds the same body as "show".
    EXPECT_EQ(helpBody("?#sh", kRouterHelpMarker), helpBody("?#show", kRouterHelpMarker));
    EXPECT_EQ(helpBody("??#show", kSwitchHelpMarker),
              "\nrunning-config\nstart-config\ninterface\nvlan\n\n");
    // A key found nowhere gives an empty line only.
    EXPECT_EQ(helpBody("?router>", kRouterHelpMarker), "\n");
    EXPECT_EQ(helpBody("??nothing", kSwitchHelpMarker), "\n");
    // A router key that only the switch section holds is found inside "??".
    EXPECT_EQ(helpBody("?(vlan)#", kRouterHelpMarker),
              "\nvlan <name>                     :creat vlan\nno vlan <name>                  "
              ":erase vlan\n\n");
    // The separator line belongs to the last router body.
    EXPECT_EQ(helpBody("?#line", kRouterHelpMarker), "\nvty 0 4\nconsole 0\n\n---------------\n");
    EXPECT_EQ(helpBody("??#line", kSwitchHelpMarker), "\nvty 0 4\nconsole 0\n\n");
}

TEST(HelpStepTest, TemplatesHaveTheirFixedFrame) {
    const std::string& tree = templates::helpTree();
    EXPECT_EQ(tree.rfind("?\n=\n?>en\n=\nenable\n\n", 0), 0u);
    EXPECT_EQ(tree.substr(tree.size() - 3), "??\n");
    const std::string& list = templates::keywordList();
    EXPECT_EQ(list.rfind(".\n/0x9226.\n", 0), 0u);
    EXPECT_NE(list.find("/write.\n/\n\n?access.\n"), std::string::npos);
    EXPECT_NE(list.find("?write.\n#ifconfig.\n"), std::string::npos);
}

}  // namespace
}  // namespace pw
