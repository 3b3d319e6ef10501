#include "store/lab_file.hpp"

#include "store/ini_document.hpp"

namespace pw {

namespace {

// Whether the lab, its layout replaced by the largest one, stays within the
// limit. The layout's lines are subtracted, not removed: removing a key costs
// what its section holds.
bool leavesRoomForTheLayout(const IniDocument& doc) {
    std::size_t size = doc.serialize().size();
    for (int entry = 0; entry < kLayoutEntries; ++entry) {
        const std::string key = std::to_string(entry);
        if (const std::string* value = doc.find(kLayoutSection, key))
            size -= key.size() + 1 + value->size() + 1;  // its line "key=value\n"
    }
    return size + kLayoutRoom <= kLargestLabFile;
}

}  // namespace

std::optional<std::string> notALabReason(const std::string& content) {
    if (content.size() > kLargestLabFile)
        return std::string(kTooLargeForALab);
    if (content.find('\0') != std::string::npos)
        return "文件含有二进制数据";
    const IniDocument doc = IniDocument::parse(content);
    if (!doc.hasSection(kLayoutSection))
        return "文件中没有设备布局 [device]";
    if (!leavesRoomForTheLayout(doc))
        return std::string(kTooLargeForALab);
    return std::nullopt;
}

IoResult copyOutLab(const ConfigStore& store, const std::string& path) {
    if (!leavesRoomForTheLayout(IniDocument::parse(store.text())))
        return IoResult::failure(std::string(kTooLargeToSave));
    return store.copyOut(path);
}

}  // namespace pw
