#pragma once
// The switch console's two show commands, which the dispatcher prints before
// the interpreter's reply: the running configuration (the template `srun`
// with some lines overwritten from the switch's section) and the VLAN list.
// Both only read the store.

#include <string>
#include <vector>

#include "platform/text_box.hpp"
#include "store/config_store.hpp"

namespace pw {

// The 54 lines of the running configuration of switch `device`.
std::vector<std::string> switchRunningConfigLines(const ConfigStore& store,
                                                  const std::string& device);
// The VLAN list: nothing when the database is empty, else a line with the
// names and one line per VLAN with its members as stored.
std::vector<std::string> vlanListLines(const ConfigStore& store);

// Both append their lines to the console as one block.
void showSwitchRunningConfig(TextBox& console, const ConfigStore& store, const std::string& device);
void shvln(TextBox& console, const ConfigStore& store);

}  // namespace pw
