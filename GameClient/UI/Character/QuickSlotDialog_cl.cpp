/*
 * Feeds the hot-key bar's movie through InvokeRoot and keeps its own copy of much of what it
 * sends, so that the getters answer without asking the movie. Skill keys (0 to 5) and skill slots
 * (0 to 23) are separate ranges: a key covers four decks and its contents live in CMySkillList,
 * while a slot is held here as an id plus a slot object. ReplaceSkill edits the list and then
 * redraws through RefreshSkillKey; drops go through SetSkill, which keeps id and object in step.
 * The Set and Show calls that take a key, slot or kind ignore one outside its range.
 */
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <iterator>

namespace
{
// The banner's texts: a slot of special kind 4, and of kind 5 its first rank and the later ones; the key shown
// is the one of the break skill's key action.
constexpr uint16_t kBreakUnlockText = 5050;
constexpr uint16_t kBreakUnlockFirstText = 5051;
constexpr uint16_t kBreakUnlockLaterText = 5053;
constexpr int32_t kBreakSkillKeyAction = 11;
// The bar's slot keys and its two fixed labels.
constexpr int32_t kFirstSlotKeyAction = 13;
constexpr int32_t kLastSlotKeyAction = 27;
constexpr uint16_t kHotKeyLabelTexts[] = {7007, 7018};
constexpr int32_t kHelperSummonKeyAction = 32;
constexpr int32_t kHelperRecallKeyAction = 33;

// Has to pass before a key is cast to size_t and used as an array index, since a negative key
// would turn into a huge one. It takes keys, not slot indexes: slot 7 is key 1 of deck 1, and 7
// itself is refused here.
bool IsSkillKey(int32_t key)
{
    return key >= 0 && key < QuickSlotDialog_cl::kSkillKeyCount;
}

// Setting and clearing share this call, so the movie gets the same four arguments in the same
// order both times.
void ShowExSkill(QuickSlotDialog_cl& bar, bool active, double ms, const std::u16string& name,
                 const std::u16string& icon)
{
    bar.InvokeRoot("SetExSkillState", VScaleformValueArg{VScaleformValue(active ? 1 : 0), VScaleformValue(ms),
                                                          VScaleformValue(name), VScaleformValue(icon)});
}
} // namespace

const MovieCallbackRows<QuickSlotDialog_cl> QuickSlotDialog_cl::kCallbacks = {
    MovieCallback<QuickSlotDialog_cl>::Load("onLoadHotkey"),
    MovieCallback<QuickSlotDialog_cl>::Load("onLoadPassive", "OnPassive"),
};

void QuickSlotDialog_cl::OpenBreakUnlock(uint32_t skillId)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // Without the option dialog in the panel nothing is sent and the open flag keeps its value.
    if (!panel || !panel->DialogOfType(OptionDialog_cl::kDialogType)) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill* row = tables ? tables->FindSkill(skillId) : nullptr;
    // This text also serves when the tables or the skill's row are not there.
    uint16_t banner = kBreakUnlockText;
    // Ranks below 2 give text 5051, rank 2 and above give 5053.
    if (row && row->slotKind == CMySkillList::kSlotKindSpecialB)
        banner = row->rank < 2 ? kBreakUnlockFirstText : kBreakUnlockLaterText;
    InvokeRoot("SetBreakSkillIcon", VScaleformValueArg{VScaleformValue(GetSkillIconFileW(skillId))});
    InvokeRoot("OpenBreakUnlock",
               VScaleformValueArg{VScaleformValue(0),
                                  VScaleformValue(COptionManager::GetInstance().GetKeyText(kBreakSkillKeyAction)),
                                  VScaleformValue(GetUIString(banner))});
    InvokeRoot("BreakSkillEnabled", VScaleformValueArg{VScaleformValue(true)});
    m_breakUnlockOpen = true;
}

void QuickSlotDialog_cl::CloseBreakUnlock()
{
    // The flag is set only at the end of OpenBreakUnlock, so a close without an open, or a second
    // close, sends nothing.
    if (!m_breakUnlockOpen) return;
    InvokeRoot("CloseBreakUnlock", VScaleformValueArg{VScaleformValue(0)});
    m_breakUnlockOpen = false;
}

void QuickSlotDialog_cl::RefreshHotKeyNames() const
{
    const COptionManager& options = COptionManager::GetInstance();
    // 27 - 13 + 1 = 15 slot keys, two fixed labels and the break skill key make 18 entries. A
    // label added below must be counted here too.
    constexpr auto kLabelCount =
        static_cast<uint32_t>(kLastSlotKeyAction - kFirstSlotKeyAction + 1 + std::ssize(kHotKeyLabelTexts) + 1);
    VScaleformValueArg labels(kLabelCount);
    uint32_t index = 0;
    for (int32_t action = kFirstSlotKeyAction; action <= kLastSlotKeyAction; ++action)
        labels.Set(index++, VScaleformValue(options.GetKeyText(action)));
    for (const uint16_t text : kHotKeyLabelTexts)
        labels.Set(index++, VScaleformValue(GetUIString(text)));
    // The index is 17 here, the last place. The list is positional, so the order of the three
    // groups must stay as it is.
    labels.Set(index, VScaleformValue(options.GetKeyText(kBreakSkillKeyAction)));
    InvokeRoot("SetHotKeyName", labels);
}

