/*
 * Passes option values between the stored option objects and the game plug-in. A setter writes the
 * stored value first and touches the plug-in only when asked to apply, so a choice can be recorded
 * without taking effect. ApplyAllGraphicSettings replays the stored values through those same
 * setters. The sound part only computes volumes, and the default loaders fill the option objects
 * before any user values.
 */
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/GraphicOptionCharacters.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/OS/Desktop.h"
#include "Platform/OS/Display.h"

#include <vector>

namespace
{
// Mazes of this type always show the terrain at its farthest.
constexpr int32_t kFarTerrainOnlyMazeType = 1;
constexpr int32_t kFarTerrain = 2;
} // namespace

COptionManager& COptionManager::GetInstance()
{
    return KeptInstance<COptionManager>::Get();
}

float COptionManager::GetObjectVisibilityValue() const
{
    return SystemOption::GetInstance().GetObjectVisibilityValue();
}

void COptionManager::SetObjectVisibility(int32_t value, bool apply)
{
    // Stored even when not applied, so a later ApplyAllGraphicSettings picks it up.
    m_graphicOption.m_iObjectVisibilityQuality = value;
    if (!apply) return;
    SystemOption& plugIn = SystemOption::GetInstance();
    plugIn.SetObjectVisibility(value);
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Without an object manager there are no characters to update; the level has already reached
    // the plug-in.
    if (!objects) return;
    std::vector<CMover*> movers;
    CollectGraphicOptionCharacters(*objects, movers);
    // The plug-in must have the new level before this loop, because characters already in the
    // scene are passed to it one by one here.
    for (CMover* mover : movers)
        plugIn._getObjectVisibility(mover);
}

void COptionManager::SetTerrainVisibility(int32_t value, bool apply)
{
    m_graphicOption.m_iTerrainVisibilityQuality = value;
    if (!apply) return;
    // Only the value handed on is replaced: with level 0 stored, such a maze gets 2 while the
    // option keeps 0. Applying the stored options again in another world therefore brings the
    // player's choice back.
    const bool farOnly = GameWorldManager::GetInstance().IsInMazeOfType(kFarTerrainOnlyMazeType);
    SystemOption::GetInstance().SetTerrainVisibility(farOnly ? kFarTerrain : value);
}

void COptionManager::Init()
{
    LoadDefaultKeyAndChatOptions();
}

void COptionManager::ApplyGraphicPreset(int32_t preset, bool detected)
{
    // At the first start (no preset recorded yet) the detected preset's values replace the stored ones.
    ApplyStartupGraphicSettings(preset, detected);
}

// Every stored graphic option goes to the engine again, in the order the engine needs them (the shadow type before
// its quality, the visibility before the object and terrain ranges). The scene that calls this then lets the UI
// take the screen size again.
void COptionManager::ApplyAllGraphicSettings(bool screen, bool forceHigh)
{
    SystemOption& plugIn = SystemOption::GetInstance();
    // Set ahead of the setters, so that the plug-in knows the wish before the values arrive.
    plugIn.SetForceHighOption(forceHigh);
    const CGraphicOption& stored = m_graphicOption;
    // Without `screen` the mode and size are left alone, yet the vertical sync is still passed on
    // by SetVSync near the end.
    if (screen) SetScreenMode(stored.m_iScreenMode, stored.m_iResolutionIndex, stored.m_byVSync);
    SetShadowType(stored.m_iShadowType, true);
    SetShadowQuality(stored.m_iShadowQuality, true);
    SetVisibility(stored.m_iVisibilityQuality, true);
    SetObjectVisibility(stored.m_iObjectVisibilityQuality, true);
    SetTerrainVisibility(stored.m_iTerrainVisibilityQuality, true);
    SetParticleQuality(stored.m_iParticleQuality, true);
    SetTextureQuality(stored.m_iTextureQuality, true);
    SetBrightness(stored.m_iBrightness, true);
    SetContrast(stored.m_iAspectRatio, true);
    SetGamma(stored.m_iGamma, true);
    SetRadialBlur(stored.m_bySpreadEffect, true);
    SetScreenBlur(stored.m_byAfterimageEffect, true);
    SetGlowEffect(stored.m_byGlowEffect, true);
    SetDepthOfField(stored.m_byOutFocus, true);
    SetDestructionPhysics(stored.m_byUseDestroyPhysics, true);
    SetAntiAliasing(stored.m_byAntiAliasing, true);
    SetMinimumGraphic(stored.m_byMinimumGraphic, true);
    SetMotionBlur(stored.m_byMotionBlur, true);
    SetVSync(stored.m_byVSync, true);
    CDebugLog::GetInstance()->ShowLog(1, "COptionManager::ApplyAllGraphicSettings>> screen %d, force high %d",
                                      screen ? 1 : 0, forceHigh ? 1 : 0);
}

GeneralGraphicSettings COptionManager::GetGraphicSettings() const
{
    const CGraphicOption& graphic = m_graphicOption;
    // The values are matched by position, so their order must follow the fields of
    // GeneralGraphicSettings.
    return {graphic.m_iScreenWidth, graphic.m_iScreenHeight, graphic.m_iScreenMode, graphic.m_iGraphicQuality,
            graphic.m_byAntiAliasing};
}

// Static because it initialises m_keyOption while the manager is still being constructed; it must
// not depend on other members.
CKeyOption COptionManager::DefaultKeyOption()
{
    CKeyOption keys;
    keys.SetDefault();
    return keys;
}

void COptionManager::LoadDefaultOptions()
{
    m_controlOption.LoadDefault();
    m_gameOption.LoadDefault();
    m_graphicOption.LoadDefault();
    m_soundOption.LoadDefault();
    // The desktop's speed until a user file says otherwise.
    m_gameOption.m_iMouseSensitivity = OS::GetMouseSpeed();
}

float COptionManager::GetChannelVolume(int32_t channel) const
{
    // IsOn is also false for a channel outside the five, so an unknown channel is silent and its
    // volume is never asked for.
    if (!m_soundOption.IsOn(CSoundOption::kMaster) || !m_soundOption.IsOn(channel)) return 0.0f;
    // Percent becomes a fraction before multiplying: a channel at 50 under a master at 40 gives
    // 0.5 * 0.4 = 0.2.
    const float own = static_cast<float>(m_soundOption.GetVolume(channel)) * 0.01f;
    const float master = static_cast<float>(m_soundOption.GetVolume(CSoundOption::kMaster)) * 0.01f;
    return own * master;
}
