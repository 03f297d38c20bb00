// The option files as wholes: the common file of the machine (control, game, graphic and sound options) and
// the per-user file of an account (key and chat options, the opened-citadel flag), each with a layout
// version. A file without a version, or more than nine versions old, is replaced by the options as they are;
// an older file that loads is written again in the current layout; a newer one is loaded and left alone.
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Manager/IOptionWidgetView.h"
#include "GameClient/Manager/OptionFiles.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "GameClient/Core/CGeneral.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/ProfileIni.h"

// Where the option files lie and how their values read and write (OptionFiles.h): the paths come from the
// configuration, so they live beside the readers of the whole files.
namespace OptionFiles
{
namespace
{
const CGeneral* g_pReadingConfiguration = nullptr;

std::string JoinOptionPath(std::string_view a, std::string_view b, std::string_view c)
{
    return std::string(a) + "/" + std::string(b) + "/" + std::string(c);
}
} // namespace

std::string CurrentDirectory()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string(".") : path.string();
}

const CGeneral* FindConfiguration()
{
    return g_pReadingConfiguration ? g_pReadingConfiguration : CGeneral::FindInstance();
}

const CGeneral& Configuration()
{
    return g_pReadingConfiguration ? *g_pReadingConfiguration : *CGeneral::GetInstance();
}

ScopedConfiguration::ScopedConfiguration(const CGeneral& general) : m_pPrevious(g_pReadingConfiguration)
{
    g_pReadingConfiguration = &general;
}

ScopedConfiguration::~ScopedConfiguration()
{
    g_pReadingConfiguration = m_pPrevious;
}

std::string UserDataFolder()
{
    return Configuration().GetDataPath("UserData");
}

void CreateUserDataFolder()
{
    std::error_code error;
    std::filesystem::create_directories(UserDataFolder(), error);
}

void RemoveFile(const std::string& file)
{
    std::error_code error;
    std::filesystem::remove(file, error);
}

std::string CommonFilePath()
{
    return JoinOptionPath(Configuration().m_szDataRoot, "UserData", "GameCommonOption.ini");
}

std::string UserFilePath(int32_t accountNumber)
{
    const CGeneral& general = Configuration();
    return JoinOptionPath(general.m_szDataRoot, "UserData", general.GetUserOptionFileName(accountNumber));
}

std::string CurrentUserFilePath()
{
    return UserFilePath(Configuration().m_iAccountKey);
}

std::string DefaultGameOptionPath()
{
    return JoinOptionPath(CurrentDirectory(), "GameEtc", "DefaultGameOption.ini");
}

std::string DefaultKeyOptionPath()
{
    return JoinOptionPath(CurrentDirectory(), "GameEtc", Configuration().GetDefaultKeyOptionFileName());
}

std::string GeneralIniPath()
{
    return Configuration().GetDataPath("General.ini");
}

int32_t ReadInt(std::string_view section, std::string_view key, std::string_view missing, const std::string& file)
{
    return std::atoi(OS::GetPrivateProfileString(section, key, missing, file).c_str());
}

uint8_t ReadFlag(std::string_view section, std::string_view key, std::string_view missing, const std::string& file)
{
    return ReadInt(section, key, missing, file) != 0 ? 1 : 0;
}

std::string ReadText(std::string_view section, std::string_view key, std::string_view missing,
                     const std::string& file)
{
    return OS::GetPrivateProfileString(section, key, missing, file);
}

void WriteInt(std::string_view section, std::string_view key, int32_t value, const std::string& file)
{
    WriteText(section, key, std::to_string(value), file);
}

void WriteGeneralIniText(std::string_view section, std::string_view key, std::string_view value)
{
    WriteText(section, key, value, GeneralIniPath());
}

bool WriteText(std::string_view section, std::string_view key, std::string_view value, const std::string& file)
{
    // A file that is no INI file is the user's: nothing is written into it.
    return !OS::IsNotIniFile(file) && OS::WritePrivateProfileString(section, key, value, file);
}

bool IsNotOptionFile(const char* function, const std::string& file)
{
    if (!OS::IsNotIniFile(file)) return false;
    // Start-up reads the common file more than once; the user hears of each file once.
    static std::set<std::string> named;
    if (!named.insert(file).second) return true;
    CDebugLog::GetInstance()->ShowLog(
        0, "%s>> Not an INI file(%s): its options take their defaults, and the file is left as it is", function,
        file.c_str());
    return true;
}

int32_t ReadVersion(const std::string& file)
{
    return ReadInt(kInfoSection, kVersionKey, "0", file);
}

void WriteVersion(const std::string& file)
{
    WriteInt(kInfoSection, kVersionKey, kCurrentVersion, file);
}

bool ConfigurationLanguageIndex(int32_t& languageIndex)
{
    const CGeneral* general = FindConfiguration();
    if (general) languageIndex = general->m_iLanguageIndex;
    return general != nullptr;
}

bool FindPresetChange(int32_t& preset, uint8_t& antiAliasing)
{
    const CGeneral* general = FindConfiguration();
    if (!general || general->m_byChangeInfo == 0) return false;
    preset = general->m_iQuality;
    antiAliasing = general->m_byAntiAliasing;
    return true;
}

void ApplyTextureQuality(int32_t quality)
{
    CGeneral::GetInstance()->ApplyTextureQuality(quality);
}

void ApplyMinimumGraphic(int32_t value)
{
    CGeneral::GetInstance()->SetMinimumGraphic(value);
}

const char* LanguageName(int32_t languageIndex)
{
    return CGeneral::GetLanguageName(languageIndex);
}

int32_t LanguageListPosition(int32_t languageIndex)
{
    return Configuration().GetLanguageListPosition(languageIndex);
}

