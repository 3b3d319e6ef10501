#pragma once
// Lab files: byte copies of the store with the canvas layout in section
// `device`, one key per ControlIndex: "left,top", followed by "*" when shown.

#include <optional>
#include <string>
#include <vector>

#include "store/config_store.hpp"
#include "topology/canvas.hpp"

namespace pw {

inline constexpr std::string_view kLayoutSection = "device";
// A lab holds a few dozen kilobytes; anything this large is not one.
inline constexpr std::size_t kLargestLabFile = 4 * 1024 * 1024;
inline constexpr std::string_view kTooLargeForALab = "文件太大，实验文件不会超过 4 MB";

// Why a file's content cannot be a lab (in a sentence for the user), or nullopt.
std::optional<std::string> notALabReason(const std::string& content);

// savep: writes the position and visibility of every canvas control.
void savep(ConfigStore& store, const Canvas& canvas);

// loadp: applies the layout to the canvas. A missing entry leaves its control as
// it is; an entry that is not two decimal integers too: its key is returned.
std::vector<std::string> loadp(const ConfigStore& store, Canvas& canvas);

}  // namespace pw
