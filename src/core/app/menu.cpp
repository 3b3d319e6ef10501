#include "app/menu.hpp"

namespace pw {

const std::vector<MenuEntry>& menuEntries() {
    using enum MenuItem;
    static const std::vector<MenuEntry> entries = {
        {N1, "N1", "    文件操作", std::nullopt},
        {N2, "N2", "清空视图", N1},
        {N3, "N3", "装入文件", N1},
        {N4, "N4", "保存文件", N1},
        {N5, "N5", "上次操作", N1},
        {N6, "N6", "退出", N1},
        {N7, "N7", "    添加设备", std::nullopt},
        {N8, "N8", "添加一个路由器", N7},
        {N9, "N9", "添加一个交换机", N7},
        {PC1, "PC1", "添加一个PC机", N7},
        {N10, "N10", "添加所有设备", N7},
        {N11, "N11", "    实验内容", std::nullopt},
        {N19, "N19", "    命令提示", std::nullopt},
        {N12, "N12", "    显示IP地址", std::nullopt},
        {N13, "N13", "    帮助信息", std::nullopt},
        {N17, "N17", "使用说明", N13},
        {N14, "N14", "  作业内容  ", std::nullopt},
        {N15, "N15", "  作业提交", std::nullopt},
    };
    return entries;
}

const MenuEntry& menuEntry(MenuItem item) {
    for (const auto& entry : menuEntries()) {
        if (entry.item == item)
            return entry;
    }
    return menuEntries().front();
}

std::optional<MenuItem> menuItemNamed(std::string_view name) {
    for (const auto& entry : menuEntries()) {
        if (entry.name == name)
            return entry.item;
    }
    return std::nullopt;
}

bool opensDropDown(MenuItem item) {
    return item == MenuItem::N1 || item == MenuItem::N7 || item == MenuItem::N13;
}

}  // namespace pw
