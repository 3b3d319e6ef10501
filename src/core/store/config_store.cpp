/*
 * Keeps the lab's IniDocument in memory and mirrors every change to the file at path_. write,
 * deleteKey and eraseSection change the document and then call changed, which either marks an open
 * Batch dirty or rewrites the whole file at once. The outermost Batch's destructor does the one
 * deferred rewrite, and lastFlushFailed_ keeps the error handler to one call per run of failures.
 */
#include "store/config_store.hpp"

namespace pw {

ConfigStore::ConfigStore(FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {
    // A file that cannot be read leaves the store empty, and its error text is dropped.
    std::string ignored;
    if (auto content = files_.readAll(path_, &ignored))
        doc_ = IniDocument::parse(*content);
}

std::string ConfigStore::read(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const {
    const std::string* value = doc_.find(section, key);
    return value ? *value : std::string(defaultValue);
}

bool ConfigStore::has(std::string_view section, std::string_view key) const {
    return doc_.find(section, key) != nullptr;
}

bool ConfigStore::hasSection(std::string_view section) const {
    return doc_.hasSection(section);
}

std::vector<std::string> ConfigStore::keys(std::string_view section) const {
    return doc_.keys(section);
}

bool ConfigStore::write(std::string_view section, std::string_view key, std::string_view value) {
    // A key the file could not give back is refused; writing the value a key
    // already holds changes nothing on disk.
    if (!IniDocument::storableKey(key))
        return false;
    if (value.size() > kLongestStoreValue) {
        if (onRefusal_)
            onRefusal_("[" + std::string(section) + "] " + std::string(key) +
                       " 的值将超过 256 KB，这次修改没有保存。");
        return false;
    }
    if (!doc_.set(section, key, value))
        return true;
    return changed();
}

bool ConfigStore::deleteKey(std::string_view section, std::string_view key) {
    if (!doc_.removeKey(section, key))
        return true;
    return changed();
}

bool ConfigStore::eraseSection(std::string_view section) {
    if (!doc_.removeSection(section))
        return true;
    return changed();
}

IoResult ConfigStore::copyIn(const std::string& from) {
    std::string error;
    const auto content = files_.readAll(from, &error);
    if (!content)
        return IoResult::failure(error);
    return replaceContent(*content);
}

IoResult ConfigStore::replaceContent(const std::string& content) {
    // The disk is replaced before memory, so a failed replace leaves both as they were. After
    // success both hold the new content, pending batch changes included, so the flags are cleared.
    IoResult result = files_.replaceAtomically(path_, content);
    if (!result.ok)
        return result;
    doc_ = IniDocument::parse(content);
    lastFlushFailed_ = false;
    batchDirty_ = false;
    return result;
}

IoResult ConfigStore::copyOut(const std::string& to) const {
    return files_.saveOver(to, doc_.serialize());
}

IoResult ConfigStore::deleteFile() {
    IoResult result = files_.remove(path_);
    if (result.ok) {
        doc_ = IniDocument();
        lastFlushFailed_ = false;
        batchDirty_ = false;
    }
    return result;
}

void ConfigStore::setWriteErrorHandler(std::function<void(const std::string&)> handler) {
    onWriteError_ = std::move(handler);
}

void ConfigStore::setRefusalHandler(std::function<void(const std::string&)> handler) {
    onRefusal_ = std::move(handler);
}

ConfigStore::Batch::~Batch() {
    // Only the outermost batch flushes. batchDirty_ is cleared first, and the flush result reaches
    // no caller, only the write error handler.
    if (--store_.batchDepth_ == 0 && store_.batchDirty_) {
        store_.batchDirty_ = false;
        store_.flush();
    }
}

bool ConfigStore::changed() {
    if (batchDepth_ > 0) {
        batchDirty_ = true;
        // Inside a batch a change reports success before any disk write; a later failure shows
        // only through the write error handler.
        return true;
    }
    return flush();
}

bool ConfigStore::flush() {
    const IoResult result = files_.replaceAtomically(path_, doc_.serialize());
    if (result.ok) {
        lastFlushFailed_ = false;
        return true;
    }
    // Report the first failure of a run of failures; the change is kept in
    // memory and reaches the disk with the next write that succeeds.
    if (!lastFlushFailed_ && onWriteError_)
        onWriteError_(result.error);
    lastFlushFailed_ = true;
    return false;
}

}  // namespace pw
