#include "classroom/homework_receiver.hpp"

#include "classroom/classroom_names.hpp"
#include "classroom/homework_protocol.hpp"

namespace pw {

namespace {

constexpr std::string_view kReceivedCaption = "收到作业!";

using Phase = HomeworkReceiver::Phase;
using Receipt = HomeworkReceiver::Receipt;

bool isStart(const Receipt& r) {
    return r.text == kStartWord;
}
bool isEnd(const Receipt& r) {
    return r.text == kEndWord && (r.phase == Phase::Idle || r.fromTransferSender);
}
bool isHeader(const Receipt& r) {
    return r.fromTransferSender && r.phase == Phase::HeaderExpected;
}
bool isData(const Receipt& r) {
    return r.fromTransferSender && r.phase == Phase::FileOpen;
}
bool isAnnouncement(const Receipt& r) {
    return r.text.find(kServerMarker) != std::string_view::npos;
}
bool always(const Receipt&) {
    return true;
}

}  // namespace

const std::vector<HomeworkReceiver::Rule>& HomeworkReceiver::rules() {
    using R = HomeworkReceiver;
    static const std::vector<Rule> table = {
        // A start word always opens a new transfer; a file still open keeps what it holds.
        {"start", {Phase::FileOpen, true, "sendfile"}, isStart, &R::start},
        // Only the transfer's sender ends it; while idle it changes nothing.
        {"end", {Phase::FileOpen, true, "sendfend"}, isEnd, &R::end},
        {"header", {Phase::HeaderExpected, true, "12"}, isHeader, &R::openFile},
        // Data are written whole, zero bytes included; the marker in data is data.
        {"data", {Phase::FileOpen, true, "ab<qov-server>"}, isData, &R::writeData},
        // Another sender's datagrams are seen as if no transfer were open.
        {"announcement",
         {Phase::FileOpen, false, "classroom-1<qov-server>"},
         isAnnouncement,
         &R::learnServer},
        {"ignored", {Phase::FileOpen, false, "ab"}, always, &R::ignore},
    };
    return table;
}

HomeworkReceiver::HomeworkReceiver(std::string homeworkPath, Outputs outputs)
    : path_(std::move(homeworkPath)), outputs_(std::move(outputs)) {}

HomeworkReceiver::Incoming HomeworkReceiver::incoming(const Datagram& datagram) {
    const std::string_view bytes = std::string_view(datagram.bytes).substr(0, kLargestDatagram);
    return Incoming{bytes, datagramText(bytes), datagram.sender};
}

HomeworkReceiver::Receipt HomeworkReceiver::receipt(const Incoming& in) const {
    return Receipt{phase(), receiving_ && in.sender == sender_, in.text};
}

std::string_view HomeworkReceiver::ruleFor(const Datagram& datagram) const {
    const Incoming in = incoming(datagram);
    return rules()[firstMatch(rules(), receipt(in))].name;
}

void HomeworkReceiver::receive(const Datagram& datagram) {
    const Incoming in = incoming(datagram);
    (this->*rules()[firstMatch(rules(), receipt(in))].effect)(in);
}

HomeworkReceiver::Phase HomeworkReceiver::phase() const {
    if (!receiving_)
        return Phase::Idle;
    return headerExpected_ ? Phase::HeaderExpected : Phase::FileOpen;
}

void HomeworkReceiver::start(const Incoming& in) {
    file_.close();
    remaining_ = 0;
    receiving_ = true;
    headerExpected_ = true;
    sender_ = std::string(in.sender);
}

void HomeworkReceiver::end(const Incoming& /*in*/) {
    stopTransfer();
}

void HomeworkReceiver::openFile(const Incoming& in) {
    headerExpected_ = false;
    const auto count = announcedDataCount(in.text);
    if (!count) {
        // Not a header: the transfer is dropped and the homework already received stays.
        stopTransfer();
        return;
    }
    const IoResult created = file_.create(path_);
    if (!created.ok) {
        writeFailed(created.error);
        return;
    }
    remaining_ = *count;
}

void HomeworkReceiver::writeData(const Incoming& in) {
    if (file_.size() + in.bytes.size() > kLargestHomework) {
        // The state is idle before the message box runs, as after a failed write.
        stopTransfer();
        if (outputs_.message)
            outputs_.message("作业文件 " + path_ +
                             " 已达 16 MB 上限，传送已停止；已收到的部分保留在文件中。");
        return;
    }
    const IoResult written = file_.append(in.bytes);
    if (!written.ok) {
        writeFailed(written.error);
        return;
    }
    if (--remaining_ > 0)
        return;
    stopTransfer();
    if (outputs_.setCaption)
        outputs_.setCaption(std::string(kReceivedCaption));
}

void HomeworkReceiver::ignore(const Incoming& /*in*/) {}

void HomeworkReceiver::learnServer(const Incoming& in) {
    const std::string_view name = in.text.substr(0, in.text.find(kServerMarker));
    // Outside input must not choose the path of a submission: anything but a host name is ignored.
    if (isServerName(name))
        serverName_ = std::string(name);
}

void HomeworkReceiver::stopTransfer() {
    file_.close();
    receiving_ = false;
    headerExpected_ = false;
    remaining_ = 0;
    sender_.clear();
}

void HomeworkReceiver::writeFailed(const std::string& reason) {
    // The state is idle before the message box runs: datagrams it lets in find no transfer.
    stopTransfer();
    if (outputs_.message)
        outputs_.message("作业文件 " + path_ + " 无法写入：" + reason +
                         "。这次发来的作业没有收到。");
}

}  // namespace pw
