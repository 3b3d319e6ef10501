// pathwick-share-copy: copies one hand-in to a classroom server's share. The
// programs students start run it for each hand-in, so that they never load
// libsmbclient and can end a copy at once by ending this process.
//
// usage: pathwick-share-copy SERVER FILE  (the lab's bytes on standard input)
// Standard output gets "ok", or the Chinese sentence saying why the copy failed.

#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "classroom/classroom_names.hpp"
#include "smb_copy.hpp"
#include "store/lab_file.hpp"

namespace {

constexpr int kCopied = 0;
constexpr int kNotCopied = 1;
constexpr int kUsage = 2;

int notCopied(const std::string& why) {
    std::cout << why << std::flush;
    return kNotCopied;
}

}  // namespace

int main(int argc, char** argv) {
    // The copy belongs to the program that asked for it: it ends with that program.
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        return kNotCopied;

    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "pathwick-share-copy " PATHWICK_VERSION "\n";
        return kCopied;
    }
    if (argc != 3) {
        std::cerr << "usage: pathwick-share-copy SERVER FILE < LAB\n"
                     "Copies the lab on standard input to \\\\SERVER\\qov$\\FILE; Pathwick runs it "
                     "for every hand-in.\n";
        return kUsage;
    }
    const std::string server = argv[1];
    const std::string fileName = argv[2];
    // The same checks as the program that asks: nothing else reaches the network.
    if (!pw::isServerName(server))
        return notCopied("服务器名字 " + server + " 不是主机名");
    if (const auto fault = pw::studentNameFault(fileName))
        return notCopied(*fault);

    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return notCopied("实验文件无法交给复制程序");
        }
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > pw::kLargestLabFile)
            return notCopied("实验文件大于 4 MB，不能提交");
    }
    const pw::IoResult copied = pw::copyToSmbShare(server, fileName, content);
    if (!copied.ok)
        return notCopied(copied.error);
    std::cout << "ok" << std::flush;
    return kCopied;
}
