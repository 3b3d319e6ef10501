#pragma once
// The classroom features of the main window: the homework that arrives over
// UDP, the homework window Form3 ("  作业内容  ") and the submission of the lab
// to the server's share ("  作业提交").

#include <functional>
#include <memory>
#include <string>

#include "classroom/datagram_port.hpp"
#include "classroom/homework_receiver.hpp"
#include "classroom/homework_share.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_system.hpp"
#include "platform/text_window.hpp"

namespace pw {

struct ClassroomServices {
    FileSystem& files;
    Dialogs& dialogs;
    std::string programFolder;  // with its trailing separator
    std::string storePath;      // sim.ini, the file a submission copies
    std::string& labName;       // LabName: the name dialog's default, and its answer
    std::function<void(std::string)> setCaption;
    std::function<void(const TextWindow&)> windowChanged;
    std::function<void()> saveLayout;  // savep
};

class Classroom {
  public:
    explicit Classroom(ClassroomServices services);
    ~Classroom();

    // Binds UDP port 7079; a port another program holds is reported once and
    // the program goes on without homework.
    bool listen(DatagramPort& port);
    // Every datagram of port 7079 comes here, on the desktop and in the runner.
    void receive(const Datagram& datagram);

    void showHomework();
    void closeHomework();
    const TextWindow& homeworkWindow() const { return window_; }

    void submit();
    // True from the copy's start until its outcome is shown.
    bool submitting() const { return submitting_; }

    void setShare(std::unique_ptr<HomeworkShare> share) { share_ = std::move(share); }
    void setMachineAddress(std::function<std::string()> address) { address_ = std::move(address); }

    const std::string& serverName() const { return receiver_.serverName(); }
    const HomeworkReceiver& receiver() const { return receiver_; }

  private:
    void copyToShare(const std::string& fileName);
    std::string homeworkPath() const;

    ClassroomServices services_;
    HomeworkReceiver receiver_;
    TextWindow window_;
    std::function<std::string()> address_;
    bool submitting_ = false;
    // Last: a copy still running is given up before the rest goes.
    std::unique_ptr<HomeworkShare> share_;
};

}  // namespace pw
