#pragma once
// What the skill code reads of the parts above it: the main camera's angles and cross-hair angle, the control
// options of the local player's attacks, whether a cut-scene plays, the ground under a point and the screen's
// aiming point. Start-up hands the skill list the program's answers (CMySkillList::SetWorldView); without them
// every answer is neutral (no camera, the camera's aim, no cut-scene, no ground, no aiming point).
class hkvVec3;

class SkillWorldView
{
public:
    virtual ~SkillWorldView() = default;

    // The main camera's orientation angles (yaw first, pitch third); false without a main camera.
    virtual bool CameraOrientation(hkvVec3& orientation) const = 0;
    // The angle between the view through the screen centre and the view through the aiming point.
    virtual float CrossHairAngle() const = 0;
    // The control options: the local player's attacks go the way the character faces ("Camera Mode" on and
    // "CameraLookAtToAttack" off).
    virtual bool AttacksAlongFacing() const = 0;
    virtual bool CutScenePlaying() const = 0;
    // Puts the point on the ground found within the range above and below it; false, unchanged, without one.
    virtual bool DropToGround(hkvVec3& position, float range) const = 0;
    // The screen point aimed shots go through: half the window, raised by the camera's cross-hair offset.
    virtual void ScreenCenter(float& x, float& y) const = 0;
};
