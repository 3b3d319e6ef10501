#pragma once

#include <string>

namespace pw::classroom {

// The smb.conf lines that serve `folder` (absolute) as the homework share qov$
// for guests, files written as `owner`.
std::string shareSection(const std::string& folder, const std::string& owner);

}  // namespace pw::classroom
