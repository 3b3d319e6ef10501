#pragma once
// `shrun`, the running configuration: the template `mrun` with a fixed set of
// its lines overwritten from the router's store section. Running and startup
// configuration are the same text, since the store is the only configuration.

#include <string>
#include <vector>

#include "platform/text_box.hpp"
#include "store/config_store.hpp"

namespace pw {

// The 66 lines of the running configuration of `device`. Reads the store only.
std::vector<std::string> runningConfigLines(const ConfigStore& store, const std::string& device);

// Appends the running configuration to the router console as one block of lines.
void shrun(TextBox& console, const ConfigStore& store, const std::string& device);

}  // namespace pw
