/*
 * Runs a blocking copy on a worker QThread while a busy cursor and a non-modal progress box are
 * shown. The worker writes its result into a shared IoResult. The thread's finished signal arrives
 * on the GUI thread, where its handler restores the cursor, removes the box and the thread, and
 * passes the outcome to `done`. Cancel sets a shared atomic flag that the copy reads. The
 * destructor sets the same flag, cuts the finished handler off so `done` is never called, and
 * waits for the thread.
 */
#include "background_share.hpp"

#include <QCursor>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QThread>

#include "qt_text.hpp"

namespace pw::gui {

namespace {

// A copy that is over this fast needs no progress box.
constexpr int kProgressAfterMs = 400;

}  // namespace

BackgroundShare::BackgroundShare(BlockingCopy copy, QObject* parent)
    : QObject(parent), copy_(std::move(copy)) {}

BackgroundShare::~BackgroundShare() {
    if (worker_) {
        cancelled_->store(true);
        // With the finished handler disconnected, the cursor pushed by put is popped here instead
        // of there.
        worker_->disconnect(this);
        worker_->wait();
        delete worker_;
        QGuiApplication::restoreOverrideCursor();
    }
    delete progress_;
}

void BackgroundShare::put(const std::string& server, const std::string& fileName,
                          std::string content, std::function<void(IoResult)> done) {
    // Shared by the worker, which fills it, and the finished handler, which reads it once the
    // thread has ended.
    auto outcome = std::make_shared<IoResult>();
    // Each copy gets its own flag, so cancelling one copy has no effect on a later one.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    worker_ = QThread::create(
        [copy = copy_, server, fileName, content = std::move(content), outcome,
         cancelled = cancelled_] { *outcome = copy(server, fileName, content, *cancelled); });
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    showProgress(server);
    // finished is delivered to this object's thread, the GUI thread.
    connect(worker_, &QThread::finished, this, [this, outcome, done = std::move(done)] {
        QGuiApplication::restoreOverrideCursor();
        if (progress_)
            progress_->deleteLater();
        progress_ = nullptr;
        worker_->deleteLater();
        worker_ = nullptr;
        done(*outcome);
    });
    worker_->start();
}

void BackgroundShare::showProgress(const std::string& server) {
    progress_ = new QProgressDialog(
        QStringLiteral("正在把作业复制到服务器 ") + qs(server) + QStringLiteral(" ……"),
        QStringLiteral("取消"), 0, 0, progressParent_);
    progress_->setObjectName(QStringLiteral("handInProgress"));
    progress_->setWindowTitle(QStringLiteral("  提交作业"));
    // The student may go on working while the copy runs.
    progress_->setWindowModality(Qt::NonModal);
    // A copy that ends within this time never shows the box.
    progress_->setMinimumDuration(kProgressAfterMs);
    progress_->setAutoClose(false);
    // Only the finished handler removes the box.
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this,
            [cancelled = cancelled_] { cancelled->store(true); });
}

}  // namespace pw::gui
