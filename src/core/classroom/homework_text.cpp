#include "classroom/homework_text.hpp"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace pw {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the UTF-8 character that begins at `at`, or 0 when none does.
std::size_t utf8CharacterAt(std::string_view s, std::size_t at) {
    const auto byte = [&s](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80;   // the range of the second byte keeps out overlong
    std::uint8_t high = 0xBF;  // forms, surrogates and code points past U+10FFFF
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
    if (at + length > s.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

// Without the converter (a system missing it) the bytes go to the window as
// they are, as before: the view shows what is not UTF-8 as U+FFFD.
std::string fromGb18030(std::string_view bytes) {
    const iconv_t converter = ::iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    char piece[64 * 1024];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* out = piece;
        std::size_t outLeft = sizeof piece;
        const std::size_t done = ::iconv(converter, &in, &inLeft, &out, &outLeft);
        text.append(piece, static_cast<std::size_t>(out - piece));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        // A byte that begins no character (EILSEQ), or a character cut off by
        // the end of the file (EINVAL): one replacement character, and on.
        text += kReplacement;
        ++in;
        --inLeft;
    }
    ::iconv_close(converter);
    return text;
}

}  // namespace

bool isUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8CharacterAt(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string homeworkText(std::string_view bytes) {
    if (isUtf8(bytes))
        return std::string(bytes);
    return fromGb18030(bytes);
}

}  // namespace pw
