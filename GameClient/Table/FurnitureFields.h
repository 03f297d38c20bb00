#pragma once
// The names of the furniture table's use fields, which the record still knows by position: each is named here
// once and read through these names. A use has four seat variants; variant 0 is the default.
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"

#include <cstdint>

namespace FurnitureFields
{
constexpr int32_t kSeatVariants = 4;
// 1: using the piece undresses the character (a bed, a bath), which also holds equipment changes back.
inline uint32_t UseKind(const tb_Myroom_Furniture& row) { return row.hideEquipment; }
// What the look-at camera adds to its height while the piece is used.
inline uint32_t CameraValue(const tb_Myroom_Furniture& row) { return row.f41; }
// Per seat variant: the loop animation ("0": the variant has no names of its own), the idle animation and
// the attach-bone suffix.
inline const WText<2047>& LoopAnimation(const tb_Myroom_Furniture& row, int32_t variant) { return row.f42_58[5 + variant]; }
inline const WText<2047>& IdleAnimation(const tb_Myroom_Furniture& row, int32_t variant) { return row.f42_58[9 + variant]; }
inline const WText<2047>& BoneSuffix(const tb_Myroom_Furniture& row, int32_t variant) { return row.f42_58[13 + variant]; }
inline const WText<2047>& UseSound(const tb_Myroom_Furniture& row) { return row.f19; }
inline const WText<2047>& LoopSound(const tb_Myroom_Furniture& row) { return row.f22; }
inline const WText<2047>& ReleaseSound(const tb_Myroom_Furniture& row) { return row.f25; }
} // namespace FurnitureFields
