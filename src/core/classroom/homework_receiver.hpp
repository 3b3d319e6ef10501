#pragma once
// HomeworkReceiver: the datagrams of port 7079, one at a time, in arrival order.
// A transfer moves idle -> started ("sendfile") -> file open (header) -> idle
// (after the announced data datagrams, or "sendfend"). The recognition order is
// one table; the first row whose test holds decides.
//
// A transfer belongs to the machine that started it: only its datagrams feed
// it, and another machine's "sendfile" cannot take it over until it has heard
// nothing from that machine for kTransferSilenceMs. The machine is the sender's
// address, not its address and port: the teacher's tool sends a whole transfer
// from one socket, but a tool started again (a new socket, a new port) after an
// interrupted transfer is the same teacher and may start afresh at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classroom/homework_file.hpp"
#include "text/rule_table.hpp"

namespace pw {

struct Datagram {
    std::string bytes;
    std::string sender;          // the address of the machine that sent it, without a port
    std::int64_t arrivedMs = 0;  // when it arrived, in ms on the program's own clock
};

// A transfer whose machine has sent nothing for this long may be taken over, so
// a lost "sendfend" or a stray sender cannot block the class.
inline constexpr std::int64_t kTransferSilenceMs = 5000;

class HomeworkReceiver {
  public:
    struct Outputs {
        std::function<void(std::string)> setCaption;  // the main window's caption
        std::function<void(std::string)> message;     // a message box
    };

    // What a datagram is seen as: its bytes (at most 2048), its text, sender and time.
    struct Incoming {
        std::string_view bytes;
        std::string_view text;
        std::string_view sender;
        std::int64_t arrivedMs;
    };

    enum class Phase { Idle, HeaderExpected, FileOpen };

    // What the recognition looks at: the transfer's phase, whether the datagram
    // comes from the machine of its "sendfile", whether that machine has been
    // silent for kTransferSilenceMs before this datagram, and the datagram's text.
    struct Receipt {
        Phase phase;
        bool fromTransferSender;
        bool transferSilent;
        std::string_view text;
    };
    using Rule = RuleRow<Receipt, void (HomeworkReceiver::*)(const Incoming&)>;
    // The recognition order; the last row takes every datagram no other row takes.
    static const std::vector<Rule>& rules();

    // sim.txt is written through `files`, which outlive the receiver.
    HomeworkReceiver(FileSystem& files, std::string homeworkPath, Outputs outputs);

    void receive(const Datagram& datagram);
    // The name of the row that decides this datagram now.
    std::string_view ruleFor(const Datagram& datagram) const;

    // ServerName: empty until a server has announced itself.
    const std::string& serverName() const { return serverName_; }
    Phase phase() const;
    std::uint64_t remaining() const { return remaining_; }

  private:
    static Incoming incoming(const Datagram& datagram);
    Receipt receipt(const Incoming& in) const;

    void start(const Incoming& in);
    void end(const Incoming& in);
    void openFile(const Incoming& in);
    void writeData(const Incoming& in);
    void learnServer(const Incoming& in);
    void ignore(const Incoming& in);

    // Back to idle; what the file holds stays.
    void stopTransfer();
    void writeFailed(const std::string& reason);

    std::string path_;
    Outputs outputs_;
    bool receiving_ = false;
    bool headerExpected_ = false;
    std::uint64_t remaining_ = 0;
    std::string sender_;
    std::int64_t lastHeardMs_ = 0;  // the transfer's last datagram from its own machine
    HomeworkFile file_;
    std::string serverName_;
};

}  // namespace pw
