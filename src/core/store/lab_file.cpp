#include "store/lab_file.hpp"

#include "store/ini_document.hpp"
#include "text/slice.hpp"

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

void savep(ConfigStore& store, const Canvas& canvas) {
    ConfigStore::Batch batch(store);
    for (int i = 0; i < Canvas::kControlCount; ++i) {
        const Control& c = canvas.at(i);
        store.write(kLayoutSection, std::to_string(i),
                    std::to_string(c.left) + "," + std::to_string(c.top) + (c.visible ? "*" : ""));
    }
}

std::vector<std::string> loadp(const ConfigStore& store, Canvas& canvas) {
    std::vector<std::string> skipped;
    for (int i = 0; i < Canvas::kControlCount; ++i) {
        const std::string key = std::to_string(i);
        std::string value = store.read(kLayoutSection, key);
        if (value.empty())
            continue;
        const bool shown = value.back() == '*';
        if (shown)
            value.pop_back();
        const auto left = text::parseInt(text::before(value, ","));
        const auto top = text::parseInt(text::after(value, ","));
        if (!left || !top || *left < -100000 || *left > 100000 || *top < -100000 || *top > 100000) {
            skipped.push_back(key);
            continue;
        }
        canvas.setVisible(i, shown);
        canvas.moveTo(i, static_cast<int>(*left), static_cast<int>(*top));
    }
    return skipped;
}

}  // namespace pw
