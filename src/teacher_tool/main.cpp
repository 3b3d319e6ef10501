// pathwick-classroom: the teacher's side of the homework exchange. It announces
// the classroom server, sends a homework text to the students' simulators over
// UDP and tells how to serve the submissions folder as the share qov$.

#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "classroom/classroom_names.hpp"
#include "classroom/homework_protocol.hpp"
#include "command_line.hpp"
#include "receivers.hpp"
#include "share_folder.hpp"
#include "share_section.hpp"
#include "udp_sender.hpp"

namespace {

using namespace pw::classroom;

// Exit statuses as stated in the help text: 0 done, 1 a runtime failure, 2 a wrong command line or
// a refused folder.
constexpr int kOk = 0;
constexpr int kFailure = 1;
constexpr int kUsage = 2;

int fail(const std::string& text) {
    std::cerr << "pathwick-classroom: " << text << '\n';
    return kFailure;
}

// Same form as fail, but with status 2 and without the usage lines; share uses it for a folder it
// refuses.
int refuse(const std::string& text) {
    std::cerr << "pathwick-classroom: " << text << '\n';
    return kUsage;
}

// Prefixes the command name and adds the usage lines and a pointer to --help, all on stderr.
int wrongCommandLine(const std::string& command, const std::string& text) {
    std::cerr << "pathwick-classroom " << command << ": " << text << '\n';
    printUsage(std::cerr);
    std::cerr << "Try 'pathwick-classroom --help' for what each option does.\n";
    return kUsage;
}

std::string hostName() {
    char name[HOST_NAME_MAX + 1] = {};
    // Passing one byte less than the zeroed buffer leaves a terminating zero even when the name is
    // cut short. On failure the name is empty.
    if (::gethostname(name, sizeof name - 1) != 0)
        return "";
    return name;
}

// Each ADDRESS operand resolved; a status other than kOk when one is not.
int resolveAll(const std::string& command, const std::vector<std::string>& operands,
               std::uint16_t port, std::vector<Receiver>* receivers) {
    // Stops at the first bad operand. A malformed one gives status 2 with usage; one that cannot
    // be resolved gives status 1. Each Receiver keeps its operand text for later messages.
    for (const std::string& operand : operands) {
        const ResolvedOperand resolved = resolveOperand(operand, port);
        if (resolved.malformed)
            return wrongCommandLine(command, "'" + operand + "': " + resolved.error);
        if (!resolved.to)
            return fail(operand + ": " + resolved.error);
        receivers->push_back({operand, *resolved.to});
    }
    return kOk;
}

int announce(const std::vector<std::string>& args) {
    std::string error;
    // announce takes --port, --name and --every; --pause is unknown to it.
    const auto parsed = parseArguments(args, {.port = true, .name = true, .every = true}, &error);
    if (!parsed)
        return wrongCommandLine("announce", error);
    if (parsed->help) {
        printHelp(std::cout);
        return kOk;
    }
    if (parsed->operands.size() != 1)
        return wrongCommandLine("announce", "needs exactly one ADDRESS");
    const std::string name = parsed->name.empty() ? hostName() : parsed->name;
    if (!pw::isServerName(name))
        return fail("'" + name +
                    "' is not a host name (letters, digits, '-' and '.', maybe ':PORT'); "
                    "students would ignore it");
    std::vector<Receiver> to;
    // Any status other than kOk, already printed, becomes the exit status.
    if (const int status = resolveAll("announce", parsed->operands, parsed->port, &to))
        return status;
    UdpSender sender;
    if (!sender.ok())
        return fail("no UDP socket");
    // Built once and sent unchanged on every round.
    const std::string datagram = pw::announcementFor(name);
    for (;;) {
        // Only to[0] exists, since exactly one operand was required. With --every the loop never
        // returns on its own: it runs until the process is ended or a send fails with status 1.
        if (!sender.send(to[0].to, datagram, &error))
            return fail(to[0].operand + ": " + error);
        if (parsed->everySeconds == 0)
            return kOk;
        std::this_thread::sleep_for(std::chrono::seconds(parsed->everySeconds));
    }
}

int send(const std::vector<std::string>& args) {
    std::string error;
    // send takes --port and --pause only.
    const auto parsed = parseArguments(args, {.port = true, .pause = true}, &error);
    if (!parsed)
        return wrongCommandLine("send", error);
    if (parsed->help) {
        printHelp(std::cout);
        return kOk;
    }
    if (parsed->operands.size() < 2)
        return wrongCommandLine("send", "needs a FILE and at least one ADDRESS");
    const std::string& path = parsed->operands[0];
    std::vector<Receiver> listed;
    const std::vector<std::string> addresses(parsed->operands.begin() + 1, parsed->operands.end());
    // Addresses are resolved before the file is looked at, so a bad address is reported first even
    // when the file is bad too.
    if (const int status = resolveAll("send", addresses, parsed->port, &listed))
        return status;

    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return fail(path + ": not a readable file");
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (std::filesystem::file_size(path, ec) > pw::kLargestHomework)
        return fail(path + ": larger than the 16 MiB a student's simulator keeps");
    std::ifstream in(path, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reading to the end sets eof as well as fail. Fail without eof means a read error.
    if (!in.eof() && in.fail())
        return fail(path + ": cannot be read");
    if (content.empty())
        return fail(path + ": the file is empty; there is nothing to send");

    // The notes are only printed; they do not stop the send.
    const DistinctReceivers distinct = distinctReceivers(listed, localNetwork());
    for (const std::string& note : distinct.notes)
        std::cerr << "pathwick-classroom: " << note << '\n';
    UdpSender sender;
    if (!sender.ok())
        return fail("no UDP socket");
    // Datagram by datagram to the whole classroom, with a pause after each round,
    // so that no receiver's queue overflows.
    for (const auto& datagram : pw::transferDatagrams(content)) {
        // Datagram-major order: each datagram goes to every receiver before the next one is sent,
        // and the pause follows each round.
        for (const Receiver& r : distinct.receivers) {
            if (!sender.send(r.to, datagram, &error))
                return fail(r.operand + ": " + error);
        }
        // --pause 0 sends the rounds back to back.
        if (parsed->pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(parsed->pauseMs));
    }
    return kOk;
}

int share(const std::vector<std::string>& args) {
    std::string error;
    // Empty AllowedOptions: share takes only help and "--".
    const auto parsed = parseArguments(args, {}, &error);
    if (!parsed)
        return wrongCommandLine("share", error);
    if (parsed->help) {
        printHelp(std::cout);
        return kOk;
    }
    if (parsed->operands.size() != 1)
        return wrongCommandLine("share", "needs exactly one DIR");
    const ShareFolder folder = checkShareFolder(parsed->operands[0]);
    // A folder that is missing is a runtime failure (status 1). Any other fault is a refusal
    // (status 2).
    if (folder.missing)
        return fail(folder.fault);
    if (!folder.fault.empty())
        return refuse(folder.fault);
    std::cout << shareSection(folder.path, folder.owner)
              << "\n# Then reload Samba (for example: sudo systemctl reload smbd) and announce\n"
                 "# this machine: pathwick-classroom announce --every 30 broadcast\n";
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    // No command at all prints only the usage and exits with status 2.
    if (argc < 2) {
        printUsage(std::cerr);
        return kUsage;
    }
    const std::string command = argv[1];
    // Everything after the command word goes to that command's parser.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "announce")
        return announce(args);
    if (command == "send")
        return send(args);
    if (command == "share")
        return share(args);
    // The word "help" is also accepted here. "--help" given after a command is handled by that
    // command's own parsing.
    if (command == "--help" || command == "-h" || command == "help") {
        printHelp(std::cout);
        return kOk;
    }
    if (command == "--version") {
        std::cout << "pathwick-classroom " PATHWICK_VERSION "\n";
        return kOk;
    }
    // Anything else, including an option placed before the command, is reported with the usage.
    return wrongCommandLine(command, "unknown command; the commands are announce, send and share");
}
