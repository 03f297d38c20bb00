#pragma once
// The item code's names for the fields of tb_Item_SetItem that the record still knows by position.
#include "GameClient/Table/Records/ItemRecords.h"

#include <cstddef>
#include <cstdint>

namespace SetItemFields
{
constexpr size_t kLevels = 5;
constexpr size_t kEffectsPerLevel = 4;
constexpr size_t kParts = 5;

// The parts a level needs (0: no such level).
inline uint8_t RequiredParts(const tb_Item_SetItem& set, size_t level) { return set.stepCounts[level]; }

// The kind, type and value of one of a level's four effects.
struct SetEffect
{
    uint8_t kind;
    uint16_t type;
    float value;
};
inline SetEffect EffectOf(const tb_Item_SetItem& set, size_t effect, size_t level)
{
    switch (effect)
    {
    case 0: return {set.stepCounts[kLevels + level], set.f20_24[level], set.f25_29[level]};
    case 1: return {set.f30_34[level], set.f35_39[level], set.f40_44[level]};
    case 2: return {set.f45_49[level], set.f50_54[level], set.f55_59[level]};
    default: return {set.f60_64[level], set.f65_69[level], set.f70_74[level]};
    }
}
} // namespace SetItemFields
