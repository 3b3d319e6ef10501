/*
 * Builds and parses the homework transfer datagrams: the header that counts the data datagrams,
 * the split of content into pieces, and the server announcement.
 */
#include "classroom/homework_protocol.hpp"

namespace pw {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A piece whose text is a start or end word would end or restart the transfer.
bool readsAsWord(std::string_view piece) {
    // The check uses the text up to the first zero byte, because the receiver also compares words
    // that way. A piece like "sendfile\0xyz" would count.
    const std::string_view text = datagramText(piece);
    return text == kStartWord || text == kEndWord;
}

}  // namespace

std::string_view datagramText(std::string_view bytes) {
    // With no zero byte, find gives npos and the whole datagram is the text.
    return bytes.substr(0, bytes.find('\0'));
}

std::optional<std::uint64_t> announcedDataCount(std::string_view headerText) {
    // "12" gives d=1 and N=2, so 3 data datagrams. At most nine digits keeps N below 10^9.
    // Characters after the d digits are ignored.
    if (headerText.empty() || headerText[0] < '1' || headerText[0] > '9')
        return std::nullopt;
    const std::size_t digits = static_cast<std::size_t>(headerText[0] - '0');
    if (headerText.size() < 1 + digits)
        return std::nullopt;
    std::uint64_t n = 0;
    for (std::size_t i = 1; i <= digits; ++i) {
        if (!isDigit(headerText[i]))
            return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(headerText[i] - '0');
    }
    return n + 1;
}

std::string headerFor(std::uint64_t count) {
    // This is the inverse of announcedDataCount: headerFor(3) writes N=2 as "2" and prefixes its
    // length, giving "12".
    const std::string n = std::to_string(count - 1);
    return std::to_string(n.size()) + n;
}

std::vector<std::string> transferDatagrams(std::string_view content) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < content.size()) {
        std::string_view piece = content.substr(at, kLargestDatagram);
        // Splitting after the first byte leaves two pieces that read as neither word.
        if (readsAsWord(piece))
            piece = piece.substr(0, 1);
        pieces.emplace_back(piece);
        at += piece.size();
    }
    if (pieces.empty())
        return {};
    std::vector<std::string> datagrams;
    // The three extra slots are for the start word, the header and the end word.
    datagrams.reserve(pieces.size() + 3);
    datagrams.emplace_back(kStartWord);
    datagrams.push_back(headerFor(pieces.size()));
    for (auto& piece : pieces) datagrams.push_back(std::move(piece));
    datagrams.emplace_back(kEndWord);
    return datagrams;
}

std::string announcementFor(std::string_view serverName) {
    return std::string(serverName) + std::string(kServerMarker);
}

}  // namespace pw