void QuickSlotDialog_cl::UpdateHelperSummonInfo() const
{
    if (!HasFlashRoot()) return;
    const CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    const COptionManager& options = COptionManager::GetInstance();
    const CHelperDatacontroller::OwnHelper* next = helpers.FindNextSummonable();
    InvokeRoot("ShowHelperSummonInfo", VScaleformValueArg{next != nullptr});
    // Icon, key and cool-down are sent only when a helper can be summoned next. The front() call
    // below needs a non-empty helper list, so it belongs inside this branch.
    if (next)
    {
        GameTableManager* tables = GameTableManager::GetInstance();
        const tb_Helper* row = tables ? tables->GetHelper(static_cast<uint32_t>(next->info.helperId)) : nullptr;
        // A missing row gives an empty name instead of a bare ".png".
        const std::u16string icon = row ? std::u16string(row->listIcon) + u".png" : std::u16string();
        const std::u16string summonKey = options.GetKeyText(kHelperSummonKeyAction);
        InvokeRoot("SetHelperSummonInfo", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(summonKey)});
        // The bar shows the first own helper's cool-down, whichever helper is the next.
        const int32_t firstCooldown = helpers.GetHelpers().front().cooldownMs;
        InvokeRoot("HelperCoolTimeStart", VScaleformValueArg{CHelperDatacontroller::kSummonCooldownMs, firstCooldown});
    }
    // The recall button does not depend on the next summonable helper, so it is updated in either
    // case, and its key text is sent even when the button is hidden.
    InvokeRoot("ShowHelperRecallBtn", VScaleformValueArg{helpers.HasOwnSupportHelper()});
    InvokeRoot("SetHelperRecallBtnInfo",
               VScaleformValueArg{VScaleformValue(options.GetKeyText(kHelperRecallKeyAction))});
}

void QuickSlotDialog_cl::SetExSkillState(const tb_Buff& row)
{
    const CPlayer* player = LocalPlayerView::Player();
    // A buff of effect type 33 grants the skill of its first value.
    const uint32_t skillId = static_cast<uint32_t>(row.statValue1);
    // If any check fails the display is cleared, so that a skill shown earlier does not stay on
    // the bar.
    if (!player || !GameTableManager::GetInstance()->FindSkill(skillId) || !player->IsSkillInList(skillId))
    {
        ClearExSkillState();
        return;
    }
    // The time sent is the buff's full duration from its row, not what is left of a running buff.
    ShowExSkill(*this, true, static_cast<double>(row.durationMs), GetSkillNameText(skillId),
                GetSkillIconFileW(skillId));
}

void QuickSlotDialog_cl::ClearExSkillState()
{
    ShowExSkill(*this, false, 0.0, {}, {});
}

void QuickSlotDialog_cl::UpdateAttitude(int32_t key, uint32_t skillId)
{
    if (!IsSkillKey(key)) return;
    const tb_Skill* row = GameTableManager::GetInstance()->FindSkill(skillId);
    const CPlayer* player = LocalPlayerView::Player();
    // 0 means no mark, 2 means the player is in stance 1, and 1 means any other stance. The 0 is
    // sent as well, which replaces a mark the key had before.
    int32_t mark = 0;
    if (row && (row->attitudeFlag != 0) && player) mark = player->ClassStance().GetStance() == 1 ? 2 : 1;
    InvokeRoot("SetChangeAttitudeConversion", VScaleformValueArg{key, mark});
}

void QuickSlotDialog_cl::UpdateBattleMode()
{
    const CPlayer* player = LocalPlayerView::Player();
    // Without a local player the movie is not called and keeps its last mode.
    if (!player)
    {
        CDebugLog::GetInstance()->ShowLog(0, "QuickSlotDialog_cl::UpdateBattleMode() - MyPlayer NULL!!");
        return;
    }
    InvokeRoot("SetMode",
               VScaleformValueArg{CPacketParser::GetInstance().IsInMaze(), player->Stance().GetBattlePose() != 0});
}

void QuickSlotDialog_cl::ShowKeySkill(int32_t key, int32_t skillId)
{
    if (!IsSkillKey(key)) return;
    m_aKeySkill[static_cast<size_t>(key)] = skillId;
    InvokeRoot("ShowKeySkill", VScaleformValueArg{key, skillId});
}

