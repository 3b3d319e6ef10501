/*
 * Turns a console line ending in "?" into a help answer. contextHelp strips the "?" and one blank,
 * helpKey builds a key from the marker and either the line's last word or its prompt part, and
 * helpBody finds that key by substring in the help tree and cuts out the text between the entry's
 * "=" and the next "?".
 */
#include "console/help_step.hpp"

#include "templates/help_tree.hpp"
#include "text/slice.hpp"

namespace pw {

std::string helpKey(std::string_view s, std::string_view marker, std::string_view hostname) {
    const std::string m(marker);
    if (text::contains(s, " ")) {
        // With a blank, only the last word counts: router line "R1(config)#ip addr" gives key
        // "?addr".
        const std::string word = text::afterLast(s, " ");
        return m + word;
    }
    // Only "rommon>" finds an entry when the whole line is taken.
    if (text::endsWith(s, ">"))
        return m + std::string(s);
    const auto angle = text::find(s, ">");
    // Without a "#", the key runs from the ">" on: "R1>sh" gives "?>sh".
    std::string key = m + text::mid(s, angle == text::npos ? 0 : angle);
    if (text::contains(s, "#")) {
        if (text::endsWith(s, "#")) {
            // The prompt without the hostname: "#", "(config)#", "(config-if)#" ...
            key = m + text::mid(s, hostname.size());
        } else {
            // A "#" line with text after it keys from the "#": "R1#sh" gives "?#sh".
            key = m + text::mid(s, text::find(s, "#"));
        }
    }
    return key;
}

std::string helpBody(std::string_view key, std::string_view marker) {
    const std::string& tree = templates::helpTree();
    const auto found = text::find(tree, key);
    // A router key that only a switch entry holds is found inside the "??".
    const std::string entry = text::mid(tree, (found == text::npos ? 0 : found) + marker.size());
    const auto equals = text::find(entry, "=");
    const std::string afterEquals =
        equals == text::npos ? std::string() : text::mid(entry, equals + 1);
    const auto end = text::find(afterEquals, "?");
    // The body stops before the first "?" after "="; without one it is the rest of the tree.
    return end == text::npos ? afterEquals : text::left(afterEquals, end);
}

std::optional<HelpAnswer> contextHelp(std::string_view line, std::string_view marker,
                                      std::string_view hostname) {
    // A prompt character is required, so text typed at a non-prompt line gets no help.
    if (!text::contains(line, ">") && !text::contains(line, "#"))
        return std::nullopt;
    HelpAnswer answer;
    // The last character is taken to be the "?" that triggered help.
    answer.line = text::dropLast(line, 1);
    if (text::endsWith(answer.line, " "))
        answer.line = text::dropLast(answer.line, 1);
    answer.lastWord =
        text::contains(answer.line, " ") ? text::afterLast(answer.line, " ") : answer.line;
    answer.key = helpKey(answer.line, marker, hostname);
    answer.body = helpBody(answer.key, marker);
    return answer;
}

}  // namespace pw
