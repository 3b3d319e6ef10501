#include "store/lab_file.hpp"

#include "store/ini_document.hpp"

namespace pw {

std::optional<std::string> notALabReason(const std::string& content) {
    if (content.size() > kLargestLabFile)
        return std::string(kTooLargeForALab);
    if (content.find('\0') != std::string::npos)
        return "文件含有二进制数据";
    if (!IniDocument::parse(content).hasSection(kLayoutSection))
        return "文件中没有设备布局 [device]";
    return std::nullopt;
}

}  // namespace pw
