/*
 * Turns typed text, lab-script key names and raw keydown/keyup names into the press and release
 * events a US keyboard would give. physicalKeyOf maps an ASCII character to a virtual-key code and
 * a Shift flag. addChord expands a key with modifiers into each modifier's press in order, the
 * key's press carrying its text and its release, then the modifier releases in reverse, each event
 * carrying the modifier mask held at that moment. strokesForText and strokesForKeyName build whole
 * sequences with it, while rawKeyStroke builds a single event from a mask the caller keeps.
 */
#include "console/key_strokes.hpp"

#include <cstring>

namespace pw {

namespace {

// Unshifted and shifted characters of the US keyboard's symbol keys.
struct SymbolKey {
    char plain;
    char shifted;
    int key;
};
// Each row pairs one key's unshifted and shifted characters with its key code; rows are scanned in
// order.
constexpr SymbolKey kSymbolKeys[] = {
    {';', ':', 186},  {'=', '+', 187}, {',', '<', 188},  {'-', '_', 189},
    {'.', '>', 190},  {'/', '?', 191}, {'`', '~', 192},  {'[', '{', 219},
    {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222},
};
// Indexed by digit: the entry at index d is what Shift+d types, so '@' at index 2 maps to key '2'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

void addChord(std::vector<KeyStroke>& strokes, const std::vector<int>& modifierKeys, int key,
              std::string text) {
    unsigned held = kNoModifier;
    auto modifierOf = [](int k) -> unsigned {
        if (k == vk::kShift)
            return kShift;
        if (k == vk::kCtrl)
            return kCtrl;
        // Any modifier key other than Shift or Ctrl counts as Alt.
        return kAlt;
    };
    for (int m : modifierKeys) {
        held |= modifierOf(m);
        // A modifier's own press already includes itself: Ctrl+Shift+P gives Ctrl down {Ctrl},
        // Shift down {Ctrl|Shift}, P down and up {Ctrl|Shift}, Shift up {Ctrl}, Ctrl up {}.
        strokes.push_back({true, {m, held, {}}});
    }
    // Only the press carries the typed text; the release carries none.
    strokes.push_back({true, {key, held, std::move(text)}});
    strokes.push_back({false, {key, held, {}}});
    for (auto it = modifierKeys.rbegin(); it != modifierKeys.rend(); ++it) {
        held &= ~modifierOf(*it);
        strokes.push_back({false, {*it, held, {}}});
    }
}

}  // namespace

std::optional<PhysicalKey> physicalKeyOf(char c) {
    if (c >= 'a' && c <= 'z')
        return PhysicalKey{'A' + (c - 'a'), false};
    if (c >= 'A' && c <= 'Z')
        return PhysicalKey{c, true};
    if (c >= '0' && c <= '9')
        return PhysicalKey{c, false};
    if (c == ' ')
        return PhysicalKey{vk::kSpace, false};
    if (c == '\t')
        return PhysicalKey{vk::kTab, false};
    // The '\0' check is needed because strchr also finds a string's terminating null.
    if (const char* digit = std::strchr(kShiftedDigits, c); digit != nullptr && c != '\0') {
        return PhysicalKey{'0' + static_cast<int>(digit - kShiftedDigits), true};
    }
    for (const auto& symbol : kSymbolKeys) {
        if (c == symbol.plain)
            return PhysicalKey{symbol.key, false};
        if (c == symbol.shifted)
            return PhysicalKey{symbol.key, true};
    }
    return std::nullopt;
}

std::optional<std::vector<KeyStroke>> strokesForText(std::string_view text) {
    std::vector<KeyStroke> strokes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            // One character of UTF-8: the lead byte and its continuation bytes.
            std::size_t end = i + 1;
            // Continuation bytes have the top bits 10, so the scan stops at the next lead byte or
            // ASCII byte.
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
            // The whole UTF-8 sequence becomes one key of code 0, with no modifiers, carrying all
            // its bytes.
            addChord(strokes, {}, 0, std::string(text.substr(i, end - i)));
            // Set to end - 1 because the loop's ++i then lands on the next character.
            i = end - 1;
            continue;
        }
        const auto key = physicalKeyOf(text[i]);
        // Any character without a physical key fails the whole text, so no partial sequence is
        // returned.
        if (!key)
            return std::nullopt;
        // Tab types nothing: the console completes the word on its release.
        std::string typed = key->key == vk::kTab ? std::string() : std::string(1, text[i]);
        addChord(strokes, key->shift ? std::vector<int>{vk::kShift} : std::vector<int>{}, key->key,
                 std::move(typed));
    }
    return strokes;
}

