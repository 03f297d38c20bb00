#pragma once
// The process-wide configuration object: the client version, the data root, every setting of "General.ini",
// the command-line values and developer switches, the language and number format, the open character classes
// (from the source start-up hands in), seven compiled-in feature switches, the pending shut-down message and the
// run-time state cells that other subsystems keep here.
// Settings are plain members read directly through the one instance; nothing is notified of a change.
// The client keeps no password: none is read, held or written here.
#include "Platform/Engine/VScriptCallLimit.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class IGeneralOptionLink;
struct GeneralGraphicSettings;

class CGeneral
{
public:
    static constexpr int32_t kGeneralIniVersion = 24;
    static constexpr int32_t kTestClassCount = 7;
    static constexpr int32_t kTestItemSlotCount = 12;
    static constexpr int32_t kFeatureSwitchCount = 7;
    // The feature switches the program asks for: the helpers, the my room, the game pad and the character
    // selection's start.
    static constexpr int32_t kHelperFeatureSwitch = 0;
    static constexpr int32_t kMyRoomFeatureSwitch = 1;
    static constexpr int32_t kGamePadFeatureSwitch = 4;
    static constexpr int32_t kStartFeatureSwitch = 5;
    static constexpr int32_t kLanguageListSize = 10;
    static constexpr size_t kCommandLineBufferSize = 8193;
    static constexpr size_t kSwitchValueBufferSize = 256;
    static constexpr float kDefaultMinimumFrameTime = 1.0f / 120.1f;

    // The one instance, built on first use from the current directory.
    static CGeneral* GetInstance();
    // The instance when it is built already (or set for a test), else null: the option model, built before
    // it, asks this while it starts.
    static const CGeneral* FindInstance();
    // The offline mode ("TestClient" under "Test Info"); off before the instance exists.
    static bool IsTestClient();
    // Builds a configuration over the given data root: reads "Ver.ini", "revision.ini" and "General.ini"
    // there and writes "General.ini" when it is missing or too old.
    explicit CGeneral(const std::string& dataRoot);
    virtual ~CGeneral();
    CGeneral(const CGeneral&) = delete;
    CGeneral& operator=(const CGeneral&) = delete;

    // The option model's link; set before the instance is first built. Not owned.
    static void SetOptionLink(IGeneralOptionLink* link);
    static IGeneralOptionLink* GetOptionLink();

    // ---- General.ini ----
    // The keys (section, key) whose numbers could not be read; their defaults stand in and no write replaces them.
    using UnreadKeys = std::vector<std::pair<std::string, std::string>>;
    void ReadGeneralIni();
    void WriteGeneralIni();
    void ReadTestItemIds();
    // Slot 0-11, class 1-7; 0 outside them.
    int32_t GetTestItemId(int32_t slot, int32_t characterClass) const;
    int32_t GetTestMonsterHP() const;
    void GetLobbyCamera(float position[3], float target[3]) const;
    // Index 0-6; any other index is off.
    bool GetFeatureSwitch(int32_t index) const;
    void SetMinimumEffect(int32_t value) { m_iMinimumEffect = value; }
    void SetMinimumGraphic(int32_t value) { m_iMinimumGraphic = value; }
    // The engine's texture down-scale for a texture quality: 0 gives 2, 1 gives 1, anything else 0.
    void ApplyTextureQuality(int32_t quality);
    int32_t GetTextureDownScale() const { return m_iTextureDownScale; }
    uint8_t GetGameOptionFlag() const;
    // The frame loop's shortest frame: 1 / "FPS" in test-client mode 1 with a positive "FPS".
    float GetMinimumFrameTime() const { return m_fMinimumFrameTime; }
    std::string GetDataPath(const char* fileName) const;

    // ---- shut-down message and quit reason ----
    void SetShutDownMessage(int32_t code, const char16_t* text);
    void ClearShutDownMessage();
    bool HasShutDownMessage() const;
    void GetShutDownMessage(int32_t& code, std::u16string& text) const;
    // The reason shown when the client quits: a UI text id and a text (null is empty).
    void SetQuitReason(int32_t textId, const char16_t* text);
    int32_t GetQuitReasonId() const { return m_iQuitReasonId; }
    const std::u16string& GetQuitReasonText() const { return m_strQuitReason; }

    // ---- command line and start-up switches ----
    void ParseCommandLine();
    void ParseCommandLineText(const std::string& commandLine);
    bool ParseSwitchToken(const char* token);
    // True when a token after the program is "--help" or "-h": the program then prints its usage and starts
    // nothing.
    static bool AsksForUsage(const std::string& commandLine);
    // The options and switches that start-up reads, as the usage shows them.
    static const char* GetCommandLineUsage();
    // The id of another running process with this executable name, or 0. Own id 0: any match counts.
    static uint32_t IsOtherInstanceRunning(const char* executableName, uint32_t ownProcessId);
    const std::string& GetAuthCode() const { return m_strAuthCode; }
    uint8_t GetSignInMode() const { return m_bySignInMode; }

