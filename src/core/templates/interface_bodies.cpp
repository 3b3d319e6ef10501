/*
 * Holds the two fixed interface bodies as arrays of string_view with static storage and hands them
 * out as spans. Each entry is one printed line without a line break, and its leading blanks are
 * part of the layout. Callers print every entry in order under an interface's own header lines.
 */
#include "templates/interface_bodies.hpp"

namespace pw::templates {

namespace {

// The Fast Ethernet body: half-duplex, ARPA encapsulation, all input counters at zero and fixed
// output counts; the escaped quotes print as plain double quotes.
constexpr std::string_view kFastEthernet[] = {
    "  MTU 1500 bytes, BW 100000 Kbit, DLY 100 usec,",
    "     reliability 255/255, txload 1/255, rxload 1/255",
    "  Encapsulation ARPA, loopback not set",
    "  Keepalive set (10 sec)",
    "  Half-duplex, Auto Speed, 100BaseTX/FX",
    "  ARP type: ARPA, ARP Timeout 04:00:00",
    "  Last input never, output 00:00:06, output hang never",
    "  Last clearing of \"show interface\" counters never",
    "  Queueing strategy: fifo",
    "  Output queue 0/40, 0 drops; input queue 0/75, 0 drops",
    "  5 minute input rate 0 bits/sec, 0 packets/sec",
    "  5 minute output rate 0 bits/sec, 0 packets/sec",
    "     0 packets input, 0 bytes",
    "     Received 0 broadcasts, 0 runts, 0 giants, 0 throttles",
    "     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored",
    "     0 watchdog",
    "     0 input packets with dribble condition detected",
    "     50 packets output, 3000 bytes, 0 underruns",
    "     0 output errors, 0 collisions, 2 interface resets",
    "     0 babbles, 0 late collision, 0 deferred",
    "     0 lost carrier, 0 no carrier",
    "     0 output buffer failures, 0 output buffers swapped out",
};

// The serial body: HDLC encapsulation, weighted fair queueing, a different MTU line with its own
// bandwidth and delay, and a final line of modem signal states.
constexpr std::string_view kSerial[] = {
    "  MTU 1500 bytes, BW 2048 Kbit, DLY 20000 usec,",
    "     reliability 255/255, txload 1/255, rxload 1/255",
    "  Encapsulation HDLC, loopback not set",
    "  Keepalive set (10 sec)",
    "  Last input never, output never, output hang never",
    "  Last clearing of \"show interface\" counters never",
    "  Input queue: 0/75/0/0 (size/max/drops/flushes); Total output drops: 0",
    "  Queueing strategy: weighted fair",
    "  Output queue: 0/1000/64/0 (size/max total/threshold/drops)",
    "     Conversations  0/0/256 (active/max active/max total)",
    "     Reserved Conversations 0/0 (allocated/max allocated)",
    "     Available Bandwidth 1536 kilobits/sec",
    "  5 minute input rate 0 bits/sec, 0 packets/sec",
    "  5 minute output rate 0 bits/sec, 0 packets/sec",
    "     0 packets input, 0 bytes, 0 no buffer",
    "     Received 0 broadcasts, 0 runts, 0 giants, 0 throttles",
    "     1 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored, 1 abort",
    "     0 packets output, 0 bytes, 0 underruns",
    "     0 output errors, 0 collisions, 4 interface resets",
    "     0 output buffer failures, 0 output buffers swapped out",
    "     0 carrier transitions",
    "     DCD=up  DSR=up  DTR=down  RTS=down  CTS=up",
};

}  // namespace

// The span takes its extent from the array, so adding or removing a line changes the count callers
// see; the view stays valid for the whole run since the array is static.
std::span<const std::string_view> mf0() {
    return kFastEthernet;
}
std::span<const std::string_view> ms0() {
    return kSerial;
}

}  // namespace pw::templates
