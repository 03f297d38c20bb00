#include "GameClient/Core/CGeneral.h"

#include "GameClient/Core/DesktopMouse.h"
#include "GameClient/Core/IGeneralOptionLink.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/Core/TextBuffer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Desktop.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <variant>

namespace
{
// The operator's game server; a deployment setting, replaced by "IP" in "General.ini" or on the command line.
constexpr const char* kDefaultServerAddress = "127.0.0.1";
constexpr const char* kGeneralIni = "General.ini";

IGeneralOptionLink* g_optionLink = nullptr;
CGeneral::OpenClassSource g_openClassSource = nullptr;
bool g_missingOpenClassSourceLogged = false;
CGeneral* g_instanceForTesting = nullptr;
// The process's own configuration once built: read at every later call, where asking the static for it again would
// pass its guard inside the frame of its construction (the frame asks a few dozen times).
CGeneral* g_builtInstance = nullptr;

// No source: no class is open. That is told once until a source is handed in, though every call asks again.
uint32_t AskOpenClassSource(int32_t characterClass)
{
    if (g_openClassSource) return g_openClassSource();
    if (!g_missingOpenClassSourceLogged)
        CDebugLog::GetInstance()->ShowLog(0, "IsClassOpen>> No source of the open classes was handed in (class %d)",
                                          characterClass);
    g_missingOpenClassSourceLogged = true;
    return 0;
}

// Not a number, or not a finite one, reads as 0.
float TextToFloat(const std::string& text)
{
    const float value = std::strtof(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0f;
}

// Whether the number at the start of the text fits the conversion that reads it: 32 bits for an integer, a
// finite float for a float (a number too small for one reads as about 0). A text without a number fits; it
// reads as 0.
bool IsNumberInRange(const std::string& text, bool isFloat)
{
    errno = 0;
    if (isFloat)
    {
        const float value = std::strtof(text.c_str(), nullptr);
        return errno != ERANGE || std::isfinite(value);
    }
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno != ERANGE && value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

std::string ReadText(const char* section, const char* key, const char* defaultValue, const std::string& file,
                     uint32_t bufferSize = OS::kProfileValueBufferSize)
{
    return OS::GetPrivateProfileString(section, key, defaultValue, file, bufferSize);
}

// The text of a numeric key. A number beyond what its conversion holds cannot be read: the read default stands
// in, one line says so, and the key joins the unread ones, which no write replaces.
std::string ReadNumberText(const char* section, const char* key, const char* defaultValue, const std::string& file,
                           bool isFloat, CGeneral::UnreadKeys* unread)
{
    const std::string text = ReadText(section, key, defaultValue, file);
    if (IsNumberInRange(text, isFloat)) return text;
    CDebugLog::GetInstance()->ShowLog(0, "ReadNumberText>> Value out of range in %s: [%s] %s=%s, %s used instead",
                                      file.c_str(), section, key, text.c_str(), defaultValue);
    if (unread) unread->emplace_back(section, key);
    return defaultValue;
}

int32_t ReadInt(const char* section, const char* key, const char* defaultValue, const std::string& file,
                CGeneral::UnreadKeys* unread)
{
    return TextToInt(ReadNumberText(section, key, defaultValue, file, false, unread));
}

// A text value ends at its first line break: the account name is typed by the player, and a break would let
// it write further keys into "General.ini".
void WriteText(const char* section, const char* key, const char* text, const std::string& file)
{
    const std::string_view value(text);
    OS::WritePrivateProfileString(section, key, value.substr(0, value.find_first_of("\r\n")), file);
}

void WriteInt(const char* section, const char* key, int64_t value, const std::string& file)
{
    OS::WritePrivateProfileString(section, key, OS::Format("%I64d", value), file);
}

// The plain numeric keys, read in this order. A byte member is a switch (any non-zero value is on); a 16-bit
// member keeps the low 16 bits; a 32-bit unsigned member holds a 16-bit value.
using NumberField = std::variant<int32_t CGeneral::*, uint8_t CGeneral::*, uint16_t CGeneral::*, uint32_t CGeneral::*,
                                 float CGeneral::*>;
struct NumberKey
{
    const char* section;
    const char* key;
    const char* defaultValue;
    NumberField field;
};

const NumberKey kSoundKeys[] = {
    {"Sound Info", "FMODDesigner", "0", &CGeneral::m_byFMODDesigner},
};
const NumberKey kNetworkKeys[] = {
    {"Network Info", "MODE", "1", &CGeneral::m_iNetworkMode},
    {"Network Info", "AUTO", "1", &CGeneral::m_iAuto},
    {"Network Info", "CHARACTER", "1", &CGeneral::m_usCharacter},
    {"Network Info", "PORT", "25001", &CGeneral::m_usServerPort},
    {"Network Info", "Latency", "1", &CGeneral::m_uiLatency},
    {"Network Info", "SelectServer", "-1", &CGeneral::m_uiSelectServer},
    {"Network Info", "SaveAuth", "0", &CGeneral::m_bySaveAuth},
    {"Network Info", "USE_GENERAL_IP", "0", &CGeneral::m_byUseGeneralIP},
};
const NumberKey kLobbyKeys[] = {
    {"Lobby Info", "CameraTargetZ", "90", &CGeneral::m_fCameraTargetZ},
    {"Lobby Info", "CameraPosX", "0", &CGeneral::m_fCameraPosX},
    {"Lobby Info", "CameraPosY", "-310", &CGeneral::m_fCameraPosY},
    {"Lobby Info", "CameraPosZ", "110", &CGeneral::m_fCameraPosZ},
    {"GameOption", "SSAO", "1", &CGeneral::m_iSSAO},
    {"ETC", "Time Of Day", "0", &CGeneral::m_iTimeOfDay},
};
const NumberKey kTestKeys[] = {
    {"Test Info", "PRIORLOAD", "0", &CGeneral::m_byPriorLoad},
    {"Test Info", "TestClient", "0", &CGeneral::m_iTestClient},
    {"Test Info", "TestSceneType", "1", &CGeneral::m_iTestSceneType},
    {"Test Info", "TestScene", "10001", &CGeneral::m_iTestScene},
    {"Test Info", "TestClass", "1", &CGeneral::m_iTestClass},
    {"Test Info", "TestDeath", "0", &CGeneral::m_iTestDeath},
    {"Test Info", "MinimumEffect", "0", &CGeneral::m_iMinimumEffect},
    {"Test Info", "CreateLogFile", "0", &CGeneral::m_iCreateLogFile},
    {"Test Info", "TestScenePosX", "0", &CGeneral::m_fTestScenePosX},
    {"Test Info", "TestScenePosY", "-310", &CGeneral::m_fTestScenePosY},
    {"Test Info", "TestScenePosZ", "110", &CGeneral::m_fTestScenePosZ},
    {"Test Info", "FixedAttackDir", "1", &CGeneral::m_byFixedAttackDir},
    {"Test Info", "AttackToCameraDir", "1", &CGeneral::m_byAttackToCameraDir},
    {"Test Info", "UseEvadeByDoubleClick", "1", &CGeneral::m_byUseEvadeByDoubleClick},
};

template <size_t N>
void ReadNumberKeys(CGeneral& general, const NumberKey (&keys)[N], const std::string& file,
                    CGeneral::UnreadKeys& unread)
{
    for (const NumberKey& row : keys)
    {
        std::visit(
            [&](auto member)
            {
                using Value = std::remove_reference_t<decltype(general.*member)>;
                const std::string text =
                    ReadNumberText(row.section, row.key, row.defaultValue, file, std::is_same_v<Value, float>, &unread);
                if constexpr (std::is_same_v<Value, float>)
                    general.*member = TextToFloat(text);
                else if constexpr (std::is_same_v<Value, uint8_t>)
                    general.*member = TextToInt(text) != 0 ? 1 : 0;
                else if constexpr (std::is_same_v<Value, uint16_t>)
                    general.*member = static_cast<uint16_t>(TextToInt(text));
                else if constexpr (std::is_same_v<Value, uint32_t>)
                    general.*member = static_cast<uint16_t>(TextToInt(text));
                else
                    general.*member = TextToInt(text);
            },
            row.field);
    }
}

std::string CurrentDirectoryOrDot()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string(".") : path.string();
}
} // namespace

CGeneral* CGeneral::GetInstance()
{
    if (g_instanceForTesting) return g_instanceForTesting;
    if (g_builtInstance) return g_builtInstance;
    static CGeneral instance(CurrentDirectoryOrDot());
    g_builtInstance = &instance;
    return &instance;
}

const CGeneral* CGeneral::FindInstance()
{
    return g_instanceForTesting ? g_instanceForTesting : g_builtInstance;
}

bool CGeneral::IsTestClient()
{
    return GetInstance()->m_iTestClient != 0;
}

namespace GeneralTesting
{
void UseInstance(CGeneral* general)
{
    g_instanceForTesting = general;
}
} // namespace GeneralTesting

// The desktop's mouse speed is taken when the settings come and given back when they go.
CGeneral::CGeneral(const std::string& dataRoot)
{
    DesktopMouse::SaveSystemMouseSpeed();
    CopyTextBuffer(m_szVersion, "Version not define");
    CopyTextBuffer(m_szServerIP, kDefaultServerAddress);
    CopyTextBuffer(m_szLanguage, "Korean");
    if (g_optionLink) g_optionLink->BuildKeyActions();
    CopyTextBuffer(m_szDataRoot, dataRoot);
    m_strSoundFolder = std::string(m_szDataRoot) + "\\Sounds\\";
    ReadGeneralIni();
    m_byPvPFlag = 0;
    m_byShowTableID = 0;
}

CGeneral::~CGeneral()
{
    DesktopMouse::RestoreMouseSpeed(g_optionLink);
}

void CGeneral::SetOptionLink(IGeneralOptionLink* link)
{
    g_optionLink = link;
}

IGeneralOptionLink* CGeneral::GetOptionLink()
{
    return g_optionLink;
}

void CGeneral::SetOpenClassSource(OpenClassSource source)
{
    g_openClassSource = source;
    g_missingOpenClassSourceLogged = false;
}

bool CGeneral::IsClassOpen(int32_t characterClass)
{
    // While no class is open the source is asked again, so that tables loaded after a first call still count.
    if (m_uiOpenClassBits == 0) m_uiOpenClassBits = AskOpenClassSource(characterClass);
    return (m_uiOpenClassBits >> (static_cast<uint32_t>(characterClass) % 32)) & 1u;
}

std::string CGeneral::GetDataPath(const char* fileName) const
{
    return std::string(m_szDataRoot) + "/" + (fileName ? fileName : "");
}

void CGeneral::ReadCommonOptionFile()
{
    if (g_optionLink) g_optionLink->ReadCommonOptionFile(*this);
}

void CGeneral::ReadGeneralIni()
{
    const std::string general = GetDataPath(kGeneralIni);
    m_unreadKeys.clear();
    // A file that is no INI file is read as none, so every setting keeps its default; it is still the user's, so
    // the program says so and writes nothing into it.
    m_bGeneralIniNotIni = OS::IsNotIniFile(general);
    int32_t fileVersion = 0;
    if (m_bGeneralIniNotIni)
    {
        CDebugLog::GetInstance()->ShowLog(0,
                                          "ReadGeneralIni>> Not an INI file(%s): every setting takes its default, "
                                          "and the file is left as it is",
                                          general.c_str());
    }
    else
    {
        fileVersion = ReadInt("System Info", "File Version", "0", general, &m_unreadKeys);
        m_iFileArchive = ReadInt("System Info", "File Archive", "0", general, &m_unreadKeys);
    }
    if (fileVersion < kGeneralIniVersion)
    {
        if (!std::filesystem::exists(OS::ResolvePath(general))) ApplyDefaultsOfMissingFile();
        ApplyLocale();
        ResolveLanguageIndex();
        WriteGeneralIni();
        ReadCommonOptionFile();
        ReadVersionFiles();
        return;
    }
    ReadScreenSection(general);
    ReadNumberKeys(*this, kSoundKeys, general, m_unreadKeys);
    ReadNetworkSection(general);
    ReadNumberKeys(*this, kLobbyKeys, general, m_unreadKeys);
    ReadTestSection(general);
    // A value that is not a positive number keeps the default, so that a damaged setting never lifts the bound.
    // A limit beyond what the key holds is named with the default that stands in for it.
    const std::string defaultLimit = std::to_string(m_uiScriptInstructionLimit);
    const int32_t scriptLimit =
        ReadInt("System Info", "ScriptInstructionLimit", defaultLimit.c_str(), general, &m_unreadKeys);
    if (scriptLimit > 0) m_uiScriptInstructionLimit = static_cast<uint32_t>(scriptLimit);
    m_iExternalChatCommands = ReadInt("System Info", "ExternalChatCommands", "0", general, &m_unreadKeys);
    ReadTestItemIds();
    ReadCommonOptionFile();
    ApplyTestClientOverrides();
    ReadVersionFiles();
}

void CGeneral::ApplyDefaultsOfMissingFile()
{
    CopyTextBuffer(m_szLanguage, "German");
    m_iLanguageIndex = 4;
    m_iFileArchive = 1;
}

// Read the same way whether or not "General.ini" passed its version gate, so that a first start shows and
// reports the same version and revision as every later one.
void CGeneral::ReadVersionFiles()
{
    const std::string version = ReadText("Client", "ver", "0", GetDataPath("Ver.ini"));
    m_iRevision = TextToInt(ReadText("Client", "Revision", "0", GetDataPath("revision.ini")));
    OS::FormatTo(m_szVersion, sizeof(m_szVersion), "Ver %s", version.c_str());
}

void CGeneral::ReadScreenSection(const std::string& path)
{
    const OS::DisplaySize display = OS::GetPrimaryDisplaySize();
    const auto fitted = [](int32_t value, int32_t fallback, int32_t limit)
    {
        if (value <= 0) value = fallback;
        return limit > 0 && value > limit ? limit : value;
    };
    m_iScreenWidth = fitted(ReadInt("Screen", "WIDTH", "1280", path, &m_unreadKeys), 1280, display.width);
    m_iScreenHeight = fitted(ReadInt("Screen", "HEIGHT", "720", path, &m_unreadKeys), 720, display.height);
    m_iScreenMode = ReadInt("Screen", "SCREENMODE", "0", path, &m_unreadKeys);
    if (m_iScreenMode < 0 || m_iScreenMode > 2) m_iScreenMode = 0;
    m_byChangeInfo = ReadInt("Screen", "CHANGEINFO", "0", path, &m_unreadKeys) != 0 ? 1 : 0;
    if (m_byChangeInfo)
    {
        m_iQuality = ReadInt("Screen", "QUALITY", "0", path, &m_unreadKeys);
        m_byAntiAliasing = ReadInt("Screen", "ANTIALIASING", "0", path, &m_unreadKeys) != 0 ? 1 : 0;
        OS::WritePrivateProfileString("Screen", "CHANGEINFO", "0", path);
    }
    if (g_optionLink)
    {
        g_optionLink->FindResolutionIndex(m_iScreenWidth, m_iScreenHeight);
        g_optionLink->SetScreenMode(m_iScreenMode);
    }
}

void CGeneral::ReadNetworkSection(const std::string& path)
{
    ReadNumberKeys(*this, kNetworkKeys, path, m_unreadKeys);
    CopyTextBuffer(m_szServerIP, ReadText("Network Info", "IP", kDefaultServerAddress, path, sizeof(m_szServerIP)));
    CopyTextBuffer(m_szAccountID, ReadText("Network Info", "AccountID", "", path, sizeof(m_szAccountID)));
    m_strShopHosts = ReadText("Network Info", "ShopHosts", "", path);
    const std::string language = ReadText("Locale Info", "Language", "", path, sizeof(m_szLanguage));
    CopyTextBuffer(m_szLanguage, IsSupportedLanguage(language.c_str()) ? language : std::string());
    ApplyLocale();
    ResolveLanguageIndex();
}

void CGeneral::ReadTestSection(const std::string& path)
{
    ReadNumberKeys(*this, kTestKeys, path, m_unreadKeys);
    m_fFPS = static_cast<float>(ReadInt("Test Info", "FPS", "0", path, &m_unreadKeys));
    CDebugLog::GetInstance()->SetNormalLogLv(ReadInt("Test Info", "NormalLogShowLv", "0", path, &m_unreadKeys));
    CDebugLog::GetInstance()->SetCrashLogLv(ReadInt("Test Info", "CrashLogShowLv", "0", path, &m_unreadKeys));
    m_byMakeNotExistFileList = ReadInt("Test Info", "MakeNotExistFileList", "0", path, &m_unreadKeys) != 0 ? 1 : 0;
}

void CGeneral::ApplyTestClientOverrides()
{
    if (m_iTestClient != 1) return;
    if (g_optionLink) g_optionLink->SetControlTestValues(m_byAttackToCameraDir != 0, m_byUseEvadeByDoubleClick != 0);
    if (m_fFPS > 0.0f) m_fMinimumFrameTime = 1.0f / m_fFPS;
}

void CGeneral::ReadTestItemIds()
{
    const std::string general = GetDataPath(kGeneralIni);
    for (int32_t characterClass = 1; characterClass <= kTestClassCount; ++characterClass)
    {
        const std::string section = OS::Format("Class_%d", characterClass);
        for (int32_t slot = 0; slot < kTestItemSlotCount; ++slot)
        {
            const std::string key = OS::Format("ItemID_%d", slot);
            m_aiTestItemID[characterClass - 1][slot] =
                ReadInt(section.c_str(), key.c_str(), "0", general, &m_unreadKeys);
        }
    }
}

GeneralGraphicSettings CGeneral::CurrentGraphicSettings() const
{
    if (g_optionLink) return g_optionLink->GetGraphicSettings();
    return {m_iScreenWidth, m_iScreenHeight, m_iScreenMode, m_iQuality, m_byAntiAliasing};
}

void CGeneral::WriteGeneralIni()
{
    if (m_bGeneralIniNotIni) return;
    const std::string general = GetDataPath(kGeneralIni);
    const GeneralGraphicSettings graphics = CurrentGraphicSettings();
    // A number the program could not read stays in the file as the user wrote it.
    const auto writeNumber = [&](const char* section, const char* key, int64_t value)
    {
        const bool unread = std::find(m_unreadKeys.begin(), m_unreadKeys.end(),
                                      std::pair<std::string, std::string>(section, key)) != m_unreadKeys.end();
        if (!unread) WriteInt(section, key, value, general);
    };
    writeNumber("System Info", "File Version", kGeneralIniVersion);
    writeNumber("System Info", "File Archive", m_iFileArchive);
    writeNumber("Screen", "WIDTH", graphics.width);
    writeNumber("Screen", "HEIGHT", graphics.height);
    writeNumber("Screen", "SCREENMODE", graphics.screenMode);
    writeNumber("Screen", "QUALITY", graphics.preset);
    writeNumber("Screen", "ANTIALIASING", graphics.antiAliasing);
    writeNumber("Screen", "CHANGEINFO", 0);
    writeNumber("Sound Info", "FMODDesigner", m_byFMODDesigner != 0 ? 1 : 0);
    writeNumber("Network Info", "MODE", m_iNetworkMode);
    writeNumber("Network Info", "AUTO", m_iAuto);
    writeNumber("Network Info", "CHARACTER", m_usCharacter);
    WriteText("Network Info", "IP", m_szServerIP, general);
    writeNumber("Network Info", "PORT", m_usServerPort);
    // A player who stops saving the account name expects it gone from the file, not merely left unchanged.
    if (m_bySaveAuth)
        WriteText("Network Info", "AccountID", m_szAccountID, general);
    else
        OS::WritePrivateProfileString("Network Info", "AccountID", std::nullopt, general);
    writeNumber("Network Info", "SelectServer", m_uiSelectServer);
    writeNumber("Network Info", "SaveAuth", m_bySaveAuth != 0 ? 1 : 0);
    WriteText("Locale Info", "Language", m_szLanguage, general);
}

int32_t CGeneral::GetTestItemId(int32_t slot, int32_t characterClass) const
{
    if (slot < 0 || slot >= kTestItemSlotCount || characterClass < 1 || characterClass > kTestClassCount) return 0;
    return m_aiTestItemID[characterClass - 1][slot];
}

int32_t CGeneral::GetTestMonsterHP() const
{
    return ReadInt("Test Info", "TestMonsterHP", "10000", GetDataPath(kGeneralIni), nullptr);
}

void CGeneral::GetLobbyCamera(float position[3], float target[3]) const
{
    position[0] = m_fCameraPosX;
    position[1] = m_fCameraPosY;
    position[2] = m_fCameraPosZ;
    target[0] = 0.0f;
    target[1] = 0.0f;
    target[2] = m_fCameraTargetZ;
}

bool CGeneral::GetFeatureSwitch(int32_t index) const
{
    if (index < 0 || index >= kFeatureSwitchCount) return false;
    return m_abyFeatureSwitch[static_cast<size_t>(index)] != 0;
}

void CGeneral::ApplyTextureQuality(int32_t quality)
{
    m_iTextureDownScale = quality == 0 ? 2 : quality == 1 ? 1 : 0;
}

uint8_t CGeneral::GetGameOptionFlag() const
{
    return g_optionLink ? g_optionLink->GetGameOptionFlag() : 0;
}

void CGeneral::SetShutDownMessage(int32_t code, const char16_t* text)
{
    ClearShutDownMessage();
    m_iShutDownCode = code;
    m_strShutDownMessage = text ? text : u"";
}

void CGeneral::ClearShutDownMessage()
{
    m_iShutDownCode = 0;
    m_strShutDownMessage.clear();
}

bool CGeneral::HasShutDownMessage() const
{
    return m_iShutDownCode > 0 || !m_strShutDownMessage.empty();
}

void CGeneral::GetShutDownMessage(int32_t& code, std::u16string& text) const
{
    code = m_iShutDownCode;
    text = m_strShutDownMessage;
}

void CGeneral::SetQuitReason(int32_t textId, const char16_t* text)
{
    m_iQuitReasonId = textId;
    m_strQuitReason = text ? text : u"";
}