    // ---- language and locale ----
    bool NeedsLanguageSelection() const { return m_byNeedsLanguageSelection != 0; }
    void SetLanguage(const char* name);
    void SetLanguageName(const char* name);
    static bool IsSupportedLanguage(const char* name);
    void ResolveLanguageIndex();
    void ApplyLocale();
    uint32_t GetCodePage() const { return m_uiCodePage; }
    void GetLanguageNames(std::vector<std::u16string>& names) const;
    int32_t GetLanguageListPosition(int32_t languageIndex) const;
    int32_t GetLanguageAt(int32_t position) const;
    void GetLocalizedTableName(std::string& tableName) const;
    std::string GetDefaultKeyOptionFileName() const;
    // The name "Locale Info"/"Language" holds for a language index; empty outside 0 to 9.
    static const char* GetLanguageName(int32_t languageIndex);
    std::string GetUserOptionFileName(int32_t userNumber) const;

    // ---- number formats and open classes ----
    // A number with the locale's decimal separator (FormatDecimalNumber's rules).
    std::u16string FormatNumber(double value, uint8_t decimals, bool showZeroDecimals, bool rounding) const;
    // The digits in groups of three with the locale's thousand separator when its grouping is "3;0", else plain.
    void FormatGroupedInteger(std::u16string& out, int64_t value) const;
    // The open classes as bits (bit n: class n, n modulo 32), from the class table; start-up hands in where they
    // come from, since the tables lie above the configuration.
    using OpenClassSource = uint32_t (*)();
    static void SetOpenClassSource(OpenClassSource source);
    // Bit (class modulo 32) of the open classes, asked of the source while none is open and kept afterwards.
    // Without a source no class is open.
    bool IsClassOpen(int32_t characterClass);

    // ---- members, in declaration order ----
    char m_szVersion[260] = {};
    int32_t m_iRevision = 0;
    int32_t m_iNetworkMode = 1;      // "MODE"
    int32_t m_iAuto = 0;             // "AUTO"
    uint16_t m_usCharacter = 1;      // "CHARACTER"
    char m_szAccountID[41] = {};     // "AccountID"
    char m_szServerIP[43] = {};      // "IP"
    uint16_t m_usServerPort = 15001; // "PORT"
    // "ShopHosts": the comma-separated hosts whose https pages the cash shop may open; none when empty.
    std::string m_strShopHosts;
    uint16_t m_usDumpNumber = 6;     // goes into the crash-dump file name
    int32_t m_iFileArchive = 0;      // "File Archive"
    char m_szDataRoot[260] = {};
    float m_fCameraTargetZ = 90.0f; // "CameraTargetZ"
    float m_fCameraPosX = 0.0f;     // "CameraPosX"
    float m_fCameraPosY = -310.0f;  // "CameraPosY"
    float m_fCameraPosZ = 110.0f;   // "CameraPosZ"
    int32_t m_iMinimumEffect = 0;   // "MinimumEffect"
    int32_t m_iTestClient = 0;      // "TestClient"
    int32_t m_iTestDeath = 0;       // "TestDeath"
    int32_t m_iTestSceneType = 1;   // "TestSceneType"
    int32_t m_iTestScene = 10001;   // "TestScene"
    int32_t m_iTestClass = 1;       // "TestClass"
    int32_t m_iCreateLogFile = 0;   // "CreateLogFile"
    float m_fTestScenePosX = 0.0f;  // "TestScenePosX"
    float m_fTestScenePosY = 0.0f;  // "TestScenePosY"
    float m_fTestScenePosZ = 0.0f;  // "TestScenePosZ"
    int32_t m_aiTestItemID[kTestClassCount][kTestItemSlotCount] = {};
    uint32_t m_uiLatency = 0;              // "Latency", a 16-bit value
    uint32_t m_uiSelectServer = 65535;     // "SelectServer", a 16-bit value; 65535: no server chosen yet
    uint8_t m_byFixedAttackDir = 1;        // "FixedAttackDir"
    uint8_t m_byAttackToCameraDir = 1;     // "AttackToCameraDir"
    uint8_t m_byUseEvadeByDoubleClick = 1; // "UseEvadeByDoubleClick"
    float m_fFPS = 0.0f;                   // "FPS"
    uint8_t m_byAltCameraMode = 0;         // the UI-hide cycle counter: the key commands count, the camera reads
    uint32_t m_uiOpenClassBits = 0;
    int32_t m_iSSAO = 1;          // "SSAO"
    int32_t m_iTimeOfDay = 0;     // "Time Of Day"
    uint8_t m_byFMODDesigner = 0; // "FMODDesigner"
    char m_szLanguage[35] = {};   // "Language"
    int32_t m_iLanguageIndex = 0;
    uint32_t m_uiCodePage = 949; // the engine's current code page, set with the locale
    int32_t m_aiLanguageList[kLanguageListSize] = {4, 5, 6, 7, 8, 9, -1, -1, -1, -1};
    uint8_t m_bySaveAuth = 0;           // "SaveAuth"
    uint8_t m_byMultiExecuteClient = 0; // "MultiExecuteClient:"
    uint8_t m_byGfxFlashLoad = 1;       // "GfxFlashLoad:": 1 loads UI movies as ".gfx", 0 as ".swf"
    int32_t m_iInGameUILoad = 1;        // "InGameUILoad:": 0 all, 1 by type
    uint8_t m_byChangeInfo = 0;         // "CHANGEINFO"
    int32_t m_iQuality = 1;             // "QUALITY"
    uint8_t m_byAntiAliasing = 1;       // "ANTIALIASING"
    uint8_t m_byPriorLoad = 0;          // "PRIORLOAD"
    uint8_t m_byPvPFlag = 0;            // a byte cell of the player code
    uint8_t m_byUseGeneralIP = 0;       // "USE_GENERAL_IP"
    std::u16string m_strDecimalSeparator = u".";
    std::u16string m_strThousandSeparator = u",";
    int32_t m_iUserAge = 100;
    int32_t m_iMinimumGraphic = 0;
    uint8_t m_byNeedsLanguageSelection = 1;
    std::u16string m_strGrouping = u"3;0";
    std::string m_strMovieFolder; // the two engine strings the panel base loads movies and IME files by
    std::string m_strImeFolder;
    std::array<uint8_t, kFeatureSwitchCount> m_abyFeatureSwitch = {0, 0, 0, 1, 1, 1, 0};
    int32_t m_iShutDownCode = 0;
    int32_t m_iQuitReasonId = 0;
    std::u16string m_strQuitReason;
    std::u16string m_strShutDownMessage;
    uint8_t m_byMakeNotExistFileList = 0; // "MakeNotExistFileList"
    uint8_t m_byShowTableID = 0;

