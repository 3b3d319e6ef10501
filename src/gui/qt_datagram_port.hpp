#pragma once
// UDP port 7079 as a plain socket watched by the event loop: datagrams arrive
// as events on the GUI thread. A POSIX socket and a QSocketNotifier rather
// than Qt's network module, which brings Kerberos, a proxy library and their
// dependencies into every start of the program for one UDP port.

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>

#include "classroom/datagram_port.hpp"

class QSocketNotifier;

namespace pw::gui {

class QtDatagramPort : public QObject, public DatagramPort {
    Q_OBJECT

  public:
    static constexpr std::uint32_t kAnyAddress = 0;         // 0.0.0.0
    static constexpr std::uint32_t kLoopback = 0x7F000001;  // 127.0.0.1

    // The program listens on every IPv4 address so broadcasts reach it; tests
    // bind 127.0.0.1 and a port of their own instead of the one asked for.
    // `address` in host byte order.
    explicit QtDatagramPort(std::uint32_t address = kAnyAddress, quint16 portOverride = 0,
                            QObject* parent = nullptr);
    ~QtDatagramPort() override;

    IoResult listen(std::uint16_t port, std::function<void(Datagram)> onDatagram) override;
    quint16 boundPort() const;

  private:
    void readPending();

    // Datagrams handled before the event loop gets a turn again; the notifier
    // fires again while more are waiting.
    static constexpr int kDatagramsPerTurn = 32;

    std::uint32_t address_;
    quint16 portOverride_;
    int socket_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QElapsedTimer clock_;  // the arrival times, for a transfer's silence
    std::function<void(Datagram)> onDatagram_;
};

}  // namespace pw::gui
