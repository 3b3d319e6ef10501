#include "qt_datagram_port.hpp"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include "classroom/homework_protocol.hpp"

namespace pw::gui {

QtDatagramPort::QtDatagramPort(QHostAddress address, quint16 portOverride, QObject* parent)
    : QObject(parent), address_(std::move(address)), portOverride_(portOverride) {
    clock_.start();
}

IoResult QtDatagramPort::listen(std::uint16_t port, std::function<void(Datagram)> onDatagram) {
    socket_ = new QUdpSocket(this);
    // Not shared: a second copy of the program must fail to bind, not steal datagrams.
    if (!socket_->bind(address_, portOverride_ ? portOverride_ : port,
                       QAbstractSocket::DontShareAddress)) {
        const std::string reason = socket_->errorString().toStdString();
        delete socket_;
        socket_ = nullptr;
        return IoResult::failure(reason);
    }
    onDatagram_ = std::move(onDatagram);
    connect(socket_, &QUdpSocket::readyRead, this, &QtDatagramPort::readPending);
    return IoResult::success();
}

quint16 QtDatagramPort::boundPort() const {
    return socket_ ? socket_->localPort() : 0;
}

void QtDatagramPort::readPending() {
    drainScheduled_ = false;
    // A bounded number per turn of the event loop: under a flood the window
    // still gets its input and paint events between two batches.
    for (int read = 0; read < kDatagramsPerTurn; ++read) {
        if (!socket_ || !socket_->hasPendingDatagrams())
            return;
        const QNetworkDatagram d = socket_->receiveDatagram(kLargestDatagram);
        if (!d.isValid())
            return;
        const QByteArray bytes = d.data();
        // The machine, not its port: a transfer belongs to a machine.
        QHostAddress from = d.senderAddress();
        bool isV4 = false;
        const quint32 v4 = from.toIPv4Address(&isV4);
        if (isV4)
            from = QHostAddress(v4);  // ::ffff:a.b.c.d reads as a.b.c.d
        onDatagram_(Datagram{std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             from.toString().toStdString(), clock_.elapsed()});
    }
    if (socket_ && socket_->hasPendingDatagrams() && !drainScheduled_) {
        drainScheduled_ = true;
        QTimer::singleShot(0, this, &QtDatagramPort::readPending);
    }
}

}  // namespace pw::gui
