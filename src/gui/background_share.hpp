#pragma once
// A share whose copy blocks, run off the GUI thread: the window keeps working
// under a busy cursor, and the outcome comes back as an event on the GUI thread.

#include <QObject>
#include <functional>

#include "classroom/homework_share.hpp"

class QThread;

namespace pw::gui {

class BackgroundShare : public QObject, public HomeworkShare {
    Q_OBJECT

  public:
    using BlockingCopy = std::function<IoResult(
        const std::string& server, const std::string& fileName, const std::string& content)>;
    explicit BackgroundShare(BlockingCopy copy, QObject* parent = nullptr);
    // Waits for a copy still running (it gives up within a few seconds); its
    // outcome is not reported.
    ~BackgroundShare() override;

    void put(const std::string& server, const std::string& fileName, std::string content,
             std::function<void(IoResult)> done) override;

  private:
    BlockingCopy copy_;
    QThread* worker_ = nullptr;
};

}  // namespace pw::gui
