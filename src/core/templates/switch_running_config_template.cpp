/*
 * Holds the 54 lines of the switch's running configuration template as a constexpr std::array
 * whose size is fixed by kSwitchRunningConfigLines. Passing more initialisers than that constant
 * fails to compile, and passing fewer would leave empty entries at the end. The eight FastEthernet
 * headers each take two lines, a name and a "!", so port n sits at 17 + 2n: port 1 at 19 and port
 * 8 at 33. The VLAN1 block fills 35 to 39 and the default gateway is 40. The engine ID line is
 * split over 41 and 42, with the first part ending in a blank.
 */
#include "templates/switch_running_config_template.hpp"

namespace pw::templates {

namespace {

// The line numbers matter: the renderer overwrites lines by their position.
constexpr std::array<std::string_view, kSwitchRunningConfigLines> kSrun = {
    "Building configuration...",                       // 0
    "",                                                // 1
    "Current configuration:",                          // 2
    "!",                                               // 3
    "version 12.0",                                    // 4
    "service timestamps debug uptime",                 // 5
    "service timestamps log uptime",                   // 6
    "no service password-encryption",                  // 7
    "!",                                               // 8
    "hostname Switch",                                 // 9
    "!",                                               // 10
    "enable secret 5 $1$Tz8r$Hq3LmW9pXc5vRt2KbN7y01",  // 11
    "!",                                               // 12
    "!",                                               // 13
    "!",                                               // 14
    "!",                                               // 15
    "ip subnet-zero",                                  // 16
    "!",                                               // 17
    "!",                                               // 18
    "interface FastEthernet0/1",                       // 19
    "!",                                               // 20
    "interface FastEthernet0/2",                       // 21
    "!",                                               // 22
    "interface FastEthernet0/3",                       // 23
    "!",                                               // 24
    "interface FastEthernet0/4",                       // 25
    "!",                                               // 26
    "interface FastEthernet0/5",                       // 27
    "!",                                               // 28
    "interface FastEthernet0/6",                       // 29
    "!",                                               // 30
    "interface FastEthernet0/7",                       // 31
    "!",                                               // 32
    "interface FastEthernet0/8",                       // 33
    "!",                                               // 34
    "interface VLAN1",                                 // 35
    " ip address 10.65.1.100 255.255.0.0",             // 36
    " no ip directed-broadcast",                       // 37
    " no ip route-cache",                              // 38
    "!",                                               // 39
    "ip default-gateway 10.65.0.1",                    // 40
    "snmp-server engineID local ",                     // 41
    "0000000902000004DDD1CA80",                        // 42
    "snmp-server community velmora RW",                // 43
    "snmp-server community quorin RO",                 // 44
    "!",                                               // 45
    "line con 0",                                      // 46
    " transport input none",                           // 47
    " stopbits 1",                                     // 48
    "line vty 0 4",                                    // 49
    " password c",                                     // 50
    " login",                                          // 51
    "!",                                               // 52
    "end",                                             // 53
};

}  // namespace

// Returns a const reference to the one static array, so any overwriting must happen on a copy. The
// console lines run from 46 to 48 and the vty lines from 49 to 51, with "end" last at 53; a
// renderer that counts lines depends on all of these staying where they are.
const std::array<std::string_view, kSwitchRunningConfigLines>& srun() {
    return kSrun;
}

}  // namespace pw::templates
