#pragma once
// The variables of one state that its AI script set: five pairs (life time in milliseconds, move distance,
// target distance, angle in degrees, the last next state with its weight) and the weights of its next states
// in ascending state order.
#include "GameClient/GameObject/Monster/AiConstants.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

struct CAiStateVars
{
    // A life-time minimum below 0 means the state has no life time.
    std::array<std::pair<int32_t, int32_t>, STATEVAR_MAX> pairs{{{-1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    std::map<int32_t, int32_t> nextStates;

    const std::pair<int32_t, int32_t>& Get(int32_t stateVar) const { return pairs[static_cast<size_t>(stateVar)]; }
};
