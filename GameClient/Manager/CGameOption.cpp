/*
 * Loads, saves, compares and lists the game options. One table, kGameRows, ties each key text to
 * its member and default text, and both Load and Save walk it, so a plain option needs only a row
 * there to be read and written. The screenshot folder, the screenshot key and the language need
 * their own handling and are treated beside the table. Key texts pass through the COptionManager
 * that GetKeyNames picks, and GetSelectIndex and GetSliderValue turn the members into what the
 * option dialog shows.
 */
#include "GameClient/Manager/CGameOption.h"

#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/OptionValueRows.h"
#include "Platform/OS/Desktop.h"

namespace
{
constexpr const char* kGameSection = "Game Option";
// The key code SetDefault assigns; Load instead takes whatever the file's key text parses to.
constexpr int32_t kPrintScreenShotKey = 188;
constexpr int32_t kNoScreenShotKey = 127;

using Game = CGameOption;
// In the order they are written; the folder and the key follow them.
constexpr OptionValueRow<Game> kGameRows[] = {
    NumberRow("CharacterName Show", &Game::m_iCharacterNameShow, "0"),
    NumberRow("LeagueName Show", &Game::m_iLeagueNameShow, "0"),
    NumberRow("CharacterTitle Show", &Game::m_iCharacterTitleShow, "0"),
    NumberRow("EchelonMark Show", &Game::m_iEchelonMarkShow, "0"),
    NumberRow("MonsterName Show", &Game::m_iMonsterNameShow, "0"),
    NumberRow("MonsterHP Show", &Game::m_iMonsterHPShow, "1"),
    FlagRow("NPCName Show", &Game::m_byNPCNameShow, "1"),
    NumberRow("ChattingBubble Show", &Game::m_iChattingBubbleShow, "0"),
    FlagRow("MyDamageInfo Show", &Game::m_byMyDamageInfoShow, "1"),
    FlagRow("MyAttackInfo Show", &Game::m_byMyAttackInfoShow, "1"),
    FlagRow("AllyDamageInfo Show", &Game::m_byAllyDamageInfoShow, "1"),
    FlagRow("AllyAttackInfo Show", &Game::m_byAllyAttackInfoShow, "1"),
    FlagRow("ShowFPS", &Game::m_byShowFPS, "0"),
    FlagRow("SkillDitrctionCamera", &Game::m_bySkillDitrctionCamera, "1"),
    FlagRow("CameraShake", &Game::m_byCameraShake, "1"),
    NumberRow("CameraSensitivity", &Game::m_iCameraSensitivity, "2"),
    NumberRow("UIScalePer", &Game::m_iUIScalePer, "100"),
    NumberRow("DropItem Show", &Game::m_iDropItemShow, "2"),
    NumberRow("AkashicModeChange", &Game::m_iAkashicModeChange, "0"),
    NumberRow("SkillNavigation", &Game::m_iSkillNavigation, "0"),
    FlagRow("CharacterStateDirection", &Game::m_byCharacterStateDirection, "0"),
    NumberRow("MouseSensitivity", &Game::m_iMouseSensitivity, "10"),
    NumberRow("MiniMapRotation", &Game::m_iMiniMapRotation, "1"),
    FlagRow("AutoPickUp", &Game::m_byAutoPickUp, "1"),
    NumberRow("WhisperMsgRecv", &Game::m_iWhisperMsgRecv, "0"),
    NumberRow("PersonalTradeRecv", &Game::m_iPersonalTradeRecv, "0"),
    NumberRow("PartyInviteRecv", &Game::m_iPartyInviteRecv, "0"),
    NumberRow("LeagueInviteRecv", &Game::m_iLeagueInviteRecv, "0"),
    FlagRow("FriendRequestRecv", &Game::m_byFriendRequestRecv, "1"),
    NumberRow("MyInfoPublic", &Game::m_iMyInfoPublic, "0"),
    NumberRow("Screenshot Ext", &Game::m_iScreenshotExt, "0"),
};

} // namespace

// The mouse speed comes from the desktop at once, while the other values keep their "not loaded"
// marks until SetDefault or Load runs.
CGameOption::CGameOption(const COptionManager* keyNames) : m_iMouseSensitivity(OS::GetMouseSpeed())
{
    m_keyNames.manager = keyNames;
}

// The process-wide manager is fetched at each use and not in the constructor, so building an
// option object does not need that manager yet.
const COptionManager& CGameOption::GetKeyNames() const
{
    return m_keyNames.manager ? *m_keyNames.manager : COptionManager::GetInstance();
}

// Sets the values without reading an option file. Unlike LoadDefault, which ends with the
// configuration's language, this puts the language index at 0.
void CGameOption::SetDefault()
{
    m_iCharacterNameShow = m_iLeagueNameShow = m_iCharacterTitleShow = m_iEchelonMarkShow = 0;
    m_iMonsterNameShow = m_iMonsterHPShow = m_iChattingBubbleShow = 0;
    m_byNPCNameShow = 1;
    m_byMyDamageInfoShow = m_byMyAttackInfoShow = m_byAllyDamageInfoShow = m_byAllyAttackInfoShow = 1;
    m_byShowFPS = 0;
    m_iLanguageIndex = 0;
    m_byAutoPickUp = 1;
    m_bySkillDitrctionCamera = 1;
    m_byCameraShake = 1;
    m_iCameraSensitivity = 2;
    m_iUIScalePer = 100;
    m_iDropItemShow = 2;
    m_iAkashicModeChange = m_iSkillNavigation = 0;
    m_byCharacterStateDirection = 1;
    m_iMiniMapRotation = 1;
    m_iMouseSensitivity = OS::GetMouseSpeed();
    m_iWhisperMsgRecv = m_iPersonalTradeRecv = m_iPartyInviteRecv = m_iLeagueInviteRecv = 0;
    m_byFriendRequestRecv = 1;
    m_iMyInfoPublic = 0;
    m_strScreenShotPath = OptionFiles::CurrentDirectory();
    m_iScreenshotExt = 0;
    m_iScreenShotKey = kPrintScreenShotKey;
}

