#pragma once
// The category of a furniture row (where a piece goes in a room) and its support type (how it stacks).
#include <cstdint>

namespace FurnitureCategory
{
constexpr uint32_t kFloorMaterial = 0;
// Floor furniture on the grid; the only category that gets a rigid body.
constexpr uint32_t kFloorFurniture = 1;
constexpr uint32_t kWallFurniture = 2;
constexpr uint32_t kWallpaper = 3;
constexpr uint32_t kCeiling = 4;
constexpr uint32_t kWindow = 5;
constexpr uint32_t kFrontDoor = 6;
constexpr uint32_t kTerraceDoor = 7;
// A floor item that may lie under floor furniture, and a wall item that may hang over wall furniture.
constexpr uint32_t kFloorItem = 8;
constexpr uint32_t kWallItem = 9;

inline bool IsFloor(uint32_t category)
{
    return category == kFloorFurniture || category == kFloorItem;
}
inline bool IsWall(uint32_t category)
{
    return category == kWallFurniture || category == kWallItem;
}
} // namespace FurnitureCategory

namespace FurnitureSupport
{
constexpr uint32_t kStandsOnSupport = 1;
constexpr uint32_t kSupports = 2;
} // namespace FurnitureSupport
