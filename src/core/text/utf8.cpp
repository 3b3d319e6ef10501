/*
 * Validates UTF-8 one character at a time: utf8CharacterAt sizes the character at an offset from
 * its lead byte and checks the bytes after it, and isUtf8 walks a whole buffer by those sizes,
 * failing at the first 0.
 */
#include "text/utf8.hpp"

#include <cstdint>

namespace pw::text {

std::size_t utf8CharacterAt(std::string_view s, std::size_t at) {
    const auto byte = [&s](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80;   // the range of the second byte keeps out overlong
    std::uint8_t high = 0xBF;  // forms, surrogates and code points past U+10FFFF
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF fall through to 0: continuation bytes, overlong two-byte
    // leads and leads past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The size check comes first so no byte past the end is read; E0 9F 80 fails here because 9F
    // is under the raised low of 0xA0.
    if (at + length > s.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8CharacterAt(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

}  // namespace pw::text
