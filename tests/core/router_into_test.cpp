#include <gtest/gtest.h>

#include "console/console_globals.hpp"
#include "console/secret_hash.hpp"
#include "platform/memory_text_box.hpp"
#include "router/into.hpp"
#include "router/router_globals.hpp"
#include "rule_table_check.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

TEST(IntoRulesTest, RowsFollowTheRecognitionOrderAndCatchTheirExamples) {
    const auto rules = intoRules();
    // The 65 rows of the recognition order, the serial encapsulation row
    // after the ISL rows, and the exit row split by its follow-up.
    ASSERT_EQ(rules.size(), 67u);
    test::expectEachRowCatchesItsExampleFirst(rules);
    EXPECT_EQ(rules.back().name, "not recognised");
}

TEST(IntoRulesTest, FollowUpsBelongToTheirRows) {
    struct Case {
        const char* line;
        IntoFollowUp followUp;
    } cases[] = {
        {"router#reload", IntoFollowUp::Reload},
        {"rommon>reset", IntoFollowUp::Reload},
        {"router>exit", IntoFollowUp::PressLines},
        {"router#exit", IntoFollowUp::None},
        {"rommon>copy xmodem:c2600.bin flash:c2600.bin", IntoFollowUp::Transfer},
        {"rommon>tftpdnld", IntoFollowUp::Transfer},
        {"flash name:c2600.bin", IntoFollowUp::Transfer},
        // A hostname that begins like a follow-up's reply is only a prompt.
        {"router(config)#hostname press", IntoFollowUp::None},
        {"router(config)#hostname new", IntoFollowUp::None},
        {"router(config)#hostname download", IntoFollowUp::None},
    };
    test::ShellFixture fixture;
    ConsoleGlobals globals;
    globals.currentHostname = "router";
    RouterGlobals router;
    MemoryTextBox console;
    const std::string device = "ROA";
    for (const auto& c : cases) {
        IntoContext context{fixture.store(), device, globals, router, console};
        EXPECT_EQ(intoReply(context, c.line).followUp, c.followUp) << c.line;
    }
}

TEST(IntoRulesTest, OrderQuirksThatDecideTheRow) {
    struct Case {
        const char* line;
        std::string_view row;
    } cases[] = {
        {"router(config)#enable password simon", "enable secret"},  // " s" makes it the secret
        {"router(config)#enable password cisco", "enable password"},
        {"router>show running-config", "not recognised"},  // no "#": no show
        {"router(config)#show run", "not recognised"},     // the ")" keeps the show row away
        {"rommon>tftpdnld ", "not recognised"},         // the tftpdnld row compares the whole line
        {"router(config-line)#password exit", "exit"},  // "exit" anywhere in the line
        {"router(config)#interface f0/1.1", "interface .1"},
    };
    for (const auto& c : cases) EXPECT_EQ(intoRuleFor(c.line), c.row) << c.line;
}

class IntoTest : public ::testing::Test {
  protected:
    IntoTest() { globals.currentHostname = "router"; }

    std::string run(const std::string& line) {
        IntoContext context{fixture.store(), device, globals, router, console};
        return into(context, line);
    }
    std::string stored(const std::string& key) {
        return fixture.store().read(device, key, "<absent>");
    }

    test::ShellFixture fixture;
    std::string device = "ROA";
    ConsoleGlobals globals;
    RouterGlobals router;
    MemoryTextBox console;
};