void LanguageNames(std::vector<std::u16string>& names)
{
    Configuration().GetLanguageNames(names);
}

int32_t LanguageAt(int32_t position)
{
    return Configuration().GetLanguageAt(position);
}

bool FeatureSwitch(int32_t index)
{
    const CGeneral* general = FindConfiguration();
    return general && general->GetFeatureSwitch(index);
}
} // namespace OptionFiles

namespace
{
constexpr std::string_view kUserExtraSection = "Extra Info";
constexpr std::string_view kCitadelKey = "OpenedCitadel";

enum class OptionFileVerdict
{
    Replace, // nothing loads; the file is written anew
    Upgrade, // loads, then is written again
    Keep,    // loads and stays
};

OptionFileVerdict JudgeOptionFileVersion(int32_t version)
{
    if (version <= 0 || version < OptionFiles::kOldestLoadedVersion) return OptionFileVerdict::Replace;
    return version < OptionFiles::kCurrentVersion ? OptionFileVerdict::Upgrade : OptionFileVerdict::Keep;
}
} // namespace

void COptionManager::ReadCommonOptionFile(const CGeneral& general)
{
    const OptionFiles::ScopedConfiguration configuration(general);
    // A file written from the options as they are carries the configuration's language, not the default's.
    OptionFiles::ConfigurationLanguageIndex(m_gameOption.m_iLanguageIndex);
    const std::string file = OptionFiles::CommonFilePath();
    int32_t version = 0;
    OptionFileVerdict verdict = OptionFileVerdict::Replace;
    {
        const OS::ProfileBatch oneReadPerFile;
        OptionFiles::IsNotOptionFile("COptionManager::ReadCommonOptionFile", file);
        version = OptionFiles::ReadVersion(file);
        verdict = JudgeOptionFileVersion(version);
        if (verdict != OptionFileVerdict::Replace)
        {
            m_controlOption.Load(version, file);
            m_gameOption.Load(version, file);
            m_graphicOption.Load(version, file);
            m_soundOption.Load(version, file);
        }
    }
    if (verdict != OptionFileVerdict::Keep)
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
    int32_t version = 0;
    OptionFileVerdict verdict = OptionFileVerdict::Replace;
    {
        const OS::ProfileBatch oneReadPerFile;
        OptionFiles::IsNotOptionFile("COptionManager::ReadUserOptionFile", file);
        version = OptionFiles::ReadVersion(file);
        // Taken before the version is judged, so that the flag outlives a replaced file.
        m_bOpenedCitadel = OptionFiles::ReadFlag(kUserExtraSection, kCitadelKey, "0", file) != 0;
        verdict = JudgeOptionFileVersion(version);
        if (verdict != OptionFileVerdict::Replace)
        {
            m_keyOption.Load(version, file);
            m_chatOption.Load(version, file);
        }
    }
    if (verdict != OptionFileVerdict::Keep)
    {
        // An upgraded file is written over, so that the keys no longer written stay in it.
        if (verdict == OptionFileVerdict::Replace && version > 0) OptionFiles::RemoveFile(file);
        WriteUserOptionFile(accountNumber);
    }
    if (m_optionWidgetView) m_optionWidgetView->RefreshQuickMenuKeys();
}

void COptionManager::WriteCommonOptionFile()
{
    OptionFiles::CreateUserDataFolder();
    const OS::ProfileBatch oneWritePerFile;
    OptionFiles::WriteVersion(OptionFiles::CommonFilePath());
    m_controlOption.Save();
    m_gameOption.Save();
    m_graphicOption.Save();
    m_soundOption.Save();
}

void COptionManager::SaveUserOptions(const CGeneral& general)
{
    const OptionFiles::ScopedConfiguration configuration(general);
    WriteUserOptionFile(general.m_iAccountKey);
}

void COptionManager::WriteUserOptionFile(int32_t accountNumber)
{
    OptionFiles::CreateUserDataFolder();
    const OS::ProfileBatch oneWritePerFile;
    const std::string file = OptionFiles::UserFilePath(accountNumber);
    OptionFiles::WriteVersion(file);
    OptionFiles::WriteInt(kUserExtraSection, kCitadelKey, m_bOpenedCitadel ? 1 : 0, file);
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

namespace
{
// The configuration's feature switches decide a few items of the key page.
struct OptionItemRun
{
    int32_t group;
    int32_t first;
    int32_t last;
    // -1: always enabled; -2: always disabled; else the feature switch.
    int32_t enabledBy;
};

constexpr int32_t kAlways = -1;
constexpr int32_t kNever = -2;

constexpr OptionItemRun kOptionItemRuns[] = {
    {0, 0, 9, kAlways},    {0, 10, 10, kNever},  {0, 11, 12, kAlways}, {1, 13, 27, kAlways},
    {2, 28, 28, kAlways},  {2, 29, 29, kNever},  {2, 30, 31, kAlways}, {2, 32, 33, 0},
    {3, 34, 39, kAlways},  {4, 40, 49, kAlways}, {4, 50, 50, 1},       {4, 51, 51, 0},
    {4, 52, 58, kAlways},  {5, 59, 68, kAlways}, {5, 69, 74, kNever},
};
} // namespace

void COptionManager::BuildOptionItemTable()
{
    for (std::vector<OptionItem>& group : m_optionItemGroups)
        group.clear();
    for (const OptionItemRun& run : kOptionItemRuns)
    {
        const bool enabled =
            run.enabledBy == kAlways || (run.enabledBy >= 0 && OptionFiles::FeatureSwitch(run.enabledBy));
        for (int32_t id = run.first; id <= run.last; ++id)
            m_optionItemGroups[static_cast<size_t>(run.group)].push_back({id, enabled});
    }
}
