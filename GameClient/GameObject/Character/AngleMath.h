#pragma once
// Angles in degrees as the characters turn by them.
#include "Platform/Engine/hkvVec3.h"

// One step from the current angle towards the target along the shorter way round, never past the target;
// both in [-180, 180].
float RotateTowardsAngle(float current, float target, float step);
// The angle a fraction t of the way from a to b across the shorter way round, in the [0, 360) frame of a.
float LerpAngleDegrees(float a, float b, float t);
// The angle brought into [-180, 180] by one step of 360.
float WrapAngle180(float angle);
// The unit vector (0, -1, 0) turned about the vertical axis by the yaw (degrees).
hkvVec3 DirectionOfYaw(float yawDegrees);
// The vector turned about the vertical axis by degrees (R(yaw) x v).
hkvVec3 RotatedAboutUp(const hkvVec3& v, float yawDegrees);
