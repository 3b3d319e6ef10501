#pragma once
// The VLAN database shared by all six switches (section "vlan"): the list of
// VLAN names, and one member list of port references per name. Port
// assignments themselves are per switch (SWAf3 = 10 in section SWA); the
// helpers here keep both sides in step.

#include <string>
#include <string_view>

#include "store/config_store.hpp"

namespace pw::vlan_database {

// The bar list without any entry equal to `name` (text after the last "|" dropped).
std::string withoutEntry(std::string_view list, std::string_view name);

// The database list: VLAN names, each followed by "|".
std::string database(const ConfigStore& store);

// delvlanh: every entry equal to `name` leaves `list`; the result becomes the
// database and is returned.
std::string delvlanh(ConfigStore& store, std::string_view name, std::string_view list);

// delvljk: the port leaves every member list of section "vlan" (a port that
// was assigned to a VLAN not yet in the database is found there too), and its
// access VLAN key is deleted in each switch section.
void delvljk(ConfigStore& store, std::string_view portReference);

// delvlan: every port of every switch whose access VLAN is `name` leaves it,
// so no port stays in a VLAN that no longer exists.
void delvlan(ConfigStore& store, std::string_view name);

// "vlan NAME": the name moves to the end of the database.
void createVlan(ConfigStore& store, std::string_view name);
// "no vlan NAME": the name leaves the database, its ports leave it and its
// member list is emptied.
void deleteVlan(ConfigStore& store, std::string_view name);
// "switchport access vlan NAME": the port leaves its old VLAN, joins the
// member list of `name`, and its access key holds the name.
void assignPort(ConfigStore& store, std::string_view device, std::string_view portReference,
                std::string_view name);

}  // namespace pw::vlan_database
