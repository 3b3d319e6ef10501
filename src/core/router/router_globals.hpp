#pragma once
// Router interpreter state that is not in the store: single values shared by
// all six routers, so switching to another router's console keeps them.

#include <string>

namespace pw {

struct RouterGlobals {
    std::string aclNumber;  // access-list lines being collected
    std::string aclBuffer;
    // ROM monitor variables; tftpServer is also set by the copy dialogue.
    std::string romIpAddress;
    std::string romSubnetMask;
    std::string tftpServer;
    std::string tftpFile;
};

}  // namespace pw
