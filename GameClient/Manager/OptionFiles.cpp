/*
 * Builds the paths of the option files and reads and writes their values as INI text. Paths in the
 * data root come from Configuration(), which a ScopedConfiguration can redirect for its lifetime;
 * the defaults are looked up under the current directory. The typed reads and writes all go
 * through the profile string functions of OS.
 */
#include "GameClient/Manager/OptionFiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "GameClient/System/CGeneral.h"
#include "Platform/OS/ProfileIni.h"

namespace OptionFiles
{
namespace
{
// Null outside any ScopedConfiguration. It is one pointer for the whole process, not one per
// thread, so a scope also changes the paths other threads build.
const CGeneral* g_pReadingConfiguration = nullptr;

std::string Join(std::string_view a, std::string_view b, std::string_view c)
{
    return std::string(a) + "/" + std::string(b) + "/" + std::string(c);
}
} // namespace

std::string CurrentDirectory()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    // With "." the default paths stay relative, such as "./GameEtc/DefaultGameOption.ini", and
    // still lead to the current directory.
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

// Only the address is kept, so the configuration must outlive the scope.
ScopedConfiguration::ScopedConfiguration(const CGeneral& general) : m_pPrevious(g_pReadingConfiguration)
{
    g_pReadingConfiguration = &general;
}

ScopedConfiguration::~ScopedConfiguration()
{
    // Restoring the previous pointer instead of null lets scopes nest: when B ends inside A, paths
    // come from A again. Scopes must therefore end in reverse order of their start.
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
    // The error_code overload does not throw; a file that is absent or cannot be removed goes
    // unreported to the caller.
    std::filesystem::remove(file, error);
}

std::string CommonFilePath()
{
    return Join(Configuration().m_szDataRoot, "UserData", "GameCommonOption.ini");
}

std::string UserFilePath(int32_t accountNumber)
{
    const CGeneral& general = Configuration();
    return Join(general.m_szDataRoot, "UserData", general.GetUserOptionFileName(accountNumber));
}

std::string CurrentUserFilePath()
{
    return UserFilePath(Configuration().m_iAccountKey);
}

std::string DefaultGameOptionPath()
{
    return Join(CurrentDirectory(), "GameEtc", "DefaultGameOption.ini");
}

std::string DefaultKeyOptionPath()
{
    return Join(CurrentDirectory(), "GameEtc", Configuration().GetDefaultKeyOptionFileName());
}

std::string GeneralIniPath()
{
    return Configuration().GetDataPath("General.ini");
}

int32_t ReadInt(std::string_view section, std::string_view key, std::string_view missing, const std::string& file)
{
    // The default takes the same path as a stored value, so it must be number text as well.
    return std::atoi(OS::GetPrivateProfileString(section, key, missing, file).c_str());
}

uint8_t ReadFlag(std::string_view section, std::string_view key, std::string_view missing, const std::string& file)
{
    // "2" and "-1" give 1, while a word such as "on" gives 0 because it has no leading digits.
    return ReadInt(section, key, missing, file) != 0 ? 1 : 0;
}

std::string ReadText(std::string_view section, std::string_view key, std::string_view missing,
                     const std::string& file)
{
    return OS::GetPrivateProfileString(section, key, missing, file);
}

void WriteInt(std::string_view section, std::string_view key, int32_t value, const std::string& file)
{
    OS::WritePrivateProfileString(section, key, std::to_string(value), file);
}

void WriteText(std::string_view section, std::string_view key, std::string_view value, const std::string& file)
{
    OS::WritePrivateProfileString(section, key, value, file);
}

int32_t ReadVersion(const std::string& file)
{
    // A file without the key reads as version 0, which is below kOldestLoadedVersion (212 - 9 =
    // 203) and so counts as too old to load.
    return ReadInt(kInfoSection, kVersionKey, "0", file);
}

void WriteVersion(const std::string& file)
{
    WriteInt(kInfoSection, kVersionKey, kCurrentVersion, file);
}
} // namespace OptionFiles
