/*
 * Fades the screen by changing the alpha of one full-screen mask. Init creates the mask, Setup
 * stores the fade, and once the modifier is active Update moves the clearness on each frame.
 * Methods that touch the mask after Init check it for null, since DeInit releases it.
 */
#include "GameClient/Camera/ScreenFadeInOut.h"

#include "Platform/Engine/VisScreenMask_cl.h"
#include "Platform/Engine/VisionApp.h"

ScreenFadeInOut::ScreenFadeInOut(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera) {}

ScreenFadeInOut::~ScreenFadeInOut() = default;

void ScreenFadeInOut::Init()
{
    m_iType = CAMERA_MODIFIER_SCREEN_FADE;
    m_iPriority = CAMERA_MODIFIER_SCREEN_FADE;
    m_spMask = new VisScreenMask_cl(kMaskTexture);
    m_spMask->SetPos(0.0f, 0.0f);
    FitMaskToVideo();
    m_spMask->SetTransparency(VIS_TRANSP_ALPHA);
    m_spMask->SetVisible(false);
    m_fDuration = kDefaultDuration;
    m_fSpeed = 1.0f / kDefaultDuration;
    SetActive(false);
}

void ScreenFadeInOut::DeInit()
{
    m_spMask = nullptr;
}

void ScreenFadeInOut::SetActive(bool active)
{
    // The mask is hidden just on a change from active to inactive, so one put up by ShowColor
    // while inactive stays; Stop hides it regardless.
    if (m_bActive && !active && m_spMask) m_spMask->SetVisible(false);
    m_bActive = active;
}

void ScreenFadeInOut::Setup(float fromClear, float toClear, float duration, int32_t kind)
{
    m_fDuration = duration;
    // A zero duration takes speed 1 instead of dividing by zero.
    m_fSpeed = duration == 0.0f ? 1.0f : 1.0f / duration;
    m_fFromClear = fromClear;
    m_fToClear = toClear;
    m_fProgress = 0.0f;
    m_fElapsed = 0.0f;
    m_iFadeKind = kind;
    FitMaskToVideo();
}

void ScreenFadeInOut::Stop()
{
    m_bKeepAfterFade = false;
    if (m_spMask) m_spMask->SetVisible(false);
    m_bActive = false;
}

void ScreenFadeInOut::ShowColor(VColorRef color)
{
    if (!m_spMask) return;
    m_spMask->SetColor(color);
    m_spMask->SetVisible(true);
    FitMaskToVideo();
}

void ScreenFadeInOut::Update(float dt)
{
    if (!m_bActive) return;
    m_fElapsed += dt;
    m_fProgress += dt * m_fSpeed;
    float clearness = (1.0f - m_fProgress) * m_fFromClear + m_fProgress * m_fToClear;
    if (m_fProgress >= 1.0f)
    {
        clearness = m_fToClear;
        ResetFade();
    }
    if (clearness < 1.0f)
    {
        if (!m_spMask) return;
        // Clearness 0 gives alpha 255 and 0.5 gives 255 - 127 = 128. Values must not be negative,
        // or the result leaves the byte's range.
        const auto alpha = static_cast<uint8_t>(255 - static_cast<int32_t>(clearness * 255.99f));
        m_spMask->SetColor(VColorRef(m_Color.r, m_Color.g, m_Color.b, alpha));
        m_spMask->SetVisible(true);
    }
    else
    {
        SetActive(false);
    }
}

// Once a fade has arrived, later frames hold its end value.
void ScreenFadeInOut::ResetFade()
{
    m_fElapsed = 0.0f;
    // With both ends equal the blend gives the same clearness whatever the progress, so the
    // restarted timer does not show.
    m_fFromClear = m_fToClear;
    m_fProgress = m_fToClear;
    m_fDuration = kDefaultDuration;
    m_fSpeed = 1.0f / kDefaultDuration;
}

void ScreenFadeInOut::FitMaskToVideo()
{
    if (!m_spMask) return;
    m_spMask->SetTargetSize(Vision::Video::GetXRes(), Vision::Video::GetYRes());
}
