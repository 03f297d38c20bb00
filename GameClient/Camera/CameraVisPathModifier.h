#pragma once
// The slot of camera flights along engine paths. No flight is ever handed to it, so it never moves the camera:
// it owns one full-screen white mask that stays invisible, and its update does nothing while no sequence runs.
#include <cstdint>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/Engine/VRefCounter.h"

class VisScreenMask_cl;

class CameraVisPathModifier : public CameraModifierBase_cl
{
public:
    static constexpr const char* kMaskTexture = "plainwhite.dds";

    explicit CameraVisPathModifier(CLogicCamera_cl* camera);
    ~CameraVisPathModifier() override;

    void Init() override;
    void DeInit() override;
    void Update(float dt) override;

    VisScreenMask_cl* GetFadeMask() const { return m_spFadeMask.GetPtr(); }
    int32_t GetCurrentSequence() const { return m_iCurrentSequence; }

private:
    int32_t m_iCurrentSequence = -1;
    VSmartPtr<VisScreenMask_cl> m_spFadeMask;
};
