#pragma once
// The configuration store's content in memory: sections of key = value lines in
// file order. Section and key names are compared without regard to ASCII case;
// a key with an empty value is distinct from an absent key.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pw {

struct CaseInsensitiveHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept;
};

struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

class IniDocument {
  public:
    // Reads INI text: "[name]" lines open a section, "key=value" lines add a key
    // (the key is trimmed, the value kept as written but for a final carriage
    // return; another carriage return is a blank). A leading byte-order mark
    // is skipped. The first occurrence of a section or key wins, as later readers
    // would see it; lines of any other shape are ignored.
    static IniDocument parse(std::string_view text);
    std::string serialize() const;

    const std::string* find(std::string_view section, std::string_view key) const;
    // The key names of a section in file order; none when it is absent.
    std::vector<std::string> keys(std::string_view section) const;
    // Whether the document changed: setting the value a key already has does
    // not, nor does a key that could not be read back (see storableKey).
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool removeKey(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);
    bool hasSection(std::string_view section) const;
    // Whether `key` reads back as written: not empty, no blank at either end,
    // no "=" or line break, and not starting with "[".
    static bool storableKey(std::string_view key);
    bool empty() const { return sections_.empty(); }

  private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, std::size_t, CaseInsensitiveHash, CaseInsensitiveEqual>
            index;
        void reindex();
    };

    Section* findSection(std::string_view name);
    const Section* findSection(std::string_view name) const;
    void reindex();

    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t, CaseInsensitiveHash, CaseInsensitiveEqual> index_;
};

}  // namespace pw
