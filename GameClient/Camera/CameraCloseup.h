#pragma once
// Pushes the eye along a direction away from the target with an ease curve while its timer runs (mode 0
// moving in, 1 moving out, 2 idle). Nothing in the game starts it yet; whoever does sets mode, distance and
// direction, arms the timer and activates it.
#include <cstdint>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/GamePlugin/LogicTimer.h"
#include "Platform/Engine/hkvVec3.h"

class CameraCloseup : public CameraModifierBase_cl
{
public:
    static constexpr int32_t kMovingIn = 0;
    static constexpr int32_t kMovingOut = 1;
    static constexpr int32_t kIdle = 2;

    explicit CameraCloseup(CLogicCamera_cl* camera);

    void Init() override;
    void DeInit() override;
    void Update(float dt) override;

    int32_t m_iCloseupMode = kIdle;
    hkvVec3 m_vEyePos;
    hkvVec3 m_vTargetPos;
    float m_fDistance = 0.0f;
    hkvVec3 m_vDirection;
    LogicTimer m_Timer;
};
