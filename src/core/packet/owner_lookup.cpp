/*
 * Finds which device or router port holds an address by scanning the store on each call. The
 * matches lambda stores every value it reads before comparing it, and the first hit returns at
 * once, with owner set to the name that was being probed.
 */
#include "packet/owner_lookup.hpp"

#include "routing/address.hpp"
#include "routing/interface_slots.hpp"
#include "store/key_schema.hpp"

namespace pw {

OwnerLookup searchjk(const ConfigStore& store, std::string_view address) {
    OwnerLookup found;
    auto matches = [&](const std::string& section, const std::string& key) {
        found.ownerAddress = store.read(section, key);
        return addressOf(found.ownerAddress) == address;
    };
    // The letter loop is the outermost one, so every device of letter A is tried before any of
    // letter B. If a ROA address slot and PCB held the same address, the ROA port would be
    // returned.
    for (char letter = 'A'; letter <= 'H'; ++letter) {
        const std::string host = std::string("PC") + letter;
        if (matches(host, keys::address(host))) {
            found.owner = host;
            return found;
        }
        const std::string sw = std::string("SW") + letter;
        if (matches(sw, keys::address(sw))) {
            found.owner = sw;
            return found;
        }
        const std::string router = std::string("RO") + letter;
        for (const auto& slot : kInterfaceSlots) {
            if (matches(router, keys::address(router + std::string(slot.name)))) {
                found.owner = router + std::string(slot.port);
                return found;
            }
        }
    }
    return found;
}

}  // namespace pw
