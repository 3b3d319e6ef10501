/*
 * Builds a lab's reachability matrix as text. matrixDevices picks the columns, and matrixLines
 * reads each device's stored address once, then asks reachable for every source and target pair
 * and keeps the reason of each failed pair for after the grid.
 */
#include "grading/reach_matrix.hpp"

#include "grading/ping_check.hpp"
#include "routing/address.hpp"
#include "store/key_schema.hpp"
#include "topology/devices.hpp"

namespace pw::grading {

namespace {

// An empty result means the device has no usable stored address.
std::string addressOfDevice(const ConfigStore& store, const std::string& device) {
    return addressOf(store.read(device, keys::address(device)));
}

}  // namespace

std::vector<std::string> matrixDevices(const ConfigStore& store, const Canvas& canvas) {
    std::vector<std::string> devices;
    for (auto host : kHostIds) {
        if (canvas.isShown(host))
            devices.emplace_back(host);
    }
    for (auto sw : kSwitchIds) {
        const std::string id(sw);
        // Hosts join whenever shown, but a switch also needs a non-empty address, so only a host
        // column can hold dashes.
        if (canvas.isShown(id) && !addressOfDevice(store, id).empty())
            devices.push_back(id);
    }
    return devices;
}

std::vector<std::string> matrixLines(const ConfigStore& store,
                                     const std::vector<std::string>& devices) {
    std::vector<std::string> addresses;
    std::string header = "FROM";
    for (const auto& device : devices) {
        addresses.push_back(addressOfDevice(store, device));
        header += " " + device;
    }
    std::vector<std::string> lines{header};
    std::vector<std::string> reasons;
    for (const auto& from : devices) {
        // The result is dereferenced without a check, so every device name must be one
        // pingSourceNamed knows.
        const PingSource source = *pingSourceNamed(from);
        std::string row = from;
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (addresses[i].empty()) {
                row += " -";
                continue;
            }
            std::string whyNot;
            if (reachable(store, source, addresses[i], &whyNot)) {
                row += " Y";
            } else {
                row += " N";
                reasons.push_back(from + " -> " + devices[i] + ": " + whyNot);
            }
        }
        lines.push_back(row);
    }
    // The reasons follow the whole grid in row, then column, order. For devices A and B, where B
    // has no address and B cannot reach A, B's row reads "B N -", and "B -> A: " plus the reason
    // comes after the grid.
    lines.insert(lines.end(), reasons.begin(), reasons.end());
    return lines;
}

}  // namespace pw::grading
