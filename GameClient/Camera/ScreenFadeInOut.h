#pragma once
// The full-screen coloured mask whose clearness moves from one value to another over a time: the scenes'
// fade in, fade out and half fade around warps and loading. A fade to clear ends hidden and inactive; a fade
// to the colour stays on the screen, active, until it is stopped or another fade starts.
#include <cstdint>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VRefCounter.h"

class VisScreenMask_cl;

class ScreenFadeInOut : public CameraModifierBase_cl
{
public:
    static constexpr float kDefaultDuration = 2.0f;
    static constexpr const char* kMaskTexture = "plainwhite.dds";

    explicit ScreenFadeInOut(CLogicCamera_cl* camera);
    ~ScreenFadeInOut() override;

    void Init() override;
    void DeInit() override;
    void Update(float dt) override;
    void SetActive(bool active) override;

    // Clearness 0 shows the colour fully, 1 shows nothing. Kind: 0 fade in, 1 fade out, 2 half fade; the
    // scene acts on it. The caller then sets the colour and the keep flag and switches the modifier on.
    void Setup(float fromClear, float toClear, float duration, int32_t kind);
    void Stop();
    // Shows the mask at once in the colour (with the colour's own alpha), without switching the modifier on.
    void ShowColor(VColorRef color);

    VisScreenMask_cl* GetMask() const { return m_spMask.GetPtr(); }

    VColorRef m_Color{255, 255, 255, 255};
    bool m_bKeepAfterFade = false;
    float m_fElapsed = 0.0f;
    float m_fProgress = 0.0f;
    float m_fDuration = kDefaultDuration;
    float m_fSpeed = 1.0f / kDefaultDuration;
    float m_fFromClear = 0.0f;
    float m_fToClear = 0.0f;
    int32_t m_iFadeKind = 2;

private:
    void ResetFade();
    void FitMaskToVideo();

    VSmartPtr<VisScreenMask_cl> m_spMask;
};
