#pragma once
// The program's answers to the skill code: the main logic camera, the option manager's control options, the
// process's cut-scene manager and the loaded world's ground. Start-up hands the one instance to the skill list.
#include "GameClient/Action/SkillWorldView.h"

class GameSkillWorldView : public SkillWorldView
{
public:
    static const GameSkillWorldView& GetInstance();

    bool CameraOrientation(hkvVec3& orientation) const override;
    float CrossHairAngle() const override;
    bool AttacksAlongFacing() const override;
    bool CutScenePlaying() const override;
    bool DropToGround(hkvVec3& position, float range) const override;
    void ScreenCenter(float& x, float& y) const override;
};
