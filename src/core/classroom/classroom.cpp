#include "classroom/classroom.hpp"

#include "classroom/homework_protocol.hpp"
#include "classroom/machine_address.hpp"

namespace pw {

namespace {

constexpr std::string_view kHomeworkCaption = "作业内容";
constexpr std::string_view kNoHomework = "文件不存在!";

}  // namespace

Classroom::Classroom(ClassroomServices services)
    : services_(std::move(services)),
      receiver_(
          services_.programFolder + std::string(kHomeworkFileName),
          HomeworkReceiver::Outputs{services_.setCaption,
                                    [this](std::string text) { services_.dialogs.message(text); }}),
      address_(machineAddress) {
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
    window_.text = *text;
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
