#include "qt_datagram_port.hpp"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include "classroom/homework_protocol.hpp"

namespace pw::gui {

QtDatagramPort::QtDatagramPort(QHostAddress address, quint16 portOverride, QObject* parent)
    : QObject(parent), address_(std::move(address)), portOverride_(portOverride) {}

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
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram d = socket_->receiveDatagram(kLargestDatagram);
        if (!d.isValid())
            break;
        const QByteArray bytes = d.data();
        const std::string sender =
            d.senderAddress().toString().toStdString() + ":" + std::to_string(d.senderPort());
        onDatagram_(Datagram{std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             sender});
    }
}

}  // namespace pw::gui
