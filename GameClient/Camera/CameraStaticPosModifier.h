#pragma once
// The fixed shot: the camera looks from one eye position at one point while the static mode is in charge.
// Positions changed while it runs take effect with the next frame.
#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/Engine/hkvVec3.h"

class CameraStaticPosModifier : public CameraModifierBase_cl
{
public:
    explicit CameraStaticPosModifier(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera) {}

    void Update(float dt) override;

    hkvVec3 m_vStaticEye;
    hkvVec3 m_vStaticTarget;
};
