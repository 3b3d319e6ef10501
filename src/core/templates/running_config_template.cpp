#include "templates/running_config_template.hpp"

namespace pw::templates {

namespace {

// The line numbers matter: the renderer overwrites lines by their position.
constexpr std::array<std::string_view, kRunningConfigLines> kMrun = {
    "Building configuration...",                       // 0
    "",                                                // 1
    "Current configuration : 729 bytes",               // 2
    "!",                                               // 3
    "version 12.2",                                    // 4
    "service timestamps debug uptime",                 // 5
    "service timestamps log uptime",                   // 6
    "no service password-encryption",                  // 7
    "!",                                               // 8
    "hostname Router",                                 // 9
    "!",                                               // 10
    "enable secret 5 $1$Kp2w$Vn4qTr8sLm2xHc7dYb0Z/.",  // 11
    "enable password qx",                              // 12
    "!",                                               // 13
    "ip subnet-zero",                                  // 14
    "no ip routing",                                   // 15
    "!",                                               // 16
    "!",                                               // 17
    "!",                                               // 18
    "!",                                               // 19
    "!",                                               // 20
    "interface FastEthernet0/0",                       // 21
    " ip address 10.65.0.100 255.255.0.0",             // 22
    " no ip route-cache",                              // 23
    " no ip mroute-cache",                             // 24
    " half-duplex",                                    // 25
    " shutdown",                                       // 26
    "!",                                               // 27
    "interface FastEthernet0/1",                       // 28
    " ip address 10.65.0.101 255.255.0.0",             // 29
    " no ip route-cache",                              // 30
    " no ip mroute-cache",                             // 31
    " duplex auto",                                    // 32
    " shutdown",                                       // 33
    "!",                                               // 34
    "interface Serial0/0",                             // 35
    " no ip address",                                  // 36
    " no ip route-cache",                              // 37
    " no ip mroute-cache",                             // 38
    "!",                                               // 39
    " shutdown",                                       // 40
    "!",                                               // 41
    "interface Serial0/1",                             // 42
    " no ip address",                                  // 43
    " no ip route-cache",                              // 44
    " no ip mroute-cache",                             // 45
    "!",                                               // 46
    " shutdown",                                       // 47
    "!",                                               // 48
    "ip classless",                                    // 49
    "no ip http server",                               // 50
    "ip pim bidir-enable",                             // 51
    "!",                                               // 52
    "snmp-server community quorin RO",                 // 53
    "!",                                               // 54
    "line con 0",                                      // 55
    "",                                                // 56
    "",                                                // 57
    "line aux 0",                                      // 58
    "",                                                // 59
    "line vty 0 4",                                    // 60
    " password c",                                     // 61
    " login",                                          // 62
    "!",                                               // 63
    "!",                                               // 64
    "end",                                             // 65
};

}  // namespace

// Returns a const reference to the one static array, so a renderer that overwrites lines has to
// work on its own copy. A line's position inside an interface block is the block's start plus its
// offset: the address of FastEthernet0/1 sits at 28 + 1 = 29, just as that of FastEthernet0/0 sits
// at 21 + 1 = 22. Indices 56, 57 and 59 are empty lines in the template.
const std::array<std::string_view, kRunningConfigLines>& mrun() {
    return kMrun;
}

}  // namespace pw::templates
