/*
 * Parses the arguments that follow a pathwick-classroom command and holds its usage and help
 * texts. parseArguments walks the list once. Each option name is checked against the
 * AllowedOptions that the calling command passes. Each option takes the next argument as its
 * value, numeric values go through number with that option's range, and every other argument is
 * kept in order as an operand. A help request is only flagged, and the caller decides what to
 * print.
 */
#include "command_line.hpp"

#include <ostream>

#include "classroom/homework_protocol.hpp"

namespace pw::classroom {

namespace {

constexpr const char* kUsage =
    "usage: pathwick-classroom announce [--name NAME[:PORT]] [--port PORT] [--every SECONDS] "
    "ADDRESS\n"
    "       pathwick-classroom send [--port PORT] [--pause MS] FILE ADDRESS...\n"
    "       pathwick-classroom share DIR\n"
    "       pathwick-classroom --help | --version\n";

// The ranges stated here must match the ones parseArguments passes to number: 1–65535, 1–86400 and
// 0–1000.
constexpr const char* kOptions =
    "\n"
    "The teacher's side of the homework exchange: it tells the students' simulators\n"
    "where to hand their labs in, sends them a homework text, and prints the Samba\n"
    "settings for the submissions folder.\n"
    "\n"
    "announce   Tells the simulators at ADDRESS which server to hand their labs in to.\n"
    "  --name NAME[:PORT]  The server to announce: a host name (letters, digits, '-'\n"
    "                      and '.'), this machine's host name by default. Write\n"
    "                      NAME:PORT when Samba serves the share on another port\n"
    "                      than 445; students then submit to \\\\NAME:PORT\\qov$.\n"
    "  --every SECONDS     Repeat the announcement every SECONDS (1 to 86400) until\n"
    "                      Ctrl+C, so that simulators started later learn the server\n"
    "                      too. Without it, one announcement is sent.\n"
    "\n"
    "send       Sends the text FILE (not empty, at most 16 MiB) to the simulators at\n"
    "           each ADDRESS; it arrives unchanged as their sim.txt.\n"
    "  --pause MS          Wait MS milliseconds (0 to 1000, default 2) each time a\n"
    "                      datagram has gone to every receiver, so that all keep up.\n"
    "           Each receiver gets the file once: an address written twice or two\n"
    "           ways (127.0.0.1 and localhost), or one that 'broadcast' reaches as\n"
    "           well, is sent to only once.\n"
    "\n"
    "share      Prints the smb.conf lines that serve DIR as the hidden share qov$,\n"
    "           writable by the students as guests, files owned by DIR's owner. It\n"
    "           refuses system folders, home folders, folders owned by root, and\n"
    "           paths smb.conf cannot hold ('%', '\"', line breaks, control\n"
    "           characters, a trailing '\\' or blank).\n"
    "\n"
    "announce and send:\n"
    "  --port PORT         The simulators' UDP port, 1 to 65535 (default 7079).\n"
    "  ADDRESS             A dotted IPv4 address, a host name, or 'broadcast'\n"
    "                      (255.255.255.255: every simulator on the local network).\n"
    "                      ADDRESS:PORT sends to that port instead of --port.\n"
    "\n"
    "Exit status: 0 done; 1 a file or folder cannot be read, an address cannot be\n"
    "resolved or a datagram cannot be sent; 2 a wrong command line or a refused folder.\n";

// A whole number in [min, max], or nullopt.
std::optional<long> number(const std::string& text, long min, long max) {
    // At most nine digits keeps the value below 2^31, so stol cannot throw even where long is 32
    // bits. The digit loop rejects signs and spaces ("-5", "+5", " 5"), but leading zeros pass:
    // "0080" gives 80.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    const long value = std::stol(text);
    // Both bounds are inclusive.
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

}  // namespace

// error is written through without a check, so callers must pass a non-null pointer; it is set
// only when nullopt is returned.
std::optional<Arguments> parseArguments(const std::vector<std::string>& args,
                                        AllowedOptions allowed, std::string* error) {
    Arguments parsed;
    // The header's default of 0 is replaced here, so the homework port applies unless --port is
    // given.
    parsed.port = kHomeworkPort;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options and operands may be mixed: {"x", "--port", "7080"} gives operand "x" and port
        // 7080. A lone "-" is an operand, and after "--" everything is an operand, even "--help".
        if (optionsEnded || !a.starts_with('-') || a == "-") {
            parsed.operands.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // Every command accepts help whatever it allows. Parsing continues, so a later bad option
        // still fails.
        if (a == "--help" || a == "-h") {
            parsed.help = true;
            continue;
        }
        // An option this command does not take is reported just like a misspelling. The
        // "--port=7080" form is also unknown.
        const bool known = (a == "--port" && allowed.port) || (a == "--name" && allowed.name) ||
                           (a == "--every" && allowed.every) || (a == "--pause" && allowed.pause);
        if (!known) {
            *error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            *error = a + " needs a value";
            return std::nullopt;
        }
        // The value is taken as it stands even when it starts with '-': "--name --port" sets the
        // name to "--port".
        const std::string& value = args[++i];
        // A repeated option overwrites its earlier value, so the last one wins.
        if (a == "--port") {
            const auto port = number(value, 1, 65535);
            if (!port) {
                *error = "--port: '" + value + "' is not a port number from 1 to 65535";
                return std::nullopt;
            }
            // number has already limited the value to 1–65535, so the cast cannot truncate.
            parsed.port = static_cast<std::uint16_t>(*port);
        } else if (a == "--name") {
            // The name is not checked here; announce checks it after defaulting it.
            parsed.name = value;
        } else if (a == "--every") {
            const auto every = number(value, 1, 86400);
            if (!every) {
                *error = "--every: '" + value + "' is not a number of seconds from 1 to 86400";
                return std::nullopt;
            }
            parsed.everySeconds = *every;
        } else {
            const auto pause = number(value, 0, 1000);
            if (!pause) {
                *error = "--pause: '" + value + "' is not a number of milliseconds from 0 to 1000";
                return std::nullopt;
            }
            parsed.pauseMs = *pause;
        }
    }
    return parsed;
}

void printUsage(std::ostream& out) {
    out << kUsage;
}

// printUsage and printHelp share kUsage, so both open with the same lines.
void printHelp(std::ostream& out) {
    out << kUsage << kOptions;
}

}  // namespace pw::classroom
