/*
 * Builds the rows of needs from the pickups in each hotspot's close-up, then lets the caller's own
 * rows replace them.
 */
#include "com/level/Facts.h"

namespace lvl {

std::vector<std::vector<rec::Need>> completionRows(const Facts& facts,
                                                   std::initializer_list<std::pair<int, std::vector<rec::Need>>> otherwise) {
    // Row 0 is an unused extra, so hotspot k is simply index k.
    std::vector<std::vector<rec::Need>> rows(static_cast<std::size_t>(facts.hotspots) + 1);
    for (int k = 1; k <= facts.hotspots && static_cast<std::size_t>(k) < facts.gives.size(); ++k)
        for (const Pickup& p : facts.gives[static_cast<std::size_t>(k)])
            rows[static_cast<std::size_t>(k)].push_back(p.copy ? rec::copy(p.copy) : rec::item(p.item));
    // Replaces the whole row, dropping the pickup needs gathered above.
    for (const auto& [k, row] : otherwise)
        if (k >= 1 && k <= facts.hotspots) rows[static_cast<std::size_t>(k)] = row;
    return rows;
}

}  // namespace lvl
