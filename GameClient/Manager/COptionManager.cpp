#include "GameClient/Manager/COptionManager.h"

#include "GameClient/System/GameWorldManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/SystemOption.h"

#include "Platform/OS/Desktop.h"
#include "Platform/OS/Display.h"

namespace
{
// Mazes of this type always show the terrain at its farthest.
constexpr int32_t kFarTerrainOnlyMazeType = 1;
constexpr int32_t kFarTerrain = 2;
} // namespace

COptionManager& COptionManager::GetInstance()
{
    static COptionManager instance;
    return instance;
}

float COptionManager::GetObjectVisibilityValue() const
{
    return SystemOption::GetInstance().GetObjectVisibilityValue();
}

void COptionManager::SetObjectVisibility(int32_t value, bool apply)
{
    m_iObjectVisibility = value;
    if (apply) SystemOption::GetInstance().SetObjectVisibility(value);
}

void COptionManager::SetTerrainVisibility(int32_t value, bool apply)
{
    m_iTerrainVisibility = value;
    if (!apply) return;
    const bool farOnly = GameWorldManager::GetInstance().IsInMazeOfType(kFarTerrainOnlyMazeType);
    SystemOption::GetInstance().SetTerrainVisibility(farOnly ? kFarTerrain : value);
}

void COptionManager::Init() {}

void COptionManager::ApplyGraphicPreset(int32_t preset, bool detected)
{
    if (detected) m_iGraphicPreset = preset;
    const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
    m_iDesktopWidth = desktop.width;
    m_iDesktopHeight = desktop.height;
}

void COptionManager::ApplyAllGraphicSettings(bool screen, bool forceHigh)
{
    SystemOption& plugIn = SystemOption::GetInstance();
    plugIn.SetForceHighOption(forceHigh);
    SetObjectVisibility(m_iObjectVisibility, true);
    SetTerrainVisibility(m_iTerrainVisibility, true);
    CDebugLog::GetInstance()->ShowLog(1, "COptionManager::ApplyAllGraphicSettings>> screen %d, force high %d",
                                      screen ? 1 : 0, forceHigh ? 1 : 0);
}

void COptionManager::FindResolutionIndex(int32_t width, int32_t height)
{
    m_iWidth = width;
    m_iHeight = height;
    m_iResolutionIndex = -1;
    const std::vector<OS::DisplayMode> modes = OS::GetDisplayModes();
    for (size_t i = 0; i < modes.size(); ++i)
    {
        if (modes[i].width == width && modes[i].height == height) m_iResolutionIndex = static_cast<int32_t>(i);
    }
}

GeneralGraphicSettings COptionManager::GetGraphicSettings() const
{
    return {m_iWidth, m_iHeight, m_iScreenMode, m_iGraphicPreset, m_byAntiAliasing};
}

CKeyOption COptionManager::DefaultKeyOption()
{
    CKeyOption keys;
    keys.SetDefault();
    return keys;
}

CSoundOption COptionManager::DefaultSoundOption()
{
    CSoundOption sound;
    sound.LoadDefault();
    return sound;
}

float COptionManager::GetChannelVolume(int32_t channel) const
{
    if (!m_soundOption.IsOn(CSoundOption::kMaster) || !m_soundOption.IsOn(channel)) return 0.0f;
    const float own = static_cast<float>(m_soundOption.GetVolume(channel)) * 0.01f;
    const float master = static_cast<float>(m_soundOption.GetVolume(CSoundOption::kMaster)) * 0.01f;
    return own * master;
}
