#pragma once
// The keys and mouse controls the free-flying cameras (filming, room editing) share, as rows of their input
// maps, and the speed and level forward they both use.
#include <cstdint>

#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

class VInputMap;

namespace FreeCameraControls
{
enum Trigger : int32_t
{
    kForward = 0,
    kBackward = 1,
    kUp = 2,
    kDown = 3,
    kLeft = 4,
    kRight = 5,
    kTurnX = 6,
    kTurnY = 7,
    kTurnButton = 8,
    kWheelForward = 9,
    kWheelBackward = 10,
    kFast = 11,
    kSlow = 12,
    kBackToStart = 13
};

// Maps triggers 0 to 12; with the start key also 13 (Space, second alternative).
void MapControls(VInputMap& map, bool withBackToStart);
float Speed(const VInputMap& map, float fast, float slow, float normal);
// The viewing axis without its height, of unit length unless it has no horizontal part at all.
hkvVec3 LevelForward(const hkvVec3& view);
// Rz(yaw) x Rx(pitch) x Ry(roll), the angles in degrees.
hkvMat3 RotationZXY(float yaw, float pitch, float roll);
} // namespace FreeCameraControls
