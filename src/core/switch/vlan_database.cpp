/*
 * Keeps the VLAN section's name list and per-VLAN member lists in step with each switch's access
 * VLAN keys, editing every list as a bar list through withoutEntry. The last three functions each
 * open a ConfigStore::Batch and then call the lower helpers. createVlan and deleteVlan rewrite the
 * current database through delvlanh, and deleteVlan also clears the VLAN's ports through delvlan.
 * assignPort first removes the port everywhere with delvljk and only then adds it.
 */
#include "switch/vlan_database.hpp"

#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "topology/devices.hpp"

namespace pw::vlan_database {

using namespace keys;

// Rebuilds the list entry by entry, so every duplicate of name goes and the rest keep their order;
// for example "10|20|10|x" without "10" gives "20|", the trailing "x" lost because barEntries
// ignores it.
std::string withoutEntry(std::string_view list, std::string_view name) {
    std::string kept;
    for (const auto& entry : text::barEntries(list)) {
        if (entry != name)
            kept += entry + "|";
    }
    return kept;
}

std::string database(const ConfigStore& store) {
    return store.read(kVlanSection, kVlanList);
}

std::string delvlanh(ConfigStore& store, std::string_view name, std::string_view list) {
    std::string kept = withoutEntry(list, name);
    store.write(kVlanSection, kVlanList, kept);
    return kept;
}

void delvljk(ConfigStore& store, std::string_view portReference) {
    ConfigStore::Batch batch(store);
    // Every key of section vlan except the database list itself, matched in any letter case, is
    // treated as a member list.
    for (const auto& key : store.keys(kVlanSection)) {
        if (text::equalsIgnoreCase(key, kVlanList))
            continue;
        const std::string members = store.read(kVlanSection, key);
        const std::string kept = withoutEntry(members, portReference);
        // Only member lists that actually held the port are written back.
        if (kept != members)
            store.write(kVlanSection, key, kept);
    }
    // The access key is removed in every switch section, because only the port reference is passed
    // in, not the switch it belongs to.
    for (auto device : kSwitchIds) store.deleteKey(device, accessVlan(portReference));
}

void delvlan(ConfigStore& store, std::string_view name) {
    ConfigStore::Batch batch(store);
    for (auto device : kSwitchIds) {
        for (int n = 1; n <= kSwitchPortCount; ++n) {
            const std::string key = accessVlan(switchPort(device, n));
            // The has check keeps unassigned ports from being read; only keys holding exactly
            // name, with the same letter case, are deleted.
            if (store.has(device, key) && store.read(device, key) == name)
                store.deleteKey(device, key);
        }
    }
}

void createVlan(ConfigStore& store, std::string_view name) {
    ConfigStore::Batch batch(store);
    // Removing the name before appending it means a VLAN created twice is listed once, at the end:
    // "1|2|" plus "1" gives "2|1|".
    const std::string kept = delvlanh(store, name, database(store));
    store.write(kVlanSection, kVlanList, kept + std::string(name) + "|");
}

void deleteVlan(ConfigStore& store, std::string_view name) {
    ConfigStore::Batch batch(store);
    delvlanh(store, name, database(store));
    delvlan(store, name);
    store.write(kVlanSection, vlanMembers(name), "");
}

void assignPort(ConfigStore& store, std::string_view device, std::string_view portReference,
                std::string_view name) {
    ConfigStore::Batch batch(store);
    // Clearing the port first leaves it in exactly one member list and one access key afterwards,
    // so assigning it twice to the same VLAN still gives a single entry.
    delvljk(store, portReference);
    const std::string members = store.read(kVlanSection, vlanMembers(name));
    store.write(kVlanSection, vlanMembers(name), members + std::string(portReference) + "|");
    store.write(device, accessVlan(portReference), name);
}

}  // namespace pw::vlan_database
