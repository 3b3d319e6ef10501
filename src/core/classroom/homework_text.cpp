#include "classroom/homework_text.hpp"

#include <iconv.h>

#include <cerrno>

#include "text/utf8.hpp"

namespace pw {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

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

std::string homeworkText(std::string_view bytes) {
    if (text::isUtf8(bytes))
        return std::string(bytes);
    return fromGb18030(bytes);
}

}  // namespace pw
