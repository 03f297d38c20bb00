#pragma once
// Where the option files lie and how their values read and write. The common and per-user files are in the
// "UserData" folder of the data root; the read-only defaults and the resolution list in "GameEtc" of the
// current directory, which is asked at each read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CGeneral;

namespace OptionFiles
{
constexpr int32_t kCurrentVersion = 212;
// Files more than this many versions older than the current one are replaced, not loaded.
constexpr int32_t kOldestLoadedVersion = kCurrentVersion - 9;
constexpr std::string_view kInfoSection = "Option Info";
constexpr std::string_view kVersionKey = "OPTFile Version";

// The configuration the paths are built from: the one a reader of the files named (while it reads), else the
// process-wide one. Find gives null while neither exists yet (the option model starts before it).
const CGeneral& Configuration();
const CGeneral* FindConfiguration();
class ScopedConfiguration
{
public:
    explicit ScopedConfiguration(const CGeneral& general);
    ~ScopedConfiguration();
    ScopedConfiguration(const ScopedConfiguration&) = delete;
    ScopedConfiguration& operator=(const ScopedConfiguration&) = delete;

private:
    const CGeneral* m_pPrevious;
};

std::string UserDataFolder();
// Creates the "UserData" folder (an existing one is no error).
void CreateUserDataFolder();
void RemoveFile(const std::string& file);
std::string CommonFilePath();
// The per-user file of an account number.
std::string UserFilePath(int32_t accountNumber);
// The per-user file of the configuration's account number.
std::string CurrentUserFilePath();
std::string DefaultGameOptionPath();
std::string DefaultKeyOptionPath();
// "General.ini" of the data root.
std::string GeneralIniPath();
std::string CurrentDirectory();

// An integer from its leading sign and digits (0 when the text starts with neither).
int32_t ReadInt(std::string_view section, std::string_view key, std::string_view missing, const std::string& file);
// Any non-zero number reads as 1.
uint8_t ReadFlag(std::string_view section, std::string_view key, std::string_view missing, const std::string& file);
std::string ReadText(std::string_view section, std::string_view key, std::string_view missing,
                     const std::string& file);
void WriteInt(std::string_view section, std::string_view key, int32_t value, const std::string& file);
// False when the file cannot be written, or is there but is no INI file: such a file is the user's and stays as
// it is.
bool WriteText(std::string_view section, std::string_view key, std::string_view value, const std::string& file);
// True when an option file is there but is no INI file: every read of it gives the default, and nothing is written
// into it. The first time for a file, one log line names the function and the file.
bool IsNotOptionFile(const char* function, const std::string& file);
// The configuration's language index (false, and unchanged, while there is no configuration yet).
bool ConfigurationLanguageIndex(int32_t& languageIndex);
// The preset and anti-aliasing flag chosen outside the game ("CHANGEINFO" of "General.ini"); false when none.
bool FindPresetChange(int32_t& preset, uint8_t& antiAliasing);
// The name "Locale Info"/"Language" holds for a language index; empty outside 0 to 9.
const char* LanguageName(int32_t languageIndex);
// Where the language stands in the configuration's list of offered languages.
int32_t LanguageListPosition(int32_t languageIndex);
// The offered languages' display names in list order, and the language index at a position of the list.
void LanguageNames(std::vector<std::u16string>& names);
int32_t LanguageAt(int32_t position);
// The configuration's feature switch; false while there is no configuration yet.
bool FeatureSwitch(int32_t index);
// The configuration's engine texture down-scale (of a texture quality) and minimum-graphic switch.
void ApplyTextureQuality(int32_t quality);
void ApplyMinimumGraphic(int32_t value);
// The UI text of an id; false, and the text unchanged, without a row.
bool FindUIText(uint16_t id, std::u16string& text);

// A key of "General.ini", unless that file is no INI file.
void WriteGeneralIniText(std::string_view section, std::string_view key, std::string_view value);
int32_t ReadVersion(const std::string& file);
void WriteVersion(const std::string& file);
} // namespace OptionFiles
