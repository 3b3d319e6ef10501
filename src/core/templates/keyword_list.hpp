#pragma once
// The keyword list of Tab completion: one keyword per line between a family
// marker ("/" router, "?" switch, "#" host) and a closing ".". The first line
// is "." alone, which makes a failed search give the empty keyword.

#include <string>

namespace pw::templates {

const std::string& keywordList();

}  // namespace pw::templates
