// The key options in the option files: "Key Option" holds one key text per action, "GamePad Key Option" one
// pad text per action, under the action's name.
#include "GameClient/Manager/CKeyOption.h"

#include <array>
#include <iterator>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/OptionFiles.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "Platform/OS/ProfileIni.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// These section names and the key names below are the file format: after a rename, entries in
// existing files are no longer found and their actions read as missing.
constexpr const char* kKeyOptionSection = "Key Option";
constexpr const char* kPadOptionSection = "GamePad Key Option";
// A text that names no key: a missing key reads as unbound.
constexpr const char* kUnboundKeyText = "125";
// Marks the rows without a display name; GetActionName returns before any table lookup for them.
constexpr uint16_t kNoNameText = 0;

struct KeyActionNameRow
{
    const char* keyName;
    uint16_t nameText; // 0: none
};

// The position of a row is its action number: row 8, "DefaultAttack Key", belongs to
// kDefaultAttack. Moving a row would make two actions read each other's entries. The names must
// stay exactly as spelled, including the spaces in "Party Search Key".
constexpr KeyActionNameRow kActionNames[CKeyOption::kActionCount] = {
    {"Up Key", 22502},
    {"Down Key", 22503},
    {"Left Key", 22504},
    {"Right Key", 22505},
    {"Jump Key", 40003},
    {"Evade Key", 40006},
    {"AutoRun Key", 22508},
    {"TurnAround Key", 22509},
    {"DefaultAttack Key", 40011},
    {"SpecialAttack Key", 40013},
    {"SubWeaponAttack Key", 22512},
    {"BreakSkill Key", 22513},
    {"NaviSkill Key", 22514},
    {"UseSkill1 Key", 22516},
    {"UseSkill2 Key", 22517},
    {"UseSkill3 Key", 22518},
    {"UseSkill4 Key", 22519},
    {"UseSkill5 Key", 22520},
    {"UseSkill6 Key", 22521},
    {"UseItem1 Key", 22522},
    {"UseItem2 Key", 22523},
    {"UseItem3 Key", 22685},
    {"UseItem4 Key", 22686},
    {"UseAkashic1 Key", 22524},
    {"UseAkashic2 Key", 22525},
    {"UseAkashic3 Key", 22526},
    {"UseAkashic4 Key", 22527},
    {"UseAkashic5 Key", 22528},
    {"PickupItem Key", 22531},
    {"AkashicModeChange Key", 22533},
    {"ShowWeapon Key", 22534},
    {"SetTarget Key", 22574},
    {"SupporterQuick Key", 21543},
    {"SupporterRelease Key", 22673},
    {"ZoomIn Key", 22536},
    {"ZoomOut Key", 22537},
    {"RotationUp Key", 22538},
    {"RotationDown Key", 22539},
    {"RotationLeft Key", 22540},
    {"RotationRight Key", 22541},
    {"UIModeChange Key", 22543},
    {"UIHide Key", 22544},
    {"CharacterInfoUI Key", 22545},
    {"EquipUI Key", 22546},
    {"InventoryUI Key", 22547},
    {"SkillUI Key", 22548},
    {"QuestUI Key", 22549},
    {"CommunityUI Key", 22550},
    {"AchievementUI Key", 22551},
    {"LeagueUI Key", 22552},
    {"MyRoom Key", 22575},
    {"Helper Key", 22576},
    {"Party Search Key", 22577},
    {"Memorial Key", 22661},
    {"Trade Key", 22662},
    {"MapUI Key", 22553},
    {"SystemMenuAndClose Key", 22554},
    {"KeyHelp Key", 22672},
    {"CashShop Key", 22687},
    {"MacroChat1 Key", 22556},
    {"MacroChat2 Key", 22557},
    {"MacroChat3 Key", 22558},
    {"MacroChat4 Key", 22559},
    {"MacroChat5 Key", 22560},
    {"MacroChat6 Key", 22561},
    {"MacroChat7 Key", 22562},
    {"MacroChat8 Key", 22563},
    {"MacroChat9 Key", 22564},
    {"MacroChat10 Key", 22565},
    {"RadioChat1 Key", 22566},
    {"RadioChat2 Key", 22567},
    {"RadioChat3 Key", 22568},
    {"RadioChat4 Key", 22569},
    {"RadioChat5 Key", 22570},
    {"RadioChat6 Key", 22571},
    {"SetPrevTarget Key", kNoNameText},
    {"SetNextTarget Key", kNoNameText},
    {"PrintScreen Key", kNoNameText},
};