// The version is ignored: a file of any version is read with the same rows and default texts.
void CGameOption::Load(int32_t, const std::string& file)
{
    ReadOptionRows<CGameOption>(*this, kGameRows, kGameSection, file);
    m_strScreenShotPath = OptionFiles::ReadText(kGameSection, "Save ScreenShot Path", OptionFiles::CurrentDirectory(), file);
    // Save writes this text with FormatKeyText of the same manager. Both directions must use the
    // same key names, or a saved key would not read back as the same code.
    m_iScreenShotKey = GetKeyNames().ParseKeyText(OptionFiles::ReadText(kGameSection, "Save ScreenShot Key", "255", file).c_str());
    // The language is not part of the game section, so it is taken from the configuration after
    // the rows are read.
    OptionFiles::ConfigurationLanguageIndex(m_iLanguageIndex);
}

void CGameOption::Save()
{
    OptionFiles::WriteGeneralIniText("Locale Info", "Language", OptionFiles::LanguageName(m_iLanguageIndex));
    const std::string file = OptionFiles::CommonFilePath();
    WriteOptionRows<CGameOption>(*this, kGameRows, kGameSection, file);
    // The empty folder is replaced in the member too, not just in the file, so after saving this
    // object can differ from a copy taken before.
    if (m_strScreenShotPath.empty()) m_strScreenShotPath = OptionFiles::CurrentDirectory();
    OptionFiles::WriteText(kGameSection, "Save ScreenShot Path", m_strScreenShotPath, file);
    std::string keyText;
    GetKeyNames().FormatKeyText(m_iScreenShotKey, kNoScreenShotKey, keyText);
    OptionFiles::WriteText(kGameSection, "Save ScreenShot Key", keyText, file);
}

// Null or an option object of another type counts as unchanged, because the cast then gives null.
// Otherwise one differing member is enough, the folder and the language index included.
bool CGameOption::IsChanged(const COptionBase* other) const
{
    const auto* game = dynamic_cast<const CGameOption*>(other);
    return game && !(*this == *game);
}

void CGameOption::LoadDefault(CKeyOption* keyOption)
{
    Load(kDefaultFileVersion, OptionFiles::DefaultGameOptionPath());
    if (!keyOption) return;
    // The binding is a copy that starts with the present values. Parts the parser does not write
    // therefore keep their value, and nothing reaches the key option until SetPadBinding.
    PadKeyBinding binding = keyOption->GetPadBinding(CKeyOption::kPrintScreen);
    const std::string text =
        OptionFiles::ReadText("GamePad Key Option", "PrintScreen Key", "255", OptionFiles::DefaultKeyOptionPath());
    GetKeyNames().ParsePadBinding(&binding, text.c_str());
    keyOption->SetPadBinding(CKeyOption::kPrintScreen, binding);
}

// The type numbers follow the dialog and not kGameRows: "EchelonMark Show" is the fourth row but
// type 25. Flags are turned round, so m_byAutoPickUp 1 gives choice 0. Number options are returned
// as they are, which means -1 for those still marked as not loaded.
int32_t CGameOption::GetSelectIndex(int32_t type) const
{
    switch (type)
    {
    case 0: return m_iCharacterNameShow;
    case 1: return m_iLeagueNameShow;
    case 2: return m_iCharacterTitleShow;
    case 3: return m_iMonsterNameShow;
    case 4: return m_iMonsterHPShow;
    case 5: return InvertedFlagChoice(m_byNPCNameShow);
    case 6: return m_iChattingBubbleShow;
    case 7: return InvertedFlagChoice(m_byMyDamageInfoShow);
    case 8: return InvertedFlagChoice(m_byMyAttackInfoShow);
    case 9: return InvertedFlagChoice(m_byAllyDamageInfoShow);
    case 10: return InvertedFlagChoice(m_byAllyAttackInfoShow);
    case 11: return InvertedFlagChoice(m_bySkillDitrctionCamera);
    case 12: return InvertedFlagChoice(m_byCameraShake);
    case 13: return m_iAkashicModeChange;
    case 14: return m_iSkillNavigation;
    case 15: return InvertedFlagChoice(m_byCharacterStateDirection);
    case 16: return m_iMiniMapRotation;
    case 17: return m_iWhisperMsgRecv;
    case 18: return m_iPersonalTradeRecv;
    case 19: return m_iPartyInviteRecv;
    case 20: return m_iLeagueInviteRecv;
    case 21: return InvertedFlagChoice(m_byFriendRequestRecv);
    case 22: return m_iMyInfoPublic;
    case 23: return InvertedFlagChoice(m_byShowFPS);
    case 24: return InvertedFlagChoice(m_byAutoPickUp);
    case 25: return m_iEchelonMarkShow;
    // The dialog's language list has its own order, so the index is translated to a position in
    // it.
    case 26: return OptionFiles::LanguageListPosition(m_iLanguageIndex);
    default: return 0;
    }
}

int32_t CGameOption::GetSliderValue(int32_t type) const
{
    switch (type)
    {
    case 0: return m_iCameraSensitivity;
    case 1: return m_iUIScalePer;
    case 2: return m_iMouseSensitivity;
    default: return 0;
    }
}
