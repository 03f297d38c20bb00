#pragma once
// The free camera for filming the world: it ignores the player, moves with W S A D E Q and the wheel (fast with
// Ctrl, slow with Left Shift) and turns while the right button is held, the mouse pinned to the screen centre.
// W and S move level, whatever the pitch; the wheel moves along the view.
#include <memory>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

class VInputMap;

class CameraFilmingModifier : public CameraModifierBase_cl
{
public:
    static constexpr int32_t kInputTriggers = 14;
    static constexpr int32_t kInputAlternatives = 2;

    explicit CameraFilmingModifier(CLogicCamera_cl* camera);
    ~CameraFilmingModifier() override;

    void Init() override;
    void DeInit() override;
    void Update(float dt) override;
    void OnScreenResize() override;

    // Angles in degrees about X (pitch), Y (never turned by input) and Z (yaw).
    void Start(const hkvVec3& position, const hkvVec3& angles);

    VInputMap* GetInputMap() const { return m_pInputMap.get(); }

    hkvVec3 m_vPosition;
    hkvVec3 m_vLookAt;
    hkvVec3 m_vAngles;
    hkvMat3 m_mRotation;
    float m_fFastSpeed = 10000.0f;
    float m_fSlowSpeed = 100.0f;
    float m_fSpeed = 1000.0f;
    float m_fScreenCenterX = 0.0f;
    float m_fScreenCenterY = 0.0f;

private:
    float Trigger(int32_t trigger) const;

    std::unique_ptr<VInputMap> m_pInputMap;
};
