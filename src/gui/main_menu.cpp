/*
 * Builds the main window's menu bar from the entries of menuEntries, in table order. A top-level
 * entry that opensDropDown becomes a drop-down, any other top-level entry becomes a plain action
 * on the bar, and an entry with a parent becomes an item in that parent's drop-down. Every choice
 * calls shell.choose with the entry's MenuItem.
 */
#include "main_menu.hpp"

#include <QMenu>
#include <QMenuBar>
#include <map>

#include "app/main_shell.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

// The captions carry no accelerators; a '&' would make one, so it is doubled.
QString menuCaption(std::string_view caption) {
    // A caption "A&B" becomes "A&&B", which Qt shows as "A&B" with no shortcut letter.
    return qs(caption).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

void buildMainMenu(QMenuBar& bar, MainShell& shell) {
    // The bar stays inside the window instead of going to a platform-wide menu bar.
    bar.setNativeMenuBar(false);
    std::map<MenuItem, QMenu*> dropDowns;
    for (const auto& entry : menuEntries()) {
        const MenuItem item = entry.item;
        const QString caption = menuCaption(entry.caption);
        auto choose = [&shell, item] { shell.choose(item); };
        if (entry.parent) {
            const auto owner = dropDowns.find(*entry.parent);
            // A child whose parent is not yet in dropDowns is dropped without notice, so a parent
            // must come before its children in the table.
            if (owner == dropDowns.end())
                continue;
            QAction* action = owner->second->addAction(caption);
            action->setObjectName(qs(entry.name));
            QObject::connect(action, &QAction::triggered, &bar, choose);
        } else if (opensDropDown(item)) {
            QMenu* menu = bar.addMenu(caption);
            menu->setObjectName(qs(entry.name));
            menu->menuAction()->setObjectName(qs(entry.name));
            // Opening the drop-down is the click on its title.
            QObject::connect(menu, &QMenu::aboutToShow, &bar, choose);
            dropDowns.emplace(item, menu);
        } else {
            QAction* action = bar.addAction(caption);
            action->setObjectName(qs(entry.name));
            QObject::connect(action, &QAction::triggered, &bar, choose);
        }
    }
}

}  // namespace pw::gui
