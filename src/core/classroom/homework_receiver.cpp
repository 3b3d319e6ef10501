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
bool isStartWhileIdle(const Receipt& r) {
    return isStart(r) && r.phase == Phase::Idle;
}
bool isOwnRestart(const Receipt& r) {
    return isStart(r) && r.fromTransferSender;
}
bool isStartAfterSilence(const Receipt& r) {
    return isStart(r) && r.transferSilent;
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
        {"start", {Phase::Idle, false, false, "sendfile"}, isStartWhileIdle, &R::start},
        // The transfer's own machine starts it afresh; a file still open keeps what it holds.
        {"restart", {Phase::FileOpen, true, false, "sendfile"}, isOwnRestart, &R::start},
        // A transfer silent for 5 s no longer holds the port, so a lost "sendfend"
        // or a stray sender cannot block the class.
        {"takeover", {Phase::FileOpen, false, true, "sendfile"}, isStartAfterSilence, &R::start},
        // Another machine cannot take over a transfer that goes on.
        {"foreign start", {Phase::FileOpen, false, false, "sendfile"}, isStart, &R::ignore},
        // Only the transfer's sender ends it; while idle it changes nothing.
        {"end", {Phase::FileOpen, true, false, "sendfend"}, isEnd, &R::end},
        {"header", {Phase::HeaderExpected, true, false, "12"}, isHeader, &R::openFile},
        // Data are written whole, zero bytes included; the marker in data is data.
        {"data", {Phase::FileOpen, true, false, "ab<qov-server>"}, isData, &R::writeData},
        // Another sender's datagrams are seen as if no transfer were open.
        {"announcement",
         {Phase::FileOpen, false, false, "classroom-1<qov-server>"},
         isAnnouncement,
         &R::learnServer},
        {"ignored", {Phase::FileOpen, false, false, "ab"}, always, &R::ignore},
    };
    return table;
}

HomeworkReceiver::HomeworkReceiver(FileSystem& files, std::string homeworkPath, Outputs outputs)
    : path_(std::move(homeworkPath)), outputs_(std::move(outputs)), file_(files) {}

HomeworkReceiver::Incoming HomeworkReceiver::incoming(const Datagram& datagram) {
    const std::string_view bytes = std::string_view(datagram.bytes).substr(0, kLargestDatagram);
    return Incoming{bytes, datagramText(bytes), datagram.sender, datagram.arrivedMs};
}

HomeworkReceiver::Receipt HomeworkReceiver::receipt(const Incoming& in) const {
    const bool silent = receiving_ && in.arrivedMs - lastHeardMs_ >= kTransferSilenceMs;
    return Receipt{phase(), receiving_ && in.sender == sender_, silent, in.text};
}

std::string_view HomeworkReceiver::ruleFor(const Datagram& datagram) const {
    const Incoming in = incoming(datagram);
    return rules()[firstMatch(rules(), receipt(in))].name;
}

void HomeworkReceiver::receive(const Datagram& datagram) {
    const Incoming in = incoming(datagram);
    const Receipt seen = receipt(in);
    // Whatever the transfer's own machine sends shows it is still there.
    if (seen.fromTransferSender)
        lastHeardMs_ = in.arrivedMs;
    (this->*rules()[firstMatch(rules(), seen)].effect)(in);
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
    lastHeardMs_ = in.arrivedMs;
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
