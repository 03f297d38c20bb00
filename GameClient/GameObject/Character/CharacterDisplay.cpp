// The display state's timers and switches; the character does the engine work they decide, except for the main
// camera's field of view, which the zoom switch changes here.
#include "GameClient/GameObject/Character/CharacterDisplay.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"

bool CharacterDisplay::RunShadowCheck(float dt)
{
    m_shadowCheckTime += dt;
    if (m_shadowCheckTime <= kShadowCheckInterval) return false;
    m_shadowCheckTime = 0.0f;
    return true;
}

bool CharacterDisplay::StartZoom()
{
    if (m_zoomApplied) return false;
    m_zoomApplied = 1;
    return true;
}

bool CharacterDisplay::EndZoom()
{
    if (!m_zoomApplied) return false;
    m_zoomApplied = 0;
    return true;
}

bool CharacterDisplay::StopSkillVideo()
{
    if (!m_skillVideoPlaying) return false;
    m_skillVideoPlaying = 0;
    return true;
}

// A change of the field of view by `change` over `time`, or (change 0) back to the default; a character whose
// change is in force makes no second one, and none starts while one runs.
void CharacterDisplay::ApplyCameraFov(float change, float time)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* look = camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    if (!look || look->m_fFovTime > 0.0f) return;
    if (change != 0.0f)
    {
        if (!StartZoom()) return;
        look->StartFovTransition(look->m_fDefaultFov + change, time);
        return;
    }
    if (EndZoom()) look->RestoreFov();
}
