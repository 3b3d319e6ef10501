/*
 * Saves and restores the canvas layout as one lab-file entry per ControlIndex; the static_assert
 * ties the canvas size to the room the lab file reserves.
 */
#include "topology/canvas_layout.hpp"

#include "store/lab_file.hpp"
#include "text/slice.hpp"

namespace pw {

// The room a lab file leaves for the layout is counted for these entries.
static_assert(Canvas::kControlCount == kLayoutEntries);

void savep(ConfigStore& store, const Canvas& canvas) {
    ConfigStore::Batch batch(store);
    for (int i = 0; i < Canvas::kControlCount; ++i) {
        const Control& c = canvas.at(i);
        // A shown control at left 48, top 40 is written "48,40*", a hidden one "48,40".
        store.write(kLayoutSection, std::to_string(i),
                    std::to_string(c.left) + "," + std::to_string(c.top) + (c.visible ? "*" : ""));
    }
}

std::vector<std::string> loadp(const ConfigStore& store, Canvas& canvas) {
    std::vector<std::string> skipped;
    for (int i = 0; i < Canvas::kControlCount; ++i) {
        const std::string key = std::to_string(i);
        std::string value = store.read(kLayoutSection, key);
        if (value.empty())
            continue;
        const bool shown = value.back() == '*';
        if (shown)
            value.pop_back();
        const auto left = text::parseInt(text::before(value, ","));
        const auto top = text::parseInt(text::after(value, ","));
        // Coordinates outside ±100000 are rejected along with unparsable ones, so the values fit
        // the int casts below.
        if (!left || !top || *left < -100000 || *left > 100000 || *top < -100000 || *top > 100000) {
            skipped.push_back(key);
            continue;
        }
        // Each call fires the change handler only if the value differs.
        canvas.setVisible(i, shown);
        canvas.moveTo(i, static_cast<int>(*left), static_cast<int>(*top));
    }
    return skipped;
}

}  // namespace pw
