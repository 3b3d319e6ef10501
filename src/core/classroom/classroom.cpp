#include "classroom/classroom.hpp"

#include "classroom/homework_protocol.hpp"
#include "classroom/homework_text.hpp"
#include "classroom/machine_address.hpp"

namespace pw {

namespace {

constexpr std::string_view kHomeworkCaption = "作业内容";
constexpr std::string_view kNoHomework = "文件不存在!";

}  // namespace

Classroom::Classroom(ClassroomServices services)
    : services_(std::move(services)),
      receiver_(
          services_.files, services_.programFolder + std::string(kHomeworkFileName),
          HomeworkReceiver::Outputs{services_.setCaption,
                                    [this](std::string text) { queueMessage(std::move(text)); }}),
      address_(machineAddress) {
    messageTimer_ = services_.timers.create("classroom.messages", 0, [this] {
        messageTimer_->stop();
        showQueuedMessages();
    });
    window_.name = "homework";
    window_.caption = std::string(kHomeworkCaption);
}

Classroom::~Classroom() = default;

std::string Classroom::homeworkPath() const {
    return services_.programFolder + std::string(kHomeworkFileName);
}

bool Classroom::listen(DatagramPort& port) {
    const IoResult bound =
        port.listen(kHomeworkPort, [this](Datagram datagram) { receive(datagram); });
    if (!bound.ok) {
        services_.dialogs.message(
            "作业端口 UDP " + std::to_string(kHomeworkPort) + " 无法使用（" + bound.error +
            "），也许另一个模拟程序正在使用它。本程序照常运行，但收不到作业。");
    }
    return bound.ok;
}

void Classroom::receive(const Datagram& datagram) {
    receiver_.receive(datagram);
}

void Classroom::queueMessage(std::string text) {
    queuedMessages_.push_back(std::move(text));
    messageTimer_->start();
}

void Classroom::showQueuedMessages() {
    messageTimer_->stop();
    // A box is modal: datagrams go on arriving while it is open, and what they
    // queue is shown after it, not in a box opened over it.
    if (showingMessages_)
        return;
    showingMessages_ = true;
    while (!queuedMessages_.empty()) {
        const std::string text = queuedMessages_.front();
        queuedMessages_.erase(queuedMessages_.begin());
        services_.dialogs.message(text);
    }
    showingMessages_ = false;
}

void Classroom::showHomework() {
    const std::string path = homeworkPath();
    if (!services_.files.exists(path)) {
        services_.dialogs.message(std::string(kNoHomework));
        return;
    }
    std::string error;
    const auto text = services_.files.readAll(path, &error);
    if (!text) {
        services_.dialogs.message("无法读取 " + path + "：" + error);
        return;
    }
    // The window shows the file as it is now; edits made in it are not saved.
    // The file keeps the bytes as they came; the window reads them as UTF-8,
    // or as GB18030 (what most teachers' Chinese text files are) when not.
    window_.text = homeworkText(*text);
    window_.shown = true;
    if (services_.windowChanged)
        services_.windowChanged(window_);
}

void Classroom::closeHomework() {
    window_.shown = false;
    if (services_.windowChanged)
        services_.windowChanged(window_);
}

}  // namespace pw
