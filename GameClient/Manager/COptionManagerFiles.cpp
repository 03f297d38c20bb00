// The option files as wholes: the common file of the machine (control, game, graphic and sound options) and
// the per-user file of an account (key and chat options, the opened-citadel flag), each with a layout
// version. A file without a version, or more than nine versions old, is replaced by the options as they are;
// an older file that loads is written again in the current layout; a newer one is loaded and left alone.
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Manager/OptionFiles.h"
#include "GameClient/System/CGeneral.h"

namespace
{
constexpr std::string_view kExtraSection = "Extra Info";
constexpr std::string_view kCitadelKey = "OpenedCitadel";

enum class VersionVerdict
{
    Replace, // nothing loads; the file is written anew
    Upgrade, // loads, then is written again
    Keep,    // loads and stays
};

VersionVerdict JudgeVersion(int32_t version)
{
    if (version <= 0 || version < OptionFiles::kOldestLoadedVersion) return VersionVerdict::Replace;
    return version < OptionFiles::kCurrentVersion ? VersionVerdict::Upgrade : VersionVerdict::Keep;
}
} // namespace

void COptionManager::ReadCommonOptionFile(const CGeneral& general)
{
    const OptionFiles::ScopedConfiguration configuration(general);
    const std::string file = OptionFiles::CommonFilePath();
    const int32_t version = OptionFiles::ReadVersion(file);
    const VersionVerdict verdict = JudgeVersion(version);
    if (verdict != VersionVerdict::Replace)
    {
        m_controlOption.Load(version, file);
        m_gameOption.Load(version, file);
        m_graphicOption.Load(version, file);
        m_soundOption.Load(version, file);
    }
    if (verdict != VersionVerdict::Keep)
    {
        if (version > 0) OptionFiles::RemoveFile(file);
        WriteCommonOptionFile();
    }
    // Without the gamepad feature the pad never drives the game.
    if (!general.GetFeatureSwitch(CGeneral::kGamePadFeatureSwitch)) m_controlOption.m_iUseGamePad = 1;
    const CSoundOption& sound = m_soundOption;
    m_bMusicNotStarted = !(sound.IsOn(CSoundOption::kMaster) && sound.GetVolume(CSoundOption::kMaster) > 0 &&
                           sound.IsOn(CSoundOption::kBackground) && sound.GetVolume(CSoundOption::kBackground) > 0);
}

void COptionManager::ReadUserOptionFile(const CGeneral& general)
{
    const OptionFiles::ScopedConfiguration configuration(general);
    ReadUserOptionFile(general.m_iAccountKey);
}

void COptionManager::ReadUserOptionFile(int32_t accountNumber)
{
    if (accountNumber <= 0) return;
    const std::string file = OptionFiles::UserFilePath(accountNumber);
    const int32_t version = OptionFiles::ReadVersion(file);
    // Taken before the version is judged, so that the flag outlives a replaced file.
    m_bOpenedCitadel = OptionFiles::ReadFlag(kExtraSection, kCitadelKey, "0", file) != 0;
    const VersionVerdict verdict = JudgeVersion(version);
    if (verdict != VersionVerdict::Replace)
    {
        m_keyOption.Load(version, file);
        m_chatOption.Load(version, file);
    }
    if (verdict == VersionVerdict::Keep) return;
    // An upgraded file is written over, so that the keys no longer written stay in it.
    if (verdict == VersionVerdict::Replace && version > 0) OptionFiles::RemoveFile(file);
    WriteUserOptionFile(accountNumber);
}

void COptionManager::WriteCommonOptionFile()
{
    OptionFiles::CreateUserDataFolder();
    OptionFiles::WriteVersion(OptionFiles::CommonFilePath());
    m_controlOption.Save();
    m_gameOption.Save();
    m_graphicOption.Save();
    m_soundOption.Save();
}

void COptionManager::WriteUserOptionFile(int32_t accountNumber)
{
    OptionFiles::CreateUserDataFolder();
    const std::string file = OptionFiles::UserFilePath(accountNumber);
    OptionFiles::WriteVersion(file);
    OptionFiles::WriteInt(kExtraSection, kCitadelKey, m_bOpenedCitadel ? 1 : 0, file);
    // These build the path from the configuration's account number.
    m_keyOption.Save();
    m_chatOption.Save();
}

void COptionManager::LoadDefaultKeyAndChatOptions()
{
    m_keyOption.LoadDefault();
    m_chatOption.LoadDefault();
}

void COptionManager::SetChatWindowPosition(float x, float y)
{
    if (x == m_chatOption.GetWindowX() && y == m_chatOption.GetWindowY()) return;
    m_chatOption.SetWindowPosition(x, y);
    m_chatOption.SaveWindowPosition();
}
