/*
 * Holds the menu bar as one static table in bar order, giving each item its table name, its
 * caption and the title it drops down from. Lookups by item or by name are linear scans over the
 * table. opensDropDown names the three titles that own children in the table.
 */
#include "app/menu.hpp"

namespace pw {

const std::vector<MenuEntry>& menuEntries() {
    using enum MenuItem;
    // Captions keep their blanks as shown; every title has no parent.
    static const std::vector<MenuEntry> entries = {
        {FileTitle, "N1", "    文件操作", std::nullopt},
        {ClearView, "N2", "清空视图", FileTitle},
        {LoadLab, "N3", "装入文件", FileTitle},
        {SaveLab, "N4", "保存文件", FileTitle},
        {RestorePrevious, "N5", "上次操作", FileTitle},
        {Quit, "N6", "退出", FileTitle},
        {AddTitle, "N7", "    添加设备", std::nullopt},
        {AddRouter, "N8", "添加一个路由器", AddTitle},
        {AddSwitch, "N9", "添加一个交换机", AddTitle},
        {AddHost, "PC1", "添加一个PC机", AddTitle},
        {AddAll, "N10", "添加所有设备", AddTitle},
        {Exercises, "N11", "    实验内容", std::nullopt},
        {Commands, "N19", "    命令提示", std::nullopt},
        {IpOverview, "N12", "    显示IP地址", std::nullopt},
        {HelpTitle, "N13", "    帮助信息", std::nullopt},
        {UsageNotes, "N17", "使用说明", HelpTitle},
        {Homework, "N14", "  作业内容  ", std::nullopt},
        {HandIn, "N15", "  作业提交", std::nullopt},
    };
    return entries;
}

const MenuEntry& menuEntry(MenuItem item) {
    for (const auto& entry : menuEntries()) {
        if (entry.item == item)
            return entry;
    }
    // Every MenuItem value has a row, so this fallback to the FileTitle row is reached only for a
    // value outside the enum.
    return menuEntries().front();
}

std::optional<MenuItem> menuItemNamed(std::string_view name) {
    for (const auto& entry : menuEntries()) {
        if (entry.name == name)
            return entry.item;
    }
    // Names match exactly and are case-sensitive; an unknown name gives nullopt.
    return std::nullopt;
}

bool opensDropDown(MenuItem item) {
    return item == MenuItem::FileTitle || item == MenuItem::AddTitle || item == MenuItem::HelpTitle;
}

}  // namespace pw
