/*
 * Builds the smb.conf text for the homework share as one string. A [global] part lets students
 * connect as guests, then the qov$ section takes folder and owner verbatim, without quoting, as
 * its path and force user.
 */
#include "share_section.hpp"

namespace pw::classroom {

std::string shareSection(const std::string& folder, const std::string& owner) {
    return "# In the [global] section of /etc/samba/smb.conf: students submit as guests.\n"
           "[global]\n"
           "   map to guest = Bad User\n"
           "   server min protocol = SMB2\n"
           "\n"
           "# The homework share; each submission arrives as NAME + last address part + .txt.\n"
           "[qov$]\n"
           "   comment = Pathwick homework\n"
           "   path = " +
           folder +
           "\n"
           "   browseable = no\n"
           "   guest ok = yes\n"
           "   read only = no\n"
           "   force user = " +
           owner +
           "\n"
           "   create mask = 0644\n";
}

}  // namespace pw::classroom
