#pragma once
// The rows that the router and the switch place alike in their recognition
// orders: the same name, example and test, and the same effect unless the
// interpreter hands its own. Where they stand in each order is still each
// interpreter's; rows whose tests differ (hostname and enable at "g)#" on the
// router, "fig)#" on the switch; leaving the console, which a router
// subinterface line never does) stay in the interpreter's own table.

#include <string_view>

#include "console/command_kit.hpp"
#include "console/mode_commands.hpp"
#include "text/slice.hpp"

namespace pw {

// A shared command as the effect of a row over an interpreter's own context.
template <class Context, CommandEffect<CommandContext> effect>
inline constexpr CommandEffect<Context> kitEffect = &onCommandContext<Context, effect>;

template <class Context>
struct ModeRows {
    using Rule = CommandRule<Context>;

    static bool has(std::string_view line, std::string_view s) { return text::contains(line, s); }

    // clang-format off
    static constexpr Rule enable{"enable", "device>enable", [](std::string_view l) { return has(l, ">en"); },
                                 kitEffect<Context, mode_commands::askEnablePassword>};
    static constexpr Rule enablePasswordAnswer(
        CommandEffect<Context> effect = kitEffect<Context, mode_commands::checkEnablePassword>) {
        return {"enable password answer", "password:cisco",
                [](std::string_view l) { return text::startsWith(l, "password:"); }, effect};
    }
    static constexpr Rule configureTerminal{"configure terminal", "device#conf t",
                                            [](std::string_view l) { return has(l, "#conf") && has(l, " t") && !has(l, ")"); },
                                            kitEffect<Context, mode_commands::configureTerminal>};
    // The listing itself is the dispatcher's; the row keeps the prompt.
    static constexpr Rule show{"show", "device#show running-config",
                               [](std::string_view l) { return has(l, "#sh") && !has(l, ")"); },
                               kitEffect<Context, mode_commands::repeatPrompt>};
    // Where the target starts is the interpreter's (mode_commands::pingTargetOf).
    static constexpr Rule ping(CommandEffect<Context> effect) {
        return {"ping", "device#ping 10.1.1.1", [](std::string_view l) { return has(l, "#ping") && !has(l, ")"); }, effect};
    }
    // "exit" anywhere in the line leaves the mode once the rows before it have passed it by.
    static constexpr Rule exit(CommandEffect<Context> effect = kitEffect<Context, mode_commands::exitMode>) {
        return {"exit", "device(config-if)#exit", [](std::string_view l) { return has(l, "exit"); }, effect};
    }
    static constexpr Rule lineConsole{"line console", "device(config)#line console 0",
                                      [](std::string_view l) { return has(l, ")#line con"); },
                                      kitEffect<Context, mode_commands::lineConsole>};
    static constexpr Rule lineVty{"line vty", "device(config)#line vty 0 4",
                                  [](std::string_view l) { return has(l, ")#line vty"); },
                                  kitEffect<Context, mode_commands::lineVty>};
    static constexpr Rule login{"login", "device(config-line)#login", [](std::string_view l) { return has(l, "-line)#lo"); },
                                kitEffect<Context, mode_commands::lineLogin>};
    static constexpr Rule noLogin{"no login", "device(config-line)#no login",
                                  [](std::string_view l) { return has(l, "-line)#no lo"); },
                                  kitEffect<Context, mode_commands::lineNoLogin>};
    static constexpr Rule linePassword{"line password", "device(config-line)#password cisco",
                                       [](std::string_view l) { return has(l, "-line)#pa"); },
                                       kitEffect<Context, mode_commands::linePassword>};
    // The last row takes every line: "?" and the prompt.
    static constexpr Rule notRecognised{"not recognised", "device#frobnicate", [](std::string_view) { return true; },
                                        kitEffect<Context, mode_commands::notRecognised>};
    // clang-format on
};

}  // namespace pw