// The order "Key Option" is read and written in: the two target-cycling actions follow "SetTarget Key".
constexpr std::array<int32_t, CKeyOption::kActionCount> BuildKeyFileOrder()
{
    std::array<int32_t, CKeyOption::kActionCount> order{};
    int32_t next = 0;
    for (int32_t action = 0; action < CKeyOption::kActionCount; ++action)
    {
        // Left out at their own place because they are inserted after action 31; without this they
        // would appear twice and overrun the array.
        if (action == 75 || action == 76) continue;
        order[next++] = action;
        if (action == CKeyOption::kSetTarget)
        {
            // The result runs ... 30, 31, 75, 76, 32 ... 74, 77: each action once, 78 in all.
            order[next++] = 75;
            order[next++] = 76;
        }
    }
    return order;
}
// Worked out at compile time, so a change that writes past the end of the array fails to build.
constexpr std::array<int32_t, CKeyOption::kActionCount> kKeyFileOrder = BuildKeyFileOrder();

// A const reference: the code here uses the manager to turn bindings into text and back, not to
// change its settings.
const COptionManager& OptionKeyNames()
{
    return COptionManager::GetInstance();
}

// Whether the default key file is there: the platform reports a missing file as error 2 after a read.
bool HasDefaultKeyFile(const std::string& file)
{
    // Cleared first, since an error 2 left by some earlier call would make an existing file look
    // missing.
    OS::SetLastError(OS::kErrorSuccess);
    // The text is thrown away; the read is made only for the error it leaves, so no other platform
    // call may come between it and the check.
    OptionFiles::ReadText(kKeyOptionSection, "Up Key", kUnboundKeyText, file);
    return OS::GetLastError() != OS::kErrorFileNotFound;
}
} // namespace

bool OptionFiles::FindUIText(uint16_t id, std::u16string& text)
{
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(id);
    // Written only on a hit, so a caller can put a fallback text in beforehand.
    if (row) text = row->text;
    return row != nullptr;
}

// Never null. The names are string literals, so the pointer stays valid and must not be freed.
const char* CKeyOption::GetActionKeyName(int32_t action)
{
    return IsAction(action) ? kActionNames[action].keyName : "";
}

void CKeyOption::GetActionName(int32_t action, std::u16string& name) const
{
    if (!IsAction(action) || kActionNames[action].nameText == kNoNameText) return;
    OptionFiles::FindUIText(kActionNames[action].nameText, name);
}

// The version is passed on, but neither half reads it.
void CKeyOption::Load(int32_t version, const std::string& file)
{
    LoadKeys(version, file);
    LoadPadKeys(version, file);
}

void CKeyOption::LoadKeys(int32_t, const std::string& file)
{
    for (const int32_t action : kKeyFileOrder)
    {
        const std::string text = OptionFiles::ReadText(kKeyOptionSection, kActionNames[action].keyName, kUnboundKeyText, file);
        // One entry carries both the key and its modifier, so the same text goes through two
        // parsers. Both codes are assigned on each load, which leaves nothing of the previous
        // binding.
        m_keyCode[action] = OptionKeyNames().ParseKeyText(text.c_str());
        m_modifierCode[action] = OptionKeyNames().ParseModifierText(text.c_str());
    }
}

