// What only the router's interpreter does: its recognition order, the ROM
// monitor and the copy dialogue, reload, subinterfaces and password recovery.
// The commands it shares with the switch are tested at both prompts in
// console_mode_commands_test.cpp.

#include <gtest/gtest.h>

#include "app/consoles.hpp"
#include "console/console_state.hpp"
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
        FollowUp followUp;
    } cases[] = {
        {"router#reload", FollowUp::Reload},
        {"rommon>reset", FollowUp::Reload},
        {"rommon>copy xmodem:c2600.bin flash:c2600.bin", FollowUp::Transfer},
        {"rommon>tftpdnld", FollowUp::Transfer},
        {"flash name:c2600.bin", FollowUp::Transfer},
        // A hostname that begins like a follow-up's reply is only a prompt.
        {"router(config)#hostname new", FollowUp::None},
        {"router(config)#hostname download", FollowUp::None},
    };
    test::ShellFixture fixture;
    fixture.shell->consoles().selection().currentHostname = "router";
    RouterGlobals router;
    MemoryTextBox console;
    const std::string device = "ROA";
    for (const auto& c : cases) {
        IntoContext context(fixture.shell->consoles(), device, router, console);
        EXPECT_EQ(intoReply(context, c.line).followUp, c.followUp) << c.line;
    }
}

TEST(IntoRulesTest, OrderQuirksThatDecideTheRow) {
    struct Case {
        const char* line;
        std::string_view row;
    } cases[] = {
        {"rommon>tftpdnld ", "not recognised"},  // the tftpdnld row compares the whole line
        {"router(config)#interface f0/1.1", "interface .1"},
    };
    for (const auto& c : cases) EXPECT_EQ(intoRuleFor(c.line), c.row) << c.line;
}

class IntoTest : public ::testing::Test {
  protected:
    IntoTest() { selection.currentHostname = "router"; }

    std::string run(const std::string& line) {
        IntoContext context(fixture.shell->consoles(), device, router, console);
        return into(context, line);
    }
    std::string stored(const std::string& key) {
        return fixture.store().read(device, key, "<absent>");
    }

    test::ShellFixture fixture;
    std::string device = "ROA";
    ConsoleSelection& selection = fixture.shell->consoles().selection();
    RouterGlobals router;
    MemoryTextBox console;
};

TEST_F(IntoTest, RepliesOfModesAndExecCommands) {
    struct Case {
        const char* line;
        const char* reply;
    } cases[] = {
        // A subinterface goes back to its interface; the other exits are the switch's too.
        {"router(config-subif.1)#exit", "router(config-if)#"},
        {"router#reload", "new"},
        {"rommon>reset", "new"},
        {"rommon>boot", "new"},
        {"router#copy tftp flash:", "tftp server ip address:"},
        {"router#copy running-config startup-config", "router#"},
        {"router#dir flash:", "router#"},
        {"router>dir flash:", "rommon>"},
        {"router(config)#interface f0/0", "router(config-if)#"},
        {"", "router>"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.reply) << c.line;
}

TEST_F(IntoTest, FinalNulIsDropped) {
    EXPECT_EQ(run(std::string("router#exit\0", 12)), "router>");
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

TEST_F(IntoTest, PasswordRecoveryIgnoresTheStoredPasswords) {
    struct Case {
        const char* secret;
        const char* password;
        const char* confreg;
        const char* typed;
        const char* reply;
    } cases[] = {
        {"class", "cisco", "0x9226", "", "router#"},  // password recovery ignores both
        {"class", "cisco", "0x9226", "class", "router>"},
        {"", "cisco", "0x9226", "cisco", "router>"},
        {"class", "cisco", "0x2102", "class", "router#"},  // any other register keeps them
    };
    for (const auto& c : cases) {
        fixture.store().write(device, "s-password:", c.secret);
        fixture.store().write(device, "password:", c.password);
        fixture.store().write(device, "confreg", c.confreg);
        EXPECT_EQ(run(std::string("password:") + c.typed), c.reply)
            << c.secret << "/" << c.password << "/" << c.confreg << "/" << c.typed;
    }
}

}  // namespace
}  // namespace pw
