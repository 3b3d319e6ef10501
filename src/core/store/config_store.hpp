#pragma once
// The configuration store sim.ini: the lab's only model. Reads are served from
// memory, which always equals what the last successful write put on disk or,
// after a failed write, what the next write will put there. Every write
// replaces the file atomically before it returns.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.hpp"
#include "store/ini_document.hpp"

namespace pw {

// No value the lab stores comes near this; values that grow by appending
// (network lists, access lists, VLAN member lists) stop here. It is larger
// than the longest console line, so any single typed line still stores.
inline constexpr std::size_t kLongestStoreValue = 256 * 1024;

class ConfigStore {
  public:
    ConfigStore(FileSystem& files, std::string path);

    const std::string& path() const { return path_; }

    // The stored value; the default only when the key is absent.
    std::string read(std::string_view section, std::string_view key,
                     std::string_view defaultValue = {}) const;
    bool has(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;
    // The key names of a section in file order (the VLAN member lists are
    // the keys of section "vlan"); none when the section is absent.
    std::vector<std::string> keys(std::string_view section) const;

    // Each change reaches the disk before it returns; false (and the error
    // handler called) when it could not, the change then staying in memory.
    // Writing the value a key already holds, or deleting an absent key or
    // section, is no change: nothing is written. A key the file could not
    // give back (IniDocument::storableKey) is refused: false, nothing stored.
    // So is a value longer than kLongestStoreValue: false, the refusal handler
    // told, the key keeping what it held.
    bool write(std::string_view section, std::string_view key, std::string_view value);
    bool deleteKey(std::string_view section, std::string_view key);
    bool eraseSection(std::string_view section);

    // Whole-file operations go through the store so that the next read sees them.
    IoResult copyIn(const std::string& from);             // the file at `from` becomes the store
    IoResult replaceContent(const std::string& content);  // these bytes become the store
    IoResult copyOut(const std::string& to) const;        // saved over `to` as an editor does
    IoResult deleteFile();                                // the store becomes empty, the file gone

    // Groups the changes of one handler into one file rewrite. Nothing else runs
    // between them (there is one thread), so no reader can see the difference.
    class Batch {
      public:
        explicit Batch(ConfigStore& store) : store_(store) { ++store_.batchDepth_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        ConfigStore& store_;
    };

    // Whether the file still holds what it held before a write that failed:
    // the changes since then are only in memory.
    bool behindOnDisk() const { return lastFlushFailed_; }

    // The text of the store as it stands on disk after a successful write.
    std::string text() const { return doc_.serialize(); }

    // Called with a sentence for the user when a change cannot reach the disk.
    void setWriteErrorHandler(std::function<void(const std::string&)> handler);
    // Called with a sentence for the user when a value is refused as too long.
    void setRefusalHandler(std::function<void(const std::string&)> handler);

  private:
    bool changed();
    bool flush();

    FileSystem& files_;
    std::string path_;
    IniDocument doc_;
    std::function<void(const std::string&)> onWriteError_;
    std::function<void(const std::string&)> onRefusal_;
    bool lastFlushFailed_ = false;
    int batchDepth_ = 0;
    bool batchDirty_ = false;
};

}  // namespace pw