std::optional<std::vector<KeyStroke>> strokesForKeyName(std::string_view name) {
    struct Named {
        std::string_view name;
        std::vector<int> modifiers;
        int key;
        std::string_view text;
    };
    static const Named kNamed[] = {
        {"Enter", {}, vk::kEnter, ""},
        {"Tab", {}, vk::kTab, ""},
        {"Backspace", {}, vk::kBackspace, ""},
        {"Space", {}, vk::kSpace, " "},
        {"F2", {}, vk::kF2, ""},
        {"F3", {}, vk::kF3, ""},
        {"Up", {}, vk::kUp, ""},
        {"Down", {}, vk::kDown, ""},
        {"Delete", {}, vk::kDelete, ""},
        {"Ctrl+Z", {vk::kCtrl}, vk::kZ, ""},
        {"Ctrl+P", {vk::kCtrl}, vk::kP, ""},
        {"Ctrl+Shift+P", {vk::kCtrl, vk::kShift}, vk::kP, ""},
        {"Ctrl+Delete", {vk::kCtrl}, vk::kDelete, ""},
        // Ctrl+Break arrives as the Cancel key.
        {"Ctrl+Break", {vk::kCtrl}, vk::kCancel, ""},
    };
    std::vector<KeyStroke> strokes;
    // A lone Shift or Ctrl is handled here rather than by addChord, which would add a second key
    // after the modifier: press with its own flag held, release with none.
    if (name == "Shift" || name == "Ctrl") {
        const int key = name == "Shift" ? vk::kShift : vk::kCtrl;
        const unsigned held = name == "Shift" ? kShift : kCtrl;
        strokes.push_back({true, {key, held, {}}});
        strokes.push_back({false, {key, kNoModifier, {}}});
        return strokes;
    }
    // Names match exactly and case-sensitively; the first equal row wins.
    for (const auto& named : kNamed) {
        if (named.name != name)
            continue;
        addChord(strokes, named.modifiers, named.key, std::string(named.text));
        return strokes;
    }
    return std::nullopt;
}

std::optional<KeyStroke> rawKeyStroke(std::string_view name, unsigned held, bool press) {
    if (name == "Shift" || name == "Ctrl") {
        const int key = name == "Shift" ? vk::kShift : vk::kCtrl;
        const unsigned own = name == "Shift" ? kShift : kCtrl;
        // A press adds the key's own flag to held and a release removes it: held {Ctrl} with Shift
        // pressed gives {Ctrl|Shift}.
        return KeyStroke{press, {key, press ? (held | own) : (held & ~own), {}}};
    }
    const bool shifted = (held & kShift) != 0;
    // A key types only on its press and only while neither Ctrl nor Alt is held.
    const bool typing = press && (held & (kCtrl | kAlt)) == 0;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Letter names are uppercase; "A" types 'A' with Shift held and 'a' without.
        const char typed = shifted ? name[0] : static_cast<char>(name[0] - 'A' + 'a');
        return KeyStroke{press, {name[0], held, typing ? std::string(1, typed) : ""}};
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        // "2" with Shift held types '@' from kShiftedDigits.
        const char typed = shifted ? kShiftedDigits[name[0] - '0'] : name[0];
        return KeyStroke{press, {name[0], held, typing ? std::string(1, typed) : ""}};
    }
    if (name == "Break")
        return KeyStroke{press, {(held & kCtrl) ? vk::kCancel : vk::kPause, held, {}}};
    struct Named {
        std::string_view name;
        int key;
        std::string_view text;
    };
    static constexpr Named kNamed[] = {
        {"Enter", vk::kEnter, ""},  {"Tab", vk::kTab, ""},   {"Backspace", vk::kBackspace, ""},
        {"Space", vk::kSpace, " "}, {"F2", vk::kF2, ""},     {"F3", vk::kF3, ""},
        {"Up", vk::kUp, ""},        {"Down", vk::kDown, ""}, {"Delete", vk::kDelete, ""},
    };
    for (const auto& named : kNamed) {
        if (named.name == name)
            return KeyStroke{press, {named.key, held, typing ? std::string(named.text) : ""}};
    }
    return std::nullopt;
}

}  // namespace pw
