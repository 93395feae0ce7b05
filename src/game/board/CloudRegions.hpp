// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace epochs {

// One cloud-covered region as the designer drew it: its number, the level that opens it and its cells.
struct CloudRegion {
    int cloudId = 0;
    int techCount = 1;
    std::vector<std::pair<int, int>> cells;  // (column, row)
};

struct CloudRegions {
    std::vector<CloudRegion> regions;
    std::string unlockText;
};

// The regions from data/Clouds.json. A region or cell that cannot be used (off the board, already
// another region's, a repeated id, a level below 1) is left out with a line in `problems`.
CloudRegions LoadCloudRegions(std::vector<std::string>& problems);
// The same checks on a given text, for the designer's file and for tests.
CloudRegions ParseCloudRegions(std::string_view text, std::vector<std::string>& problems);

}  // namespace epochs
