#pragma once
// The help tree of the router and switch consoles' "?" help: entries of a key
// line ("?" + context for the router, "??" + context for the switch), a line
// "=", the body lines and an empty line. The router entries come first; the
// text is searched by substring, so its exact characters matter.

#include <string>

namespace pw::templates {

const std::string& helpTree();

}  // namespace pw::templates
