#pragma once
// The switch's running configuration template `srun`: 54 fixed lines that
// "show running-config" copies and then overwrites line by line from the
// store. Lines that are always overwritten hold placeholders never shown.

#include <array>
#include <string_view>

namespace pw::templates {

inline constexpr std::size_t kSwitchRunningConfigLines = 54;

const std::array<std::string_view, kSwitchRunningConfigLines>& srun();

}  // namespace pw::templates
