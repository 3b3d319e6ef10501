#pragma once
// The running configuration template `mrun`: 66 fixed lines that "show
// running-config" copies and then overwrites line by line from the store.
// Lines that are always overwritten hold placeholders that are never shown.

#include <array>
#include <string_view>

namespace pw::templates {

inline constexpr std::size_t kRunningConfigLines = 66;

const std::array<std::string_view, kRunningConfigLines>& mrun();

}  // namespace pw::templates
