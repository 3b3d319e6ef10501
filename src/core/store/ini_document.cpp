/*
 * Parses INI text into sections of key-value entries kept in file order, each with a hash index
 * from name to position, and serializes them back. The first occurrence wins: the lines under a
 * repeated section header are ignored, and so is a repeated key. set, removeKey and removeSection
 * keep the indexes in step with the vectors, rebuilding them after a removal. Keys and section
 * names are trimmed; values are kept as written after "=".
 */
#include "store/ini_document.hpp"

#include "text/slice.hpp"

namespace pw {

namespace {

char lower(char c) {
    // Works on ASCII letters only; other bytes, including those of multi-byte characters, are left
    // as they are.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names and values are single-line text; a line break inside one would
// otherwise split it into new keys when the file is read back.
std::string singleLine(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return out;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool IniDocument::storableKey(std::string_view key) {
    // The reader trims a key, ends it at the first "=", reads a carriage
    // return as a blank and takes a line that starts with "[" and ends with
    // "]" for a section.
    return !key.empty() && text::trim(key) == key &&
           key.find_first_of("=\r\n") == std::string_view::npos && key.front() != '[';
}

std::size_t CaseInsensitiveHash::operator()(std::string_view s) const noexcept {
    std::size_t h = 1469598103934665603ull;
    for (char c : s) {
        // Each byte is lowered before mixing, so names that differ only in letter case hash alike,
        // as CaseInsensitiveEqual requires of the same index.
        h ^= static_cast<unsigned char>(lower(c));
        h *= 1099511628211ull;
    }
    return h;
}

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    return text::equalsIgnoreCase(a, b);
}

void IniDocument::Section::reindex() {
    index.clear();
    // Rebuilt whole because erasing an entry moves every later one down a position.
    for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].key, i);
}

void IniDocument::reindex() {
    index_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) index_.emplace(sections_[i].name, i);
}

IniDocument IniDocument::parse(std::string_view content) {
    IniDocument doc;
    Section* current = nullptr;
    bool currentIsDuplicate = false;
    std::size_t start = 0;
    // A byte-order mark some editors put first is not part of the first line.
    if (content.starts_with(kByteOrderMark))
        start = kByteOrderMark.size();
    // The bound is inclusive, so text without a final line break still yields its last line. After
    // "a\n" the extra empty line is skipped because it has no "=" and no brackets.
    while (start <= content.size()) {
        auto end = content.find('\n', start);
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        // CR LF is a line break; a carriage return left inside a line is a
        // blank, as it is in what the store writes, so a value survives any
        // number of saves and loads unchanged.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::string ownLine;
        if (line.find('\r') != std::string_view::npos) {
            ownLine = singleLine(line);
            line = ownLine;
        }

        const std::string trimmed = text::trim(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            // "[ ROA ]" names section "ROA"; if that name is already indexed, the lines that
            // follow belong to a duplicate and are dropped.
            const std::string name = text::trim(trimmed.substr(1, trimmed.size() - 2));
            current = doc.findSection(name);
            currentIsDuplicate = current != nullptr;
            if (current == nullptr) {
                doc.sections_.push_back(Section{name, {}, {}});
                doc.index_.emplace(name, doc.sections_.size() - 1);
                // current is set again after every push_back, since a push may move the sections
                // and leave older pointers dangling.
                current = &doc.sections_.back();
            }
            continue;
        }
        const auto eq = line.find('=');
        // Lines before the first section, under a repeated section, or without "=" hold no entry.
        if (current == nullptr || currentIsDuplicate || eq == std::string_view::npos)
            continue;
        const std::string key = text::trim(line.substr(0, eq));
        if (key.empty() || current->index.contains(key))
            continue;
        // The value is everything after the first "=", untrimmed, so "k = v" stores " v" under
        // "k".
        current->entries.push_back(Entry{key, std::string(line.substr(eq + 1))});
        current->index.emplace(key, current->entries.size() - 1);
    }
    return doc;
}

std::string IniDocument::serialize() const {
    std::string out;
    // Sections and entries come out in the order they were first read or added, with no blank
    // lines between them.
    for (const auto& section : sections_) {
        out += '[';
        out += section.name;
        out += "]\n";
        for (const auto& entry : section.entries) {
            out += entry.key;
            out += '=';
            out += entry.value;
            out += '\n';
        }
    }
    return out;
}

IniDocument::Section* IniDocument::findSection(std::string_view name) {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &sections_[it->second];
}

const IniDocument::Section* IniDocument::findSection(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &sections_[it->second];
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (s == nullptr)
        return nullptr;
    const auto it = s->index.find(key);
    // The pointer points into the entries vector, and a later set or removal invalidates it;
    // ConfigStore::read copies the value at once.
    return it == s->index.end() ? nullptr : &s->entries[it->second].value;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* s = findSection(section)) {
        names.reserve(s->entries.size());
        for (const auto& entry : s->entries) names.push_back(entry.key);
    }
    return names;
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    // Returns false both for a refused key and for an unchanged value; callers that must tell the
    // two apart check storableKey first.
    if (!storableKey(key))
        return false;
    const std::string sectionName = singleLine(section);
    Section* s = findSection(sectionName);
    if (s == nullptr) {
        sections_.push_back(Section{sectionName, {}, {}});
        index_.emplace(sections_.back().name, sections_.size() - 1);
        s = &sections_.back();
    }
    const auto it = s->index.find(key);
    // The comparison is made after line breaks become blanks, so writing "a\nb" over a stored "a
    // b" is no change.
    std::string stored = singleLine(value);
    if (it != s->index.end()) {
        std::string& current = s->entries[it->second].value;
        if (current == stored)
            return false;
        current = std::move(stored);
        return true;
    }
    s->entries.push_back(Entry{std::string(key), std::move(stored)});
    s->index.emplace(s->entries.back().key, s->entries.size() - 1);
    return true;
}

bool IniDocument::removeKey(std::string_view section, std::string_view key) {
    Section* s = findSection(section);
    if (s == nullptr)
        return false;
    const auto it = s->index.find(key);
    if (it == s->index.end())
        return false;
    s->entries.erase(s->entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Without the rebuild the index would point each later key at the entry after it.
    s->reindex();
    return true;
}

bool IniDocument::removeSection(std::string_view section) {
    const auto it = index_.find(section);
    if (it == index_.end())
        return false;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
    reindex();
    return true;
}

bool IniDocument::hasSection(std::string_view section) const {
    return findSection(section) != nullptr;
}

}  // namespace pw