void CKeyOption::LoadPadKeys(int32_t, const std::string& file)
{
    // Plain action order, unlike the keyboard section. Entries are looked up by name, so the order
    // does not decide which text an action gets.
    for (int32_t action = 0; action < kActionCount; ++action)
    {
        const std::string text = OptionFiles::ReadText(kPadOptionSection, kActionNames[action].keyName, "", file);
        OptionKeyNames().ParsePadBinding(&m_padKey[action], text.c_str());
    }
}

void CKeyOption::Save()
{
    SaveKeys();
    SavePadKeys();
}

void CKeyOption::SaveKeys() const
{
    // Fetched once before the loop, so all entries of this save go to the same file.
    const std::string file = OptionFiles::CurrentUserFilePath();
    for (const int32_t action : kKeyFileOrder)
    {
        // LoadKeys still asks for this entry and gets the unbound text where the file has none.
        if (action == kPrintScreen) continue;
        // A new string for each action, so no text can carry over from the one before.
        std::string text;
        OptionKeyNames().FormatKeyText(m_keyCode[action], m_modifierCode[action], text);
        OptionFiles::WriteText(kKeyOptionSection, kActionNames[action].keyName, text, file);
    }
}

void CKeyOption::SavePadKeys() const
{
    const std::string file = OptionFiles::CurrentUserFilePath();
    // No action is left out here: "PrintScreen Key" has a pad entry although it gets no keyboard
    // entry.
    for (int32_t action = 0; action < kActionCount; ++action)
    {
        std::u16string text;
        OptionKeyNames().FormatPadBinding(&m_padKey[action], &text, true);
        // The formatter works in UTF-16 while the file takes narrow text, hence the conversion.
        OptionFiles::WriteText(kPadOptionSection, kActionNames[action].keyName, OS::Utf16ToUtf8(text), file);
    }
}

bool CKeyOption::IsChanged(const COptionBase* other) const
{
    // Null or an option object of another type fails the cast and counts as unchanged. Otherwise
    // one differing key, modifier or pad binding is enough to report a change.
    const auto* keys = dynamic_cast<const CKeyOption*>(other);
    return keys && !(*this == *keys);
}

void CKeyOption::LoadDefault()
{
    const std::string file = OptionFiles::DefaultKeyOptionPath();
    if (!HasDefaultKeyFile(file))
    {
        // The two ways differ in reach: SetDefault leaves some fields as they are, modifiers among
        // them, while Load goes through every action in both sections.
        SetDefault();
        return;
    }
    Load(kDefaultFileVersion, file);
}

// The name picks the entry and the action picks where it is stored, and the two are not checked
// against each other. The caller must pass a matching pair, such as GetActionKeyName(action) with
// the same action. Without the file the current binding stays; there is no fall back to the
// built-in table as in LoadDefault.
void CKeyOption::LoadDefaultKey(const char* keyName, const char* defaultText, int32_t action)
{
    const std::string file = OptionFiles::DefaultKeyOptionPath();
    if (!keyName || !IsAction(action) || !HasDefaultKeyFile(file)) return;
    // The caller's default stands in for a missing entry, with null treated as an empty text.
    const std::string text = OptionFiles::ReadText(kKeyOptionSection, keyName, defaultText ? defaultText : "", file);
    m_keyCode[action] = OptionKeyNames().ParseKeyText(text.c_str());
    m_modifierCode[action] = OptionKeyNames().ParseModifierText(text.c_str());
}

// Changes the pad binding alone. Resetting an action completely also takes a call to
// LoadDefaultKey.
void CKeyOption::LoadDefaultPadKey(const char* keyName, const char* defaultText, int32_t action)
{
    const std::string file = OptionFiles::DefaultKeyOptionPath();
    if (!keyName || !IsAction(action) || !HasDefaultKeyFile(file)) return;
    const std::string text = OptionFiles::ReadText(kPadOptionSection, keyName, defaultText ? defaultText : "", file);
    OptionKeyNames().ParsePadBinding(&m_padKey[action], text.c_str());
}
