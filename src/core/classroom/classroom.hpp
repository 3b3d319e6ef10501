#pragma once
// The classroom features of the main window: the homework that arrives over
// UDP, the homework window Form3 ("  作业内容  ") and the submission of the lab
// to the server's share ("  作业提交").

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classroom/datagram_port.hpp"
#include "classroom/homework_receiver.hpp"
#include "classroom/homework_share.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_system.hpp"
#include "platform/text_window.hpp"
#include "platform/timers.hpp"

namespace pw {

struct ClassroomServices {
    FileSystem& files;
    Dialogs& dialogs;
    TimerFactory& timers;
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
    // A message about a transfer is not shown here but queued: a message box
    // opened inside the socket's handler would stop reception while it is open.
    void receive(const Datagram& datagram);
    // Shows the queued messages, one box after the other; the desktop does it
    // from a zero-delay timer once the handler has returned, the runner after
    // each datagram.
    void showQueuedMessages();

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
    void queueMessage(std::string text);
    void copyToShare(const std::string& fileName);
    std::string homeworkPath() const;

    ClassroomServices services_;
    HomeworkReceiver receiver_;
    TextWindow window_;
    std::function<std::string()> address_;
    std::vector<std::string> queuedMessages_;
    std::unique_ptr<Timer> messageTimer_;
    bool showingMessages_ = false;
    bool submitting_ = false;
    // Last: a copy still running is given up before the rest goes.
    std::unique_ptr<HomeworkShare> share_;
};

}  // namespace pw