// 0 has two meanings: the key shows its own face skill, or the key is outside the bar.
int32_t QuickSlotDialog_cl::GetShownKeySkill(int32_t key) const
{
    return IsSkillKey(key) ? m_aKeySkill[static_cast<size_t>(key)] : 0;
}

void QuickSlotDialog_cl::RefreshSkillKey(int32_t key)
{
    if (!IsSkillKey(key)) return;
    // Counts requests for a redraw, raised before the movie is called.
    ++m_aRefreshCount[static_cast<size_t>(key)];
    InvokeRoot("RefreshSkillKey", VScaleformValueArg{key});
}

void QuickSlotDialog_cl::RefreshSkillSlots()
{
    for (int32_t key = 0; key < kSkillKeyCount; ++key)
        RefreshSkillKey(key);
}

void QuickSlotDialog_cl::ReplaceSkill(int32_t oldSkillId, int32_t newSkillId)
{
    // Id 0 stands for an empty place, so replacing it would put the new skill into every empty
    // place of all the keys.
    if (oldSkillId == 0) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    for (int32_t key = 0; key < kSkillKeyCount; ++key)
    {
        // A reference into the skill list, one id per deck, so the replacement changes the list
        // itself. With 10 replaced by 20, {10, 0, 10, 5} becomes {20, 0, 20, 5} and the key is
        // redrawn once; keys without the old skill are left alone.
        std::array<int32_t, 4>& row = skills.QuickRow(key);
        if (std::find(row.begin(), row.end(), oldSkillId) == row.end()) continue;
        std::replace(row.begin(), row.end(), oldSkillId, newSkillId);
        RefreshSkillKey(key);
    }
}

void QuickSlotDialog_cl::SetOpenDeckCount(uint16_t count)
{
    // The value is signed and may be negative: four decks send 2, one deck sends -1.
    InvokeRoot("SetDecDisabled", VScaleformValueArg{int32_t{count} - 2});
}

void QuickSlotDialog_cl::RefreshGestureSlots()
{
    ++m_gestureRefreshCount;
    const std::array<uint16_t, 6>& gestures = CMySkillList::GetInstance().m_aGestureSlot;
    // Empty places are sent too, so a gesture that was taken off is redrawn. The movie gets the
    // place 0 to 5, not the hot-key index 31 to 36.
    for (size_t slot = 0; slot < gestures.size(); ++slot)
        InvokeRoot("RefreshGestureSlot",
                   VScaleformValueArg{static_cast<int32_t>(slot), static_cast<int32_t>(gestures[slot])});
}

int32_t QuickSlotDialog_cl::GetRefreshCount(int32_t key) const
{
    return IsSkillKey(key) ? m_aRefreshCount[static_cast<size_t>(key)] : 0;
}

void QuickSlotDialog_cl::SetCoolTime(int32_t coolKey, int32_t totalMs, int32_t elapsedMs)
{
    // A snapshot that replaces the earlier one for this key; the elapsed time stays as it was
    // passed in.
    m_mapCoolTime[coolKey] = {totalMs, elapsedMs};
    InvokeRoot("SetCoolTime", VScaleformValueArg{coolKey, totalMs, elapsedMs});
}

void QuickSlotDialog_cl::RemoveItemSlotsOf(int32_t itemId)
{
    for (size_t n = 0; n < m_itemTable.size(); ++n)
        if (m_itemTable[n].itemId == itemId)
        {
            // Item and cool-down are cleared together, so the next item in this place does not
            // inherit the old ring. Nothing is redrawn here; that is left to the caller.
            m_itemTable[n] = {};
            m_itemCoolTimes[n] = {};
        }
}

// The item slots draw their cool-downs when they are redrawn.
void QuickSlotDialog_cl::StartItemSlotCoolTime(int32_t itemId, int32_t totalMs)
{
    // Several places may hold the same item, so the redraw waits until all are set and then runs
    // once, or not at all if no place holds it.
    bool started = false;
    for (size_t n = 0; n < m_itemTable.size(); ++n)
        if (m_itemTable[n].itemId == itemId)
        {
            m_itemCoolTimes[n] = {totalMs, 0};
            started = true;
        }
    if (started) RefreshItemSlots();
}

QuickSlotDialog_cl::CoolTimeShown QuickSlotDialog_cl::GetItemSlotCoolTime(int32_t quickSlot) const
{
    // Quick slots 41 to 44 map to places 0 to 3: 43 gives 2, while 45 gives 4 and returns an empty
    // cool-down.
    const int32_t n = quickSlot - kFirstItemQuickSlot;
    if (n < 0 || n >= kItemSlotCount) return {};
    return m_itemCoolTimes[static_cast<size_t>(n)];
}

