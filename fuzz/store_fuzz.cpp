// The store's INI reader and writer: whatever bytes sim.ini holds, reading
// them and writing them back gives a text that reads back the same, and a
// value a command could write survives a save and a load.

#include <string>

#include "fuzz_support.hpp"
#include "store/ini_document.hpp"

namespace {

// A value a console line can form: no line break of any kind.
bool typedValue(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pw;
    const std::string_view input = fuzz::asText(data, size);

    IniDocument document = IniDocument::parse(input);
    const std::string written = document.serialize();
    fuzz::require(IniDocument::parse(written).serialize() == written);

    // One change as a command makes it: the key and value are the input's
    // first line split at its first blank, into a section the input may hold.
    const auto lines = fuzz::linesOf(input);
    if (lines.empty())
        return 0;
    const std::string_view first = lines.front();
    const auto blank = first.find(' ');
    const std::string_view key = first.substr(0, blank);
    const std::string_view value =
        blank == std::string_view::npos ? std::string_view{} : first.substr(blank + 1);
    if (!typedValue(value) || !document.set("ROA", key, value))
        return 0;
    const std::string changed = document.serialize();
    const IniDocument reloaded = IniDocument::parse(changed);
    const std::string* stored = reloaded.find("ROA", key);
    fuzz::require(stored && *stored == value);
    fuzz::require(reloaded.serialize() == changed);
    return 0;
}
