/*
 * Turns text into a form that is safe to print, walking it one UTF-8 character at a time by the
 * length utf8CharacterAt reports. Bytes that do not start a valid character, and control
 * characters from either control set, become \xHH. Newline, tab and CR get their short escapes
 * instead, and everything else is copied unchanged.
 */
#include "report_text.hpp"

#include "text/utf8.hpp"

namespace pw::cli {

namespace {

// Writes the byte as two upper-case hex digits, so byte 0x1B becomes "\x1B".
void appendHex(std::string& out, unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

}  // namespace

std::string escapedText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        const std::size_t length = pw::text::utf8CharacterAt(text, pos);
        // Only the offending byte is escaped, and decoding restarts at the next byte.
        if (length == 0) {
            appendHex(out, byte);
            ++pos;
        } else if (byte == '\n') {
            out += "\\n";
            ++pos;
        } else if (byte == '\t') {
            out += "\\t";
            ++pos;
        } else if (byte == '\r') {
            out += "\\r";
            ++pos;
        } else if (byte < 0x20 || byte == 0x7F) {
            appendHex(out, byte);
            ++pos;
        } else if (byte == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0) {
            // U+0080..U+009F: the second set of control characters, which
            // some terminals still obey.
            appendHex(out, byte);
            appendHex(out, static_cast<unsigned char>(text[pos + 1]));
            pos += 2;
        } else {
            out.append(text.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

}  // namespace pw::cli
