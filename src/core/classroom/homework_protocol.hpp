#pragma once
// The homework datagrams a classroom server sends to UDP port 7079: the start
// word, a header announcing how many data datagrams follow, the data, the end
// word; and the announcement that names the server students submit to. The
// receiver and the teacher's tool share these rules.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

inline constexpr std::uint16_t kHomeworkPort = 7079;
// A datagram is handled as at most this many bytes; a data datagram carries at most as many.
inline constexpr std::size_t kLargestDatagram = 2048;
inline constexpr std::string_view kStartWord = "sendfile";
inline constexpr std::string_view kEndWord = "sendfend";
// An announcement is the server's host name directly followed by this marker.
inline constexpr std::string_view kServerMarker = "<qov-server>";
inline constexpr std::string_view kHomeworkFileName = "sim.txt";
// sim.txt never grows past this: a header cannot make the program fill the disk.
inline constexpr std::uintmax_t kLargestHomework = 16u * 1024u * 1024u;

// A datagram's text: its bytes up to the first zero byte.
std::string_view datagramText(std::string_view bytes);

// The number of data datagrams a header announces (N + 1 for the digit d and the
// d digits of N), or nullopt when the header does not hold d decimal digits
// after a digit d from 1 to 9.
std::optional<std::uint64_t> announcedDataCount(std::string_view headerText);
// The header that announces `count` data datagrams (count >= 1).
std::string headerFor(std::uint64_t count);

// Every datagram of one transfer of `content`, in sending order: the start word,
// the header, the data pieces, the end word. No data piece reads as the start or
// the end word. Empty content has no transfer: the result is empty.
std::vector<std::string> transferDatagrams(std::string_view content);

std::string announcementFor(std::string_view serverName);

}  // namespace pw
