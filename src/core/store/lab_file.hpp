#pragma once
// Lab files: byte copies of the store with the canvas layout in section
// `device` (topology/canvas_layout.hpp writes and reads it).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/config_store.hpp"

namespace pw {

inline constexpr std::string_view kLayoutSection = "device";
// A lab holds a few dozen kilobytes; anything this large is not one.
inline constexpr std::size_t kLargestLabFile = 4 * 1024 * 1024;
inline constexpr std::string_view kTooLargeForALab = "文件太大，实验文件不会超过 4 MB";

// Room a lab must leave under kLargestLabFile for the layout the canvas
// writes into it: kLayoutEntries entries "index=left,top*" (keys "0" to "126")
// of at most 29 bytes each. Anything else in the section counts as the lab's.
inline constexpr int kLayoutEntries = 127;
inline constexpr std::size_t kLayoutRoom = 8 * 1024;
inline constexpr std::string_view kTooLargeToSave =
    "实验太大，保存后将无法再装入（实验文件不会超过 4 MB）";

// Why a file's content cannot be a lab (in a sentence for the user), or nullopt.
// A lab is refused when, with the largest layout, it would no longer fit the
// limit: whatever the program writes it can load again.
std::optional<std::string> notALabReason(const std::string& content);

// Saves the store over `path` (as ConfigStore::copyOut), unless the file
// could not be loaded again: then nothing is written and the error says so.
IoResult copyOutLab(const ConfigStore& store, const std::string& path);

}  // namespace pw
