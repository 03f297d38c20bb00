// The display state's timers and switches; the character does the engine work they decide.
#include "GameClient/GameObject/Character/CharacterDisplay.h"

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
