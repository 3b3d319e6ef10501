#include "background_share.hpp"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <memory>

namespace pw::gui {

BackgroundShare::BackgroundShare(BlockingCopy copy, QObject* parent)
    : QObject(parent), copy_(std::move(copy)) {}

BackgroundShare::~BackgroundShare() {
    if (worker_) {
        worker_->disconnect(this);
        worker_->wait();
        delete worker_;
        QGuiApplication::restoreOverrideCursor();
    }
}

void BackgroundShare::put(const std::string& server, const std::string& fileName,
                          std::string content, std::function<void(IoResult)> done) {
    auto outcome = std::make_shared<IoResult>();
    worker_ = QThread::create([copy = copy_, server, fileName, content = std::move(content),
                               outcome] { *outcome = copy(server, fileName, content); });
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // finished is delivered to this object's thread, the GUI thread.
    connect(worker_, &QThread::finished, this, [this, outcome, done = std::move(done)] {
        QGuiApplication::restoreOverrideCursor();
        worker_->deleteLater();
        worker_ = nullptr;
        done(*outcome);
    });
    worker_->start();
}

}  // namespace pw::gui
