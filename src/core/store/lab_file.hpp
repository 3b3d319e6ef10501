#pragma once
// Lab files: byte copies of the store with the canvas layout in section
// `device` (topology/canvas_layout.hpp writes and reads it).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

inline constexpr std::string_view kLayoutSection = "device";
// A lab holds a few dozen kilobytes; anything this large is not one.
inline constexpr std::size_t kLargestLabFile = 4 * 1024 * 1024;
inline constexpr std::string_view kTooLargeForALab = "文件太大，实验文件不会超过 4 MB";

// Why a file's content cannot be a lab (in a sentence for the user), or nullopt.
std::optional<std::string> notALabReason(const std::string& content);

}  // namespace pw
