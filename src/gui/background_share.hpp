#pragma once
// A share whose copy blocks, run off the GUI thread: the window keeps working,
// a progress box with a cancel button shows the copy is under way, and the
// outcome comes back as an event on the GUI thread. Ending the program ends a
// copy still running at once: the copy is cancelled, never waited for.

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <atomic>
#include <functional>
#include <memory>

#include "classroom/homework_share.hpp"

class QThread;
class QWidget;

namespace pw::gui {

class BackgroundShare : public QObject, public HomeworkShare {
    Q_OBJECT

  public:
    // A copy returns soon after *cancelled turns true.
    using BlockingCopy =
        std::function<IoResult(const std::string& server, const std::string& fileName,
                               const std::string& content, const std::atomic<bool>& cancelled)>;
    explicit BackgroundShare(BlockingCopy copy, QObject* parent = nullptr);
    // Cancels a copy still running and waits the moment it takes to end; its
    // outcome is not reported.
    ~BackgroundShare() override;

    // The window the progress box belongs to.
    void setProgressParent(QWidget* parent) { progressParent_ = parent; }

    void put(const std::string& server, const std::string& fileName, std::string content,
             std::function<void(IoResult)> done) override;

    // The progress box of the copy under way, or null.
    QProgressDialog* progress() const { return progress_; }

  private:
    void showProgress(const std::string& server);

    BlockingCopy copy_;
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    QPointer<QWidget> progressParent_;
    QPointer<QProgressDialog> progress_;
};

}  // namespace pw::gui
