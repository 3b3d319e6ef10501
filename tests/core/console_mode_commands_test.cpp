// The mode commands the router and the switch share (console/mode_commands,
// console/mode_rows), run through both interpreters: every case is typed at
// the router's prompt and at the switch's, where "@" stands for the hostname.
// What only one of them does is in router_into_test.cpp and switch_swto_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/consoles.hpp"
#include "console/command_kit.hpp"
#include "console/mode_commands.hpp"
#include "console/secret_hash.hpp"
#include "platform/memory_text_box.hpp"
#include "router/into.hpp"
#include "router/router_globals.hpp"
#include "switch/swto.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

using mode_commands::pingTargetOf;

struct Prompt {
    const char* name;
    ConsoleKind kind;
    const char* hostname;
    const char* device;
};

constexpr Prompt kRouter{"router", ConsoleKind::Router, "router", "ROA"};
constexpr Prompt kSwitch{"switch", ConsoleKind::Switch, "switch", "SWA"};

class ModeCommandsTest : public ::testing::TestWithParam<Prompt> {
  protected:
    ModeCommandsTest() { selection.currentHostname = GetParam().hostname; }

    // The pattern with every "@" replaced by the device's default hostname.
    static std::string at(std::string_view pattern) {
        std::string line;
        for (const char ch : pattern) line += ch == '@' ? GetParam().hostname : std::string(1, ch);
        return line;
    }
    bool onRouter() const { return GetParam().kind == ConsoleKind::Router; }

    CommandReply reply(const std::string& line) {
        if (onRouter()) {
            IntoContext context(fixture.shell->consoles(), device, router, console);
            return intoReply(context, line);
        }
        CommandContext context(fixture.shell->consoles(), device);
        return swtoReply(context, line);
    }
    std::string run(const std::string& line) { return reply(line).text; }
    std::string_view rowFor(std::string_view line) {
        return onRouter() ? intoRuleFor(line) : swtoRuleFor(line);
    }
    std::string stored(const std::string& key) {
        return fixture.store().read(device, key, "<absent>");
    }
    void store(const std::string& key, const std::string& value) {
        fixture.store().write(device, key, value);
    }

    test::ShellFixture fixture;
    std::string device = GetParam().device;
    ConsoleSelection& selection = fixture.shell->consoles().selection();
    RouterGlobals router;
    MemoryTextBox console;
};