TEST_F(IntoTest, RepliesOfModesAndExecCommands) {
    struct Case {
        const char* line;
        const char* reply;
    } cases[] = {
        {"router>enable", "password:"},
        {"router#conf t", "router(config)#"},
        {"router#configure terminal", "router(config)#"},
        {"router(config-subif.1)#exit", "router(config-if)#"},
        {"router(config-if)#exit", "router(config)#"},
        {"router(config-line)#exit", "router(config)#"},
        {"router(config)#exit", "router#"},
        {"router#exit", "router>"},
        {"router>exit", "press Enter to get started"},
        {"router#reload", "new"},
        {"rommon>reset", "new"},
        {"rommon>boot", "new"},
        {"router#copy tftp flash:", "tftp server ip address:"},
        {"router#copy running-config startup-config", "router#"},
        {"router#dir flash:", "router#"},
        {"router>dir flash:", "rommon>"},
        {"router#show ip route", "router#"},
        {"router(config)#line console 0", "router(config-line)#"},
        {"router(config)#line vty 0 4", "router(config-line)#"},
        {"router(config)#interface f0/0", "router(config-if)#"},
        {"", "router>"},
        {"router#frobnicate", "router#frobnicate"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.reply) << c.line;
}

TEST_F(IntoTest, FinalNulIsDropped) {
    EXPECT_EQ(run(std::string("router#exit\0", 12)), "router>");
}

TEST_F(IntoTest, HostnameChangesThePromptAndTheStore) {
    EXPECT_EQ(run("router(config)#hostname R1"), "R1(config)#");
    EXPECT_EQ(globals.currentHostname, "R1");
    EXPECT_EQ(stored("hostname:"), "R1");
}

TEST_F(IntoTest, LinePasswordsAndLoginGoToTheCurrentPort) {
    run("router(config)#line vty 0 4");
    run("router(config-line)#login");
    run("router(config-line)#password top");
    EXPECT_EQ(stored("vty-login"), "login");
    EXPECT_EQ(stored("vty-passwd"), "top");
    run("router(config-line)#no login");
    run("router(config-line)#password");
    EXPECT_EQ(stored("vty-login"), "");  // the key stays, empty
    EXPECT_EQ(stored("vty-passwd"), "");
}

TEST_F(IntoTest, RomMonitorVariablesAndImageName) {
    EXPECT_EQ(run("rommon>confreg 0x9226"), "rommon>");
    EXPECT_EQ(stored("confreg"), "0x9226");
    run("rommon>confreg 0x21020000");
    EXPECT_EQ(stored("confreg"), "0x2102");
    run("rommon>ip_address=10.1.1.1");
    run("rommon>ip_subnet_mask=255.0.0.0");
    EXPECT_EQ(stored("ROAf0 ip"), "10.1.1.1 255.0.0.0");
    run("rommon>tftp_file=c2600.bin");
    EXPECT_EQ(run("rommon>tftpdnld"), "download IOS from tfpt to flash now");
    EXPECT_EQ(stored("falsh"), "c2600.bin");
    EXPECT_EQ(run("rommon>copy xmodem:x.bin flash:c2620.bin"), "copying");
    EXPECT_EQ(stored("falsh"), "c2620.bin");
    EXPECT_EQ(run("tftp server ip address:10.1.1.2"), "flash name:");
    EXPECT_EQ(router.tftpServer, "10.1.1.2");
    EXPECT_EQ(run("flash name:c3600.bin"), "updata IOS");
    EXPECT_EQ(stored("falsh"), "c3600.bin");
}

TEST_F(IntoTest, EnableSecretIsStoredAsAHashAndChecked) {
    run("router(config)#enable secret class");
    const std::string hash = stored("s-password:");
    EXPECT_EQ(hash.rfind("$1$", 0), 0u);
    EXPECT_EQ(hash.find("class"), std::string::npos);
    EXPECT_EQ(run("password:class"), "router#");
    EXPECT_EQ(run("password:Class"), "router>");
    run("router(config)#enable secret");
    EXPECT_EQ(stored("s-password:"), "");
}

TEST_F(IntoTest, ASecretThatCannotBeHashedIsRefusedAndKeepsTheOldOne) {
    run("router(config)#enable secret class");
    const std::string hash = stored("s-password:");
    const std::string longest(kLongestSecret, 'x');
    for (const std::string& secret : {std::string(512, 'x'), std::string(5000, 'y')}) {
        const std::string line = "router(config)#enable secret " + secret;
        EXPECT_EQ(run(line), line);  // not accepted: the console answers "?"
        EXPECT_EQ(stored("s-password:"), hash);
        EXPECT_EQ(run("password:"), "router>");
        EXPECT_EQ(run("password:" + secret), "router>");
        EXPECT_EQ(run("password:class"), "router#");
    }
    run("router(config)#enable secret " + longest);
    EXPECT_EQ(run("password:" + longest), "router#");
    EXPECT_EQ(run("password:class"), "router>");
}

TEST_F(IntoTest, EnablePasswordCheck) {
    struct Case {
        const char* secret;
        const char* password;
        const char* confreg;
        const char* typed;
        const char* reply;
    } cases[] = {
        {"", "", "", "", "router#"},  // no password: only an empty answer enables
        {"", "", "", "x", "router>"},
        {"", "cisco", "", "cisco", "router#"},
        {"", "cisco", "", "Cisco", "router>"},
        {"class", "cisco", "", "cisco", "router>"},   // the secret wins
        {"class", "cisco", "", "class", "router#"},   // a secret in clear from an old lab file
        {"class", "cisco", "0x9226", "", "router#"},  // password recovery ignores both
        {"class", "cisco", "0x9226", "class", "router>"},
    };
    for (const auto& c : cases) {
        fixture.store().write(device, "s-password:", c.secret);
        fixture.store().write(device, "password:", c.password);
        fixture.store().write(device, "confreg", c.confreg);
        EXPECT_EQ(run(std::string("password:") + c.typed), c.reply)
            << c.secret << "/" << c.password << "/" << c.confreg << "/" << c.typed;
    }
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