    // Run-time state cells: set and read by other subsystems, only initialised here.
    int32_t m_iCutSceneState = 0;  // reset by the login scene, 3 from the cut-scene manager
    int32_t m_iAccountKey = 0;     // the account id number of the login result
    int32_t m_iWorldReady = 1;     // 0 while a world loads
    int32_t m_iUserLock = 0;       // 1 around blocking work and world moves
    int32_t m_iCharacterState = 0; // read by the character code
    uint8_t m_byClientReady = 0;   // set while the player is in a world of a server, which it tells when it leaves
    int32_t m_iAccountAge = 0;     // below 15 the characters wear the age cover; 15 or more the alternative underwear

    // Values of the current run that are not written back.
    int32_t m_iScreenWidth = 1280; // "WIDTH", cut to the primary display
    int32_t m_iScreenHeight = 720; // "HEIGHT"
    int32_t m_iScreenMode = 0;     // "SCREENMODE"
    std::string m_strSoundFolder;  // data root + "\Sounds\"
    // "ScriptInstructionLimit" ([System Info]): the most instructions one call into a script may run.
    uint32_t m_uiScriptInstructionLimit = VScriptCallLimit::kDefaultInstructionLimit;
    // "ExternalChatCommands" ([System Info]): a developer switch, off unless set, that lets another program on the
    // machine run chat commands through the copy-data message.
    int32_t m_iExternalChatCommands = 0;

private:
    void ApplyDefaultsOfMissingFile();
    void ReadVersionFiles();
    void ReadScreenSection(const std::string& path);
    void ReadNetworkSection(const std::string& path);
    void ReadTestSection(const std::string& path);
    void ApplyTestClientOverrides();
    void ApplyCommandLineOption(const std::string& option, const std::string& value);
    void ApplyLanguageOption(const std::string& value);
    void ReadCommonOptionFile();
    GeneralGraphicSettings CurrentGraphicSettings() const;

    std::string m_strAuthCode;
    uint8_t m_bySignInMode = 0;
    int32_t m_iTextureDownScale = 0;
    float m_fMinimumFrameTime = kDefaultMinimumFrameTime;
    UnreadKeys m_unreadKeys;
    // "General.ini" is no INI file: every setting has its default, and the file stays as the user left it.
    bool m_bGeneralIniNotIni = false;
};

// Copies a command line into a buffer of CGeneral::kCommandLineBufferSize bytes, cut to fit; a missing text
// gives an empty buffer.
void CopyCommandLineText(char* buffer, const char* text);
