#include "classroom/homework_receiver.hpp"

#include "classroom/classroom_names.hpp"
#include "classroom/homework_protocol.hpp"

namespace pw {

namespace {

constexpr std::string_view kReceivedCaption = "收到作业!";

}  // namespace

const std::vector<HomeworkReceiver::Row>& HomeworkReceiver::rows() {
    using R = HomeworkReceiver;
    static const std::vector<Row> table = {
        // A start word always opens a new transfer; a file still open keeps what it holds.
        {"start", Phase::FileOpen, "sendfile", &R::isStart, &R::start},
        // Only the transfer's sender ends it; while idle it changes nothing.
        {"end", Phase::FileOpen, "sendfend", &R::isEnd, &R::end},
        {"header", Phase::HeaderExpected, "12", &R::isHeader, &R::openFile},
        // Data are written whole, zero bytes included; the marker in data is data.
        {"data", Phase::FileOpen, "ab<qov-server>", &R::isData, &R::writeData},
        {"announcement", Phase::Idle, "classroom-1<qov-server>", &R::isAnnouncement,
         &R::learnServer},
    };
    return table;
}

HomeworkReceiver::HomeworkReceiver(std::string homeworkPath, Outputs outputs)
    : path_(std::move(homeworkPath)), outputs_(std::move(outputs)) {}

HomeworkReceiver::Incoming HomeworkReceiver::incoming(const Datagram& datagram) {
    const std::string_view bytes = std::string_view(datagram.bytes).substr(0, kLargestDatagram);
    return Incoming{bytes, datagramText(bytes), datagram.sender};
}

std::optional<std::size_t> HomeworkReceiver::rowFor(const Incoming& in) const {
    const auto& table = rows();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if ((this->*table[i].test)(in))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> HomeworkReceiver::rowFor(const Datagram& datagram) const {
    return rowFor(incoming(datagram));
}

void HomeworkReceiver::receive(const Datagram& datagram) {
    const Incoming in = incoming(datagram);
    if (const auto row = rowFor(in))
        (this->*rows()[*row].effect)(in);
}

HomeworkReceiver::Phase HomeworkReceiver::phase() const {
    if (!receiving_)
        return Phase::Idle;
    return headerExpected_ ? Phase::HeaderExpected : Phase::FileOpen;
}

bool HomeworkReceiver::fromTransferSender(const Incoming& in) const {
    return receiving_ && in.sender == sender_;
}

bool HomeworkReceiver::isStart(const Incoming& in) const {
    return in.text == kStartWord;
}

bool HomeworkReceiver::isEnd(const Incoming& in) const {
    return in.text == kEndWord && (!receiving_ || fromTransferSender(in));
}

bool HomeworkReceiver::isHeader(const Incoming& in) const {
    return fromTransferSender(in) && headerExpected_;
}

bool HomeworkReceiver::isData(const Incoming& in) const {
    return fromTransferSender(in) && !headerExpected_;
}

bool HomeworkReceiver::isAnnouncement(const Incoming& in) const {
    return in.text.find(kServerMarker) != std::string_view::npos;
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
        stopTransfer();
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
