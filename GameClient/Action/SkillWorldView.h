#pragma once
// What the skill code reads of the parts above it: the main camera's angles and cross-hair angle, the control
// options of the local player's attacks, whether a cut-scene plays and the ground under a point. Each of those
// parts hands in its answer as its file starts; an answer not handed in is neutral (no camera, the camera's
// aim, no cut-scene, no ground).
#include "Platform/Engine/hkvVec3.h"

struct SkillWorldView
{
    // The main camera's orientation angles (yaw first, pitch third); false without a main camera.
    bool (*cameraOrientation)(hkvVec3& orientation) = nullptr;
    // The angle between the view through the screen centre and the view through the aiming point.
    float (*crossHairAngle)() = nullptr;
    // The control options: the local player's attacks go the way the character faces ("Camera Mode" on and
    // "CameraLookAtToAttack" off).
    bool (*attacksAlongFacing)() = nullptr;
    bool (*cutScenePlaying)() = nullptr;
    // Puts the point on the ground found within the range above and below it; false, unchanged, without one.
    bool (*dropToGround)(hkvVec3& position, float range) = nullptr;

    static SkillWorldView& Get()
    {
        static SkillWorldView view;
        return view;
    }
};
