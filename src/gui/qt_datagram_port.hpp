#pragma once
// UDP port 7079 as a Qt socket: datagrams arrive as events on the GUI thread.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>

#include "classroom/datagram_port.hpp"

class QUdpSocket;

namespace pw::gui {

class QtDatagramPort : public QObject, public DatagramPort {
    Q_OBJECT

  public:
    // The program listens on every IPv4 address so broadcasts reach it; tests
    // bind 127.0.0.1 and a port of their own instead of the one asked for.
    explicit QtDatagramPort(QHostAddress address = QHostAddress::AnyIPv4, quint16 portOverride = 0,
                            QObject* parent = nullptr);

    IoResult listen(std::uint16_t port, std::function<void(Datagram)> onDatagram) override;
    quint16 boundPort() const;

  private:
    void readPending();

    QHostAddress address_;
    quint16 portOverride_;
    // Datagrams handled before the event loop gets a turn again.
    static constexpr int kDatagramsPerTurn = 32;

    QUdpSocket* socket_ = nullptr;
    QElapsedTimer clock_;  // the arrival times, for a transfer's silence
    bool drainScheduled_ = false;
    std::function<void(Datagram)> onDatagram_;
};

}  // namespace pw::gui
