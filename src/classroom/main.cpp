// pathwick-classroom: the teacher's side of the homework exchange. It announces
// the classroom server, sends a homework text to the students' simulators over
// UDP and tells how to serve the submissions folder as the share qov$.

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "classroom/classroom_names.hpp"
#include "classroom/homework_protocol.hpp"
#include "share_section.hpp"
#include "udp_sender.hpp"

namespace {

// Exit codes: 0 on success, 1 after a message from fail, and 2 for a bad command line, after the
// usage text.
constexpr int kOk = 0;
constexpr int kFailure = 1;
constexpr int kUsage = 2;
// Between two datagrams to the classroom: a receiver handles one well within it.
constexpr int kDefaultPauseMs = 2;

void usage(std::ostream& out) {
    out << "usage: pathwick-classroom announce [--name NAME] [--port PORT] [--every SECONDS] "
           "ADDRESS\n"
           "       pathwick-classroom send [--port PORT] [--pause MS] FILE ADDRESS...\n"
           "       pathwick-classroom share DIR\n"
           "ADDRESS is a dotted address, a host name or 'broadcast'.\n";
}

// Returns kFailure, so callers can write `return fail(...)`.
int fail(const std::string& text) {
    std::cerr << "pathwick-classroom: " << text << '\n';
    return kFailure;
}

// A whole number in [min, max], or nullopt.
std::optional<long> number(const std::string& text, long min, long max) {
    // At most nine digits keeps the value below 10^9, well within long, so stol cannot overflow.
    // Because only digits are accepted, "-1" and " 5" are rejected, while "08" gives 8.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    const long value = std::stol(text);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

// The arguments of a command: options with a value, then the operands.
struct Arguments {
    std::string name;
    std::uint16_t port = pw::kHomeworkPort;
    long everySeconds = 0;
    long pauseMs = kDefaultPauseMs;
    std::vector<std::string> operands;
};

// Options may appear anywhere among the operands, and a repeated option keeps its last value. An
// option not allowed for the command, or one whose value is missing because it comes last, falls
// through to the "--" test and fails the parse. For example, send with "--pause 5 f a" gives
// pauseMs 5 and the operands f and a.
std::optional<Arguments> parse(const std::vector<std::string>& args, bool allowName,
                               bool allowEvery, bool allowPause) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--port" && hasValue) {
            const auto port = number(args[++i], 1, 65535);
            if (!port)
                return std::nullopt;
            parsed.port = static_cast<std::uint16_t>(*port);
        } else if (a == "--name" && allowName && hasValue) {
            parsed.name = args[++i];
        } else if (a == "--every" && allowEvery && hasValue) {
            const auto every = number(args[++i], 1, 86400);
            if (!every)
                return std::nullopt;
            parsed.everySeconds = *every;
        } else if (a == "--pause" && allowPause && hasValue) {
            const auto pause = number(args[++i], 0, 1000);
            if (!pause)
                return std::nullopt;
            parsed.pauseMs = *pause;
        } else if (a.starts_with("--")) {
            return std::nullopt;
        } else {
            parsed.operands.push_back(a);
        }
    }
    return parsed;
}

std::string hostName() {
    char name[HOST_NAME_MAX + 1] = {};
    // The buffer is zero-filled and gethostname is given one byte less than its size, so the name
    // stays terminated even when truncated.
    if (::gethostname(name, sizeof name - 1) != 0)
        return "";
    return name;
}

int announce(const std::vector<std::string>& args) {
    const auto parsed = parse(args, true, true, false);
    if (!parsed || parsed->operands.size() != 1) {
        usage(std::cerr);
        return kUsage;
    }
    // With no --name, the machine's host name is announced.
    const std::string name = parsed->name.empty() ? hostName() : parsed->name;
    if (!pw::isServerName(name))
        return fail("'" + name +
                    "' is not a host name (letters, digits, '-' and '.', maybe ':PORT'); "
                    "students would ignore it");
    std::string error;
    const auto to = pw::classroom::resolveIPv4(parsed->operands[0], parsed->port, &error);
    if (!to)
        return fail(parsed->operands[0] + ": " + error);
    pw::classroom::UdpSender sender;
    if (!sender.ok())
        return fail("no UDP socket");
    const std::string datagram = pw::announcementFor(name);
    // With the default everySeconds of 0 the announcement goes out once. Otherwise the loop
    // repeats until a send fails, which is then its only way out.
    for (;;) {
        if (!sender.send(*to, datagram, &error))
            return fail(parsed->operands[0] + ": " + error);
        if (parsed->everySeconds == 0)
            return kOk;
        std::this_thread::sleep_for(std::chrono::seconds(parsed->everySeconds));
    }
}

