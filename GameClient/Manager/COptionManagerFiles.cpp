// The option files, so far the control options of the common file that the cameras and the pad read, its skill
// navigation game option, and the chat options of the per-user file. A common file of layout version 203 or later loads; an older file,
// or one without a version, loads nothing and the options keep their values (rewriting such a file belongs to
// the option writer).
#include "GameClient/Manager/COptionManager.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "GameClient/System/CGeneral.h"
#include "Platform/OS/ProfileIni.h"

namespace
{
constexpr int32_t kOptionFileVersion = 212;
constexpr int32_t kOldestLoadedVersion = kOptionFileVersion - 9;
constexpr std::string_view kControlSection = "Control Option";
constexpr std::string_view kGameSection = "Game Option";

// Integers read from their leading sign and digits; text that does not start with one reads as 0.
int32_t ReadNumber(std::string_view section, std::string_view key, std::string_view missing, const std::string& file)
{
    return std::atoi(OS::GetPrivateProfileString(section, key, missing, file).c_str());
}
} // namespace

void COptionManager::ReadCommonOptionFile(const CGeneral& general)
{
    const std::string file = general.GetDataPath("UserData/GameCommonOption.ini");
    if (ReadNumber("Option Info", "OPTFile Version", "0", file) >= kOldestLoadedVersion)
    {
        m_iUseGamePad = ReadNumber(kControlSection, "UseGamePad", "1", file);
        m_iUseCameraInversion = ReadNumber(kControlSection, "UseCameraInversion", "1", file);
        m_iSkillNavigation = ReadNumber(kGameSection, "SkillNavigation", "0", file);
        m_iUIScalePer = ReadNumber(kGameSection, "UIScalePer", "100", file);
    }
    // Without the gamepad feature the pad never drives the game.
    if (!general.GetFeatureSwitch(CGeneral::kGamePadFeatureSwitch)) m_iUseGamePad = 1;
}

void COptionManager::ReadUserOptionFile(const CGeneral& general)
{
    const std::string file = general.GetDataPath("UserData") + "/" + general.GetUserOptionFileName(general.m_iAccountKey);
    if (ReadNumber("Option Info", "OPTFile Version", "0", file) >= kOldestLoadedVersion) m_chatOption.Load(file);
}

void COptionManager::SetChatWindowPosition(float x, float y)
{
    if (x == m_chatOption.GetWindowX() && y == m_chatOption.GetWindowY()) return;
    m_chatOption.SetWindowPosition(x, y);
    m_chatOption.SaveWindowPosition();
}