TEST_P(ModeCommandsTest, RepliesOfTheSharedModes) {
    struct Case {
        const char* line;
        const char* reply;
    } cases[] = {
        {"@>enable", "password:"},
        {"@>en", "password:"},
        {"@#conf t", "@(config)#"},
        {"@#configure terminal", "@(config)#"},
        {"@#show ip route", "@#"},
        {"@#show vlan", "@#"},
        {"@#sh run", "@#"},
        {"@(config)#line console 0", "@(config-line)#"},
        {"@(config)#line vty 0 4", "@(config-line)#"},
        // Leaving a mode: interface and line to global, global to privileged,
        // privileged to user, user to the start.
        {"@(config-if)#exit", "@(config)#"},
        {"@(config-line)#exit", "@(config)#"},
        {"@(config)#exit", "@#"},
        {"@#exit", "@>"},
        {"@>exit", "press Enter to get started"},
        {"@#frobnicate", "@#frobnicate"},
        {"@(config)#show run", "@(config)#show run"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(at(c.line)), at(c.reply)) << at(c.line);
}

TEST_P(ModeCommandsTest, OnlyLeavingTheConsoleAddsTheEmptyLines) {
    struct Case {
        const char* line;
        FollowUp followUp;
    } cases[] = {
        {"@>exit", FollowUp::PressLines},
        {"@#exit", FollowUp::None},
        {"@(config)#exit", FollowUp::None},
        {"@(config-line)#exit", FollowUp::None},
        // A hostname that begins like the reply is only a prompt.
        {"@(config)#hostname press", FollowUp::None},
    };
    for (const auto& c : cases) EXPECT_EQ(reply(at(c.line)).followUp, c.followUp) << at(c.line);
}

TEST_P(ModeCommandsTest, OrderQuirksThatDecideTheRow) {
    struct Case {
        const char* line;
        std::string_view row;
    } cases[] = {
        {"@(config)#enable password simon", "enable secret"},  // " s" makes it the secret
        {"@(config)#enable password cisco", "enable password"},
        {"@(config-line)#password exit", "exit"},  // "exit" anywhere in the line
        {"@(config)#show run", "not recognised"},  // the ")" keeps the show row away
        {"@(config)#show running-config", "not recognised"},
        {"@>show running-config", "not recognised"},  // no "#": no show
        {"@>show vlan", "not recognised"},
    };
    for (const auto& c : cases) EXPECT_EQ(rowFor(at(c.line)), c.row) << at(c.line);
}

TEST_P(ModeCommandsTest, HostnameChangesThePromptAndTheStore) {
    EXPECT_EQ(run(at("@(config)#hostname R1")), "R1(config)#");
    EXPECT_EQ(selection.currentHostname, "R1");
    EXPECT_EQ(stored("hostname:"), "R1");
    EXPECT_EQ(run("R1(config)#hostname S1"), "S1(config)#");
    EXPECT_EQ(selection.currentHostname, "S1");
    EXPECT_EQ(stored("hostname:"), "S1");
}

TEST_P(ModeCommandsTest, LinePasswordsAndLoginGoToTheCurrentLine) {
    run(at("@(config)#line vty 0 4"));
    run(at("@(config-line)#login"));
    run(at("@(config-line)#password top"));
    EXPECT_EQ(stored("vty-login"), "login");
    EXPECT_EQ(stored("vty-passwd"), "top");
    run(at("@(config-line)#no login"));
    run(at("@(config-line)#password"));
    EXPECT_EQ(stored("vty-login"), "");  // the key stays, empty
    EXPECT_EQ(stored("vty-passwd"), "");

    run(at("@(config)#line console 0"));
    run(at("@(config-line)#password con"));
    run(at("@(config-line)#login"));
    run(at("@(config-line)#exit"));
    run(at("@(config)#line vty 0 4"));
    run(at("@(config-line)#password"));
    run(at("@(config-line)#no login"));
    EXPECT_EQ(stored("console-passwd"), "con");
    EXPECT_EQ(stored("console-login"), "login");
    EXPECT_EQ(stored("vty-passwd"), "");
    EXPECT_EQ(stored("vty-login"), "");
}

TEST_P(ModeCommandsTest, EnablePasswordCheck) {
    struct Case {
        const char* secret;
        const char* password;
        const char* typed;
        const char* reply;
    } cases[] = {
        {"", "", "", "@#"},  // no password: only an empty answer enables
        {"", "", "x", "@>"},
        {"", "cisco", "cisco", "@#"},
        {"", "cisco", "Cisco", "@>"},
        {"class", "cisco", "cisco", "@>"},  // the secret wins
        {"class", "cisco", "class", "@#"},  // a secret in clear from an old lab file
    };
    for (const auto& c : cases) {
        store("s-password:", c.secret);
        store("password:", c.password);
        EXPECT_EQ(run(std::string("password:") + c.typed), at(c.reply))
            << c.secret << "/" << c.password << "/" << c.typed;
    }
}

TEST_P(ModeCommandsTest, EnableWithoutPasswordsAndWithThem) {
    // Nothing stored: an empty answer enables, any other word does not.
    EXPECT_EQ(run("password:"), at("@#"));
    EXPECT_EQ(run("password:x"), at("@>"));
    run(at("@(config)#enable password pass"));
    EXPECT_EQ(stored("password:"), "pass");
    EXPECT_EQ(run("password:pass"), at("@#"));
    EXPECT_EQ(run("password:"), at("@>"));
    // A secret wins over the enable password.
    run(at("@(config)#enable secret class"));
    EXPECT_EQ(run("password:pass"), at("@>"));
    EXPECT_EQ(run("password:class"), at("@#"));
    // "enable secret" alone clears it, and the enable password applies again.
    run(at("@(config)#enable secret"));
    EXPECT_EQ(stored("s-password:"), "");
    EXPECT_EQ(run("password:pass"), at("@#"));
}

TEST_P(ModeCommandsTest, EnableSecretIsStoredAsAHashAndChecked) {
    run(at("@(config)#enable secret class"));
    const std::string hash = stored("s-password:");
    EXPECT_EQ(hash.rfind("$1$", 0), 0u);
    EXPECT_EQ(hash.find("class"), std::string::npos);
    EXPECT_EQ(run("password:class"), at("@#"));
    EXPECT_EQ(run("password:Class"), at("@>"));
    run(at("@(config)#enable secret"));
    EXPECT_EQ(stored("s-password:"), "");
    // "enable password s..." is the secret's row: the word after the second blank.
    run(at("@(config)#enable password simon"));
    EXPECT_TRUE(secretMatches(stored("s-password:"), "simon"));
    EXPECT_EQ(stored("password:"), "<absent>");
}

TEST_P(ModeCommandsTest, SecretInClearFromAnOldLabIsComparedAsText) {
    store("s-password:", "old");
    EXPECT_EQ(run("password:old"), at("@#"));
    EXPECT_EQ(run("password:$1$"), at("@>"));
}

TEST_P(ModeCommandsTest, ASecretThatCannotBeHashedIsRefusedAndKeepsTheOldOne) {
    run(at("@(config)#enable secret class"));
    const std::string hash = stored("s-password:");
    const std::string longest(kLongestSecret, 'x');
    for (const std::string& secret :
         {std::string(512, 'x'), std::string(600, 'x'), std::string(5000, 'y')}) {
        ASSERT_TRUE(hashSecret(secret).empty()) << secret.size();
        const std::string line = at("@(config)#enable secret ") + secret;
        EXPECT_EQ(run(line), line);  // not accepted: the console answers "?"
        EXPECT_EQ(stored("s-password:"), hash);
        EXPECT_EQ(run("password:"), at("@>"));
        EXPECT_EQ(run("password:" + secret), at("@>"));
        EXPECT_EQ(run("password:class"), at("@#"));
    }
    run(at("@(config)#enable secret ") + longest);
    EXPECT_EQ(run("password:" + longest), at("@#"));
    EXPECT_EQ(run("password:class"), at("@>"));
}

INSTANTIATE_TEST_SUITE_P(BothPrompts, ModeCommandsTest, ::testing::Values(kRouter, kSwitch),
                         [](const ::testing::TestParamInfo<Prompt>& param) {
                             return std::string(param.param.name);
                         });

TEST(PingTarget, AfterTheFirstBlankOrTheWholeLine) {
    EXPECT_EQ(pingTargetOf("router#ping 10.1.1.1"), "10.1.1.1");
    EXPECT_EQ(pingTargetOf("R 1#ping 10.1.1.1"), "1#ping 10.1.1.1");
    EXPECT_EQ(pingTargetOf("router#ping"), "router#ping");
    EXPECT_EQ(pingTargetOf("router#ping "), "");
    // From the prompt's "#" on, as the switch reads it: a blank in the hostname stays out.
    EXPECT_EQ(pingTargetOf("my sw#ping 10.2.2.2", 5), "10.2.2.2");
    EXPECT_EQ(pingTargetOf("switch#ping", 6), "switch#ping");
}

TEST(SecretHashTest, Md5CryptFormAndComparison) {
    EXPECT_EQ(hashSecret("cisco", "abcdefgh"), "$1$abcdefgh$IeVvJ6ImOhUZ7d.G/I4AE.");
    const std::string a = hashSecret("cisco");
    const std::string b = hashSecret("cisco");
    EXPECT_NE(a, b);  // a fresh salt each time
    ASSERT_EQ(a.size(), 3u + 8u + 1u + 22u);
    EXPECT_TRUE(secretMatches(a, "cisco"));
    EXPECT_TRUE(secretMatches(b, "cisco"));
    EXPECT_FALSE(secretMatches(a, "cisco "));
    EXPECT_FALSE(secretMatches(a, ""));
    // Values in clear, from lab files written before secrets were hashed.
    EXPECT_TRUE(secretMatches("cisco", "cisco"));
    EXPECT_FALSE(secretMatches("cisco", "Cisco"));
    EXPECT_FALSE(secretMatches("$1$broken", "x"));
}

}  // namespace
}  // namespace pw
