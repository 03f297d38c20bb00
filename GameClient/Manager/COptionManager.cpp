#include "GameClient/Manager/COptionManager.h"

#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/SystemOption.h"

#include "Platform/OS/Desktop.h"
#include "Platform/OS/Display.h"

COptionManager& COptionManager::GetInstance()
{
    static COptionManager instance;
    return instance;
}

float COptionManager::GetObjectVisibilityValue() const
{
    return SystemOption::GetInstance().GetObjectVisibilityValue();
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
