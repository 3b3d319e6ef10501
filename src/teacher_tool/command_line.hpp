#pragma once
// The command line of pathwick-classroom: its options, their checks, and the
// texts that explain them.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace pw::classroom {

// The options a command takes.
struct AllowedOptions {
    bool port = false;
    bool name = false;
    bool every = false;
    bool pause = false;
};

// Between two datagrams to the classroom: a receiver handles one well within it.
inline constexpr long kDefaultPauseMs = 2;

struct Arguments {
    std::string name;
    std::uint16_t port = 0;  // the homework port unless --port says otherwise
    long everySeconds = 0;
    long pauseMs = kDefaultPauseMs;
    bool help = false;
    std::vector<std::string> operands;
};

// The options, then the operands ("--" ends the options); nullopt with the
// wrong argument named in *error.
std::optional<Arguments> parseArguments(const std::vector<std::string>& args,
                                        AllowedOptions allowed, std::string* error);

// The usage lines alone, for a wrong command line.
void printUsage(std::ostream& out);
// Usage, every option, the port and the exit status.
void printHelp(std::ostream& out);

}  // namespace pw::classroom
