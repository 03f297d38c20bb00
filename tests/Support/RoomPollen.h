#pragma once
// A flowerpot record of the personal room that has grown so far (0 to 199) while the server clock is not set
// (its time is 0), with the characters who helped it.
#include "GameClient/Network/Records/WorldRecords.h"

#include <cstdint>
#include <vector>

namespace Testing
{
inline STPollenInfo GrowingPollen(int32_t index, int32_t growth, const std::vector<int32_t>& helpers = {})
{
    STPollenInfo pollen;
    pollen.index = index;
    pollen.cultivationItem = 5;
    // Each stage lasts 100 s; now (0) lies `growth` seconds past the first stage's start.
    const int64_t start = -static_cast<int64_t>(growth);
    pollen.stateData = start;
    pollen.values64 = {start + 100, start + 200, start + 300};
    for (int32_t helper : helpers) pollen.helpers.push_back(STPollenHelper{.value = helper});
    return pollen;
}
} // namespace Testing