int send(const std::vector<std::string>& args) {
    const auto parsed = parse(args, false, false, true);
    if (!parsed || parsed->operands.size() < 2) {
        usage(std::cerr);
        return kUsage;
    }
    const std::string& path = parsed->operands[0];
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return fail(path + ": not a readable file");
    // The size is checked before reading, so a file over the limit is never loaded.
    if (std::filesystem::file_size(path, ec) > pw::kLargestHomework)
        return fail(path + ": larger than the 16 MiB a student's simulator keeps");
    std::ifstream in(path, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A complete read also sets failbit when it reaches end of file, so failure counts only if end
    // of file was not reached.
    if (!in.eof() && in.fail())
        return fail(path + ": cannot be read");
    if (content.empty())
        return fail(path + ": the file is empty; there is nothing to send");

    // Every address is resolved before any socket is made or datagram sent, so a bad address fails
    // with nothing sent.
    std::vector<sockaddr_in> receivers;
    for (std::size_t i = 1; i < parsed->operands.size(); ++i) {
        std::string error;
        const auto to = pw::classroom::resolveIPv4(parsed->operands[i], parsed->port, &error);
        if (!to)
            return fail(parsed->operands[i] + ": " + error);
        receivers.push_back(*to);
    }
    pw::classroom::UdpSender sender;
    if (!sender.ok())
        return fail("no UDP socket");
    // Datagram by datagram to the whole classroom, with a pause after each round,
    // so that no receiver's queue overflows.
    for (const auto& datagram : pw::transferDatagrams(content)) {
        for (std::size_t i = 0; i < receivers.size(); ++i) {
            std::string error;
            // receivers[i] came from operands[i + 1], so the error names the address that failed.
            if (!sender.send(receivers[i], datagram, &error))
                return fail(parsed->operands[i + 1] + ": " + error);
        }
        // The pause comes after each datagram has gone to all receivers. With --pause 0 datagrams
        // go back to back; the default is 2 ms.
        if (parsed->pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(parsed->pauseMs));
    }
    return kOk;
}

int share(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].starts_with("--")) {
        usage(std::cerr);
        return kUsage;
    }
    std::error_code ec;
    // canonical resolves a relative path and symbolic links; any error is reported as not a
    // folder.
    const auto folder = std::filesystem::canonical(args[0], ec);
    if (ec || !std::filesystem::is_directory(folder, ec))
        return fail(args[0] + ": not a folder");
    struct stat info {};
    // If stat or the user lookup fails, the share section names root as owner.
    std::string owner = "root";
    if (::stat(folder.c_str(), &info) == 0) {
        if (const passwd* user = ::getpwuid(info.st_uid))
            owner = user->pw_name;
    }
    std::cout << pw::classroom::shareSection(folder.string(), owner)
              << "\n# Then reload Samba (for example: sudo systemctl reload smbd) and announce\n"
                 "# this machine: pathwick-classroom announce broadcast\n";
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        usage(std::cerr);
        return kUsage;
    }
    const std::string command = argv[1];
    // The command is argv[1]; only the words after it reach the command's parser.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "announce")
        return announce(args);
    if (command == "send")
        return send(args);
    if (command == "share")
        return share(args);
    if (command == "--help" || command == "help") {
        usage(std::cout);
        return kOk;
    }
    if (command == "--version") {
        // PATHWICK_VERSION must expand to a string literal, which joins the surrounding literals
        // at compile time.
        std::cout << "pathwick-classroom " PATHWICK_VERSION "\n";
        return kOk;
    }
    usage(std::cerr);
    return kUsage;
}