// The pointer leads into the map, so a later SetCoolTime for the same key changes the values the
// caller sees through it.
const QuickSlotDialog_cl::CoolTimeShown* QuickSlotDialog_cl::FindCoolTime(int32_t coolKey) const
{
    const auto found = m_mapCoolTime.find(coolKey);
    return found == m_mapCoolTime.end() ? nullptr : &found->second;
}

void QuickSlotDialog_cl::SetSharedCoolTime(int32_t kind, int32_t ms)
{
    if (kind < 0 || kind >= static_cast<int32_t>(m_aSharedCoolTime.size())) return;
    m_aSharedCoolTime[static_cast<size_t>(kind)] = ms;
    InvokeRoot("SetSharedCoolTime", VScaleformValueArg{kind, ms});
}

int32_t QuickSlotDialog_cl::GetSharedCoolTime(int32_t kind) const
{
    return kind >= 0 && kind < static_cast<int32_t>(m_aSharedCoolTime.size())
               ? m_aSharedCoolTime[static_cast<size_t>(kind)]
               : 0;
}

// Addressed by skill id rather than by slot or key, and not recorded, so FindCoolTime does not
// report it.
void QuickSlotDialog_cl::ShowSkillCoolTime(const tb_Skill& row, float ms)
{
    InvokeRoot("ShowSkillCoolTime", VScaleformValueArg{static_cast<int32_t>(row.id), ms});
}

bool QuickSlotDialog_cl::SetSkill(int32_t index, uint32_t skillId)
{
    if (!IsIndexInRange("QuickSlotDialog_cl::SetSkill", index, kSkillSlotCount)) return false;
    VUserInterfaceSkill& slot = m_skills[static_cast<size_t>(index)];
    m_skillIds[static_cast<size_t>(index)] = skillId;
    if (skillId == 0)
    {
        // The slot must be switched off before the next line replaces it with a fresh object that
        // has not been through Init.
        slot.UpdateSlotInfo(false, 0);
        slot = VUserInterfaceSkill();
        return true;
    }
    // Init ties the slot to this dialog, index and skill, so it comes before the slot is shown.
    slot.Init(kDialogType, index, skillId);
    slot.UpdateSlotInfo(true, 0);
    return true;
}

uint32_t QuickSlotDialog_cl::GetSkillId(int32_t index) const
{
    return index >= 0 && index < kSkillSlotCount ? m_skillIds[static_cast<size_t>(index)] : 0;
}

VUserInterfaceSlot* QuickSlotDialog_cl::GetSkillSlot(int32_t index)
{
    // GetSkillId returns 0 for an empty slot and for an index outside the bar, so this one test
    // covers both before the array is indexed.
    return GetSkillId(index) != 0 ? &m_skills[static_cast<size_t>(index)] : nullptr;
}

int32_t QuickSlotDialog_cl::IndexOf(const VUserInterfaceSlot* slot) const
{
    for (size_t i = 0; i < m_skills.size(); ++i)
    {
        // Compares addresses, not skill ids, so two slots with the same skill stay distinct. Null
        // or a slot of another window gives -1.
        if (&m_skills[i] == slot) return static_cast<int32_t>(i);
    }
    return -1;
}

// A skill from the bar itself trades places with the target; one from elsewhere takes the target slot.
void QuickSlotDialog_cl::OnDropSkill(VUserInterfaceSlot* skill, int32_t targetSlot)
{
    if (targetSlot < 0 || targetSlot >= kSkillSlotCount) return;
    const int32_t source = IndexOf(skill);
    if (source == targetSlot) return;
    if (source >= 0)
    {
        // Read before the source slot is overwritten. With 100 in slot 3 and 200 in slot 9,
        // dropping 3 on 9 writes 200 to slot 3 and then 100 to slot 9. If the target is empty, the
        // source is emptied and the skill simply moves.
        const uint32_t skillId = GetSkillId(source);
        SetSkill(source, GetSkillId(targetSlot));
        SetSkill(targetSlot, skillId);
        return;
    }
    // The cast gives null for a null pointer or another kind of slot, and such a drop changes
    // nothing.
    const auto* dropped = dynamic_cast<const VUserInterfaceSkill*>(skill);
    if (dropped && dropped->GetSkillRow()) SetSkill(targetSlot, dropped->GetSkillRow()->id);
}

void QuickSlotDialog_cl::RefreshCardSlots()
{
    // Counted even when the skill window is not there to be updated.
    ++m_cardRefreshCount;
    SkillDialog_cl* skills = FindDialog<SkillDialog_cl>();
    if (!skills) return;
    // Only sets marks for the cards now in the table; it does not take the mark off a card that
    // has left it.
    for (const CardEntry& card : m_cardTable)
        if (card.cardId > 0) skills->SetCardSlotted(1, card.cardId, card.variant);
}
