#pragma once
// Shakes whatever camera is in charge: eye and target move by a fixed amplitude whose sign flips every period,
// for a duration, and the modifier switches itself off when the time is up.
#include <cstdint>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/GamePlugin/LogicTimer.h"
#include "Platform/Engine/hkvVec3.h"

class CameraShake : public CameraModifierBase_cl
{
public:
    // Axis values: only x, only z; any other value shakes all three coordinates.
    static constexpr int32_t kAxisX = 1;
    static constexpr int32_t kAxisZ = 2;

    explicit CameraShake(CLogicCamera_cl* camera);

    void Init() override;
    void DeInit() override;
    void Update(float dt) override;

    // Callers set period, amplitude and axis first; a running shake starts again with the new duration.
    void Start(float duration);
    bool IsShaking() const { return m_Timer.IsEnabled() && m_Timer.GetTimer() < m_Timer.GetMaxTimer(); }

    float m_fPeriod = 1.0f / 30.0f;
    float m_fAmplitude = 1.0f;
    float m_fDuration = 0.0f;
    // A caller that sets no axis shakes all three.
    int32_t m_iAxis = 0;
    hkvVec3 m_vShakenEye;
    hkvVec3 m_vShakenTarget;
    LogicTimer m_Timer;
};
