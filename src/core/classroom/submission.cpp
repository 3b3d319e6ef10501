// "  作业提交": the lab goes to the announced server's share as the student's
// name + the last part of this machine's address + ".txt".

#include "classroom/classroom.hpp"
#include "classroom/classroom_names.hpp"

namespace pw {

namespace {

// No server has announced itself: what the teacher does about it follows.
constexpr std::string_view kNoServer =
    "服务器没有工作!\n"
    "请老师在教师机上运行：pathwick-classroom announce --every 30 broadcast\n"
    "它每30秒通告一次服务器，之后才打开的模拟器也能收到。收到后再提交作业。";
constexpr std::string_view kSubmitted = "作业文件已提交到服务器!";
constexpr std::string_view kNameCaption = "  提交作业";
constexpr std::string_view kNamePrompt = "请输入姓名：     ";

}  // namespace

std::string sharePath(const std::string& server, const std::string& fileName) {
    return "\\\\" + server + "\\" + std::string(kShareName) + "\\" + fileName;
}

void Classroom::submit() {
    if (submitting_) {
        services_.dialogs.message("上一次作业提交还没有结束，请稍候。");
        return;
    }
    const std::string lastPart = addressLastPart(address_());
    if (receiver_.serverName().empty()) {
        services_.dialogs.warning(std::string(kNoServer));
        return;
    }
    if (services_.saveLayout)
        services_.saveLayout();
    // Cancel answers the default.
    const auto answer = services_.dialogs.inputText(std::string(kNameCaption),
                                                    std::string(kNamePrompt), services_.labName);
    if (answer)
        services_.labName = *answer;
    const std::string name = services_.labName;
    if (const auto fault = studentNameFault(name)) {
        services_.dialogs.warning("作业没有提交：" + *fault + "。请输入自己的姓名。");
        return;
    }
    copyToShare(name + lastPart + ".txt");
}

void Classroom::copyToShare(const std::string& fileName) {
    const std::string server = receiver_.serverName();
    const std::string path = sharePath(server, fileName);
    auto failed = [this, path](const std::string& reason) {
        services_.dialogs.warning("作业没有提交到服务器，" + path + " 无法写入：" + reason +
                                  "。本机的实验没有改变。");
    };
    // The bytes are read now: the lab may change while the copy runs.
    std::string error;
    auto content = services_.files.readAll(services_.storePath, &error);
    if (!content) {
        failed(services_.storePath + " 无法读取：" + error);
        return;
    }
    if (!share_) {
        failed("本程序没有连接共享的方式");
        return;
    }
    submitting_ = true;
    share_->put(server, fileName, std::move(*content), [this, failed](IoResult copied) {
        submitting_ = false;
        if (copied.ok)
            services_.dialogs.message(std::string(kSubmitted));
        else
            failed(copied.error);
    });
}

}  // namespace pw
