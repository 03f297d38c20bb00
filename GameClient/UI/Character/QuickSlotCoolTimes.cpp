// The hot-key bar's slot states and cool-downs: every 0.04 s whether each key, card and gesture can be used now,
// the chain marks and chain readiness of the keys, the passive-skill icons that run out; and the cool-down rings
// the skill list and the inventory start. Each state is sent only when it changed.
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotLists.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/GameObject/Character/CharacterHitState.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerQuickActions.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"

#include <algorithm>

using namespace QuickSlotLists;

namespace
{
constexpr uint32_t kNotReadyStatus = 0x40000000u | 0x80000000u;
constexpr uint32_t kCardBlockingStatus = 0x04u | 0x02u;
// The card kinds (skill cards) that the record-card switch holds back.
constexpr uint8_t kFirstSwitchedCardKind = 1;
constexpr uint8_t kLastSwitchedCardKind = 2;
constexpr uint8_t kGestureOutOfBattle = 1;
constexpr uint8_t kGestureInBattle = 2;
constexpr uint8_t kGesturelessMazeKind = 7;
// These kind numbers are shared by GetRemainCoolTime and by the callers of StartSharedCoolTime, so
// they must stay the same on both sides.
constexpr int32_t kKindSkill = 0;
constexpr int32_t kKindCard = 1;
constexpr int32_t kKindGesture = 2;
// The stats each cost type of a skill spends: 1, 2, 3 and 16.
constexpr int32_t kCostStats[] = {0, 1, 2, 3, 16};

// The fraction is cut off and not rounded: less than 1 ms left becomes 0, which the ring functions
// below treat as finished.
int32_t ToMs(float seconds)
{
    return static_cast<int32_t>(seconds * 1000.0f);
}

// The cost type is an index into kCostStats, so type 4 reads stat 16. Type 0 and types past the
// table give 0. The stat is rounded down: 57.9 counts as 57.
float ResourceOf(const tb_Skill& row)
{
    if (row.costType >= std::size(kCostStats) || row.costType == 0) return 0.0f;
    return std::floor(LocalPlayerView::Stat(kCostStats[row.costType]));
}
} // namespace

void QuickSlotDialog_cl::Update(float dt)
{
    UIObjectOf::Update(dt);
    m_updateTimer += dt;
    if (m_updateTimer < kStateUpdateSeconds) return;
    // The timer goes back to zero and does not keep the rest, so a long frame causes one refresh
    // and not several. With frames of 16 ms the refresh comes on the third, at 48 ms.
    m_updateTimer = 0.0f;
    UpdateSlotStates();
    UpdateChainFlags();
    UpdateChainReadiness();
    UpdateCombatTypeChanges();
    CheckBreakSkill();
    ExpirePassiveIcons();
}

// The caller's field holds the state the movie was last told, and an equal state is not sent
// again. Code that rebuilds a key in the movie has to bring that field in line, or the key keeps
// its fresh look until the state next changes.
void QuickSlotDialog_cl::SendKeyState(int32_t index, uint8_t& last, uint8_t state)
{
    if (last == state) return;
    last = state;
    InvokeRoot("SetHotKeyState", VScaleformValueArg{index, static_cast<int32_t>(state)});
}

void QuickSlotDialog_cl::UpdateSlotStates()
{
    // The key and gesture updates dereference the player without a test of their own, so this
    // check has to come before them.
    if (!LocalPlayerView::Exists()) return;
    UpdateKeyStates();
    UpdateCardStates();
    UpdateGestureStates();
}

void QuickSlotDialog_cl::UpdateKeyStates()
{
    CPlayer& player = *LocalPlayerView::Player();
    for (int32_t key = 0; key < kSkillKeyCount; ++key)
    {
        const std::array<int32_t, 4>& row = Skills().QuickRow(key);
        // The first skill of the row that can be used speaks for the key; if none can, the first
        // place does. With a row of 11, 12, 0, 0 where 11 is cooling down and 12 is ready, 12 is
        // chosen and the key stays enabled.
        int32_t chosen = row[0];
        for (const int32_t id : row)
        {
            // An empty place has no row to look up.
            if (id <= 0) continue;
            const tb_Skill* skill = CMySkillList::FindSkillRow(id);
            if (skill && Skills().CheckUseSkill(player, *skill, true, true) == CMySkillList::eUSE_OK)
            {
                chosen = id;
                break;
            }
        }
        // The use check runs again because the choice may be the fallback, which has not passed
        // it. A status or a dash or jump motion disables the key even when the skill itself could
        // be used. A key without a skill row is sent as enabled.
        const tb_Skill* skill = CMySkillList::FindSkillRow(chosen);
        uint8_t disabled = 0;
        if (skill)
            disabled = Skills().CheckUseSkill(player, *skill, true, true) != CMySkillList::eUSE_OK ||
                       LocalPlayerView::HasStatus(kNotReadyStatus) || IsDashJumpMotionType(player.m_sMotion);
        SendKeyState(key, m_keyDisabled[static_cast<size_t>(key)], disabled);
    }
}

void QuickSlotDialog_cl::UpdateCardStates()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    for (int32_t place = 0; place < kCardSlotCount; ++place)
    {
        const int32_t cardItemId = Skills().m_aQuickCard[static_cast<size_t>(place)].nCardItemId;
        const tb_Akashic_Records* record = CardRecord(cardItemId);
        // An empty place, or a card without its table rows, is passed over and keeps the state
        // last sent.
        if (!record || !tables->GetItem(static_cast<uint32_t>(cardItemId))) continue;
        const uint8_t kind = record->f6_10[0];
        // Kinds 1 and 2 need the record cards to be usable; a card of another kind is held back by
        // the blocking status alone.
        const bool switchedOff = kind >= kFirstSwitchedCardKind && kind <= kLastSwitchedCardKind &&
                                 !LocalPlayerQuickActions::AreRecordCardsUsable();
        const bool disabled = switchedOff || LocalPlayerView::HasStatus(kCardBlockingStatus);
        // The movie counts the cards from kFirstCardHotKey, while the remembered states are
        // indexed by place.
        SendKeyState(kFirstCardHotKey + place, m_cardDisabled[static_cast<size_t>(place)], disabled ? 1 : 0);
    }
}

void QuickSlotDialog_cl::UpdateGestureStates()
{
    const CPlayer& player = *LocalPlayerView::Player();
    const bool battlePose = player.Stance().GetBattlePose() != 0;
    const bool gesturelessMaze = CPacketParser::GetInstance().GetCurrentMazeKind() == kGesturelessMazeKind;
    for (int32_t place = 0; place < kGestureSlotCount; ++place)
    {
        const tb_Gesture* row = GestureRow(Skills().m_aGestureSlot[static_cast<size_t>(place)]);
        if (!row) continue;
        bool disabled = false;
        // Rule 1 disables the gesture in battle pose and rule 2 outside it. Any other value makes
        // it depend on the hit state, with no regard to the pose.
        if (row->poseRule == kGestureOutOfBattle)
            disabled = battlePose;
        else if (row->poseRule == kGestureInBattle)
            disabled = !battlePose;
        else
            disabled = !player.HitState().IsInHitState(0, 0, 0);
        // In a maze of kind 7 the gestures are disabled whatever their rule says.
        disabled = disabled || gesturelessMaze;
        SendKeyState(kFirstGestureHotKey + place, m_gestureDisabled[static_cast<size_t>(place)], disabled ? 1 : 0);
    }
}

void QuickSlotDialog_cl::UpdateChainFlags()
{
    for (int32_t key = 0; key < kSkillKeyCount; ++key)
    {
        const bool chain = Skills().RowHasSeveralSkills(key);
        bool& last = m_chain[static_cast<size_t>(key)];
        if (chain == last) continue;
        last = chain;
        InvokeRoot("HotKeyIsChain", VScaleformValueArg{key, chain});
    }
}

void QuickSlotDialog_cl::UpdateChainReadiness()
{
    for (int32_t key = 0; key < kSkillKeyCount; ++key)
    {
        const std::array<int32_t, 4>& row = Skills().QuickRow(key);
        bool& last = m_chainReady[static_cast<size_t>(key)];
        const tb_Skill* first = CMySkillList::FindSkillRow(row[0]);
        bool ready = false;
        if (first)
        {
            // The mark means the whole chain can be paid for in one go. The amount starts at the
            // stat of the first skill's cost type and each skill's cost is taken off in turn: 100
            // with costs of 40, 35 and 30 goes to 60, 25 and -5, so the key is not ready.
            float resource = ResourceOf(*first);
            int32_t count = 0;
            ready = true;
            for (const int32_t id : row)
            {
                const tb_Skill* skill = CMySkillList::FindSkillRow(id);
                if (!skill) continue;
                ++count;
                const auto coolKey = static_cast<int32_t>(skill->cooldownId);
                // Both remaining times must be above zero for the skill to count as cooling down.
                // Time left in only one of them does not take the mark away.
                if (Skills().GetRemainCoolTime(kKindSkill, coolKey, skill->globalCoolTimeMs) > 0.0f &&
                    Skills().GetRemainSkillCoolTime(coolKey) > 0.0f)
                    ready = false;
                resource -= Skills().GetSkillCost(*skill);
                if (resource < 0.0f) ready = false;
            }
            // Only ids with a skill row are counted, and a single skill is no chain, so such a key
            // is never marked ready.
            ready = ready && count > 1;
        }
        if (ready == last) continue;
        last = ready;
        InvokeRoot("SetHotKeyDecTotalReady", VScaleformValueArg{key, ready});
    }
}

// The combat-type column of the skill rows is not among the columns the table format names, so no face skill can
// change combat type: the mark stays off.
void QuickSlotDialog_cl::UpdateCombatTypeChanges()
{
}

// The value is the longest cool-down among the chain's skills that the key does not show. The
// shown one is skipped because it has its own ring. With 2.5 s and 4 s left on the others, 4000 is
// sent. Keys without a chain are sent 0, which clears an older value.
void QuickSlotDialog_cl::UpdateChainCoolTimes()
{
    for (int32_t key = 0; key < kSkillKeyCount; ++key)
    {
        int32_t longest = 0;
        if (Skills().RowHasSeveralSkills(key))
            for (const int32_t id : Skills().QuickRow(key))
            {
                const tb_Skill* skill = CMySkillList::FindSkillRow(id);
                if (!skill || id == m_aKeySkill[static_cast<size_t>(key)] || skill->coolTimeMs == 0) continue;
                longest = std::max(longest, ToMs(Skills().GetRemainSkillCoolTime(static_cast<int32_t>(skill->cooldownId))));
            }
        InvokeRoot("HotKeyChainCoolTime", VScaleformValueArg{key, longest});
    }
}

// The ring gets the remaining time as its full length and nothing as elapsed: with 3 s left of 8 s
// it is started with 3000 and 0. Without a row, a cool-down or time left, the ring is reset, so a
// key that changes its skill does not keep the old ring.
void QuickSlotDialog_cl::ShowSkillCoolTime(int32_t index, int32_t skillId)
{
    const tb_Skill* row = CMySkillList::FindSkillRow(skillId);
    if (row && row->coolTimeMs != 0)
    {
        const int32_t left =
            ToMs(Skills().GetRemainCoolTime(kKindSkill, static_cast<int32_t>(row->cooldownId), row->globalCoolTimeMs));
        if (left != 0)
        {
            InvokeRoot("HotKeyCoolStart", VScaleformValueArg{index, left, 0});
            return;
        }
    }
    InvokeRoot("HotKeyCoolReset", VScaleformValueArg{index});
}

void QuickSlotDialog_cl::ShowCardCoolTime(int32_t index, int32_t cardItemId)
{
    const tb_Akashic_Records* record = CardRecord(cardItemId);
    if (record && record->coolTimeMs != 0)
    {
        const auto total = static_cast<int32_t>(record->coolTimeMs);
        const int32_t left = ToMs(Skills().GetRemainCoolTime(kKindCard, static_cast<int32_t>(record->coolTimeKey),
                                                              record->sharedCoolTimeMs));
        if (left != 0)
        {
            // Unlike a skill's ring, this one starts part of the way round: 3 s left of 8 s sends
            // 8000 as the total and 5000 as elapsed.
            InvokeRoot("HotKeyCoolStart", VScaleformValueArg{index, total, total - left});
            return;
        }
    }
    InvokeRoot("HotKeyCoolReset", VScaleformValueArg{index});
}

void QuickSlotDialog_cl::ShowGestureCoolTime(int32_t index, int32_t gestureId)
{
    const tb_Gesture* row = GestureRow(static_cast<uint16_t>(gestureId));
    if (row && row->coolTimeMs != 0)
    {
        const auto total = static_cast<int32_t>(row->coolTimeMs);
        // A gesture has no separate cool-down key; its id serves as one, as it does in
        // StartCoolTime.
        const int32_t left = ToMs(Skills().GetRemainCoolTime(kKindGesture, gestureId, row->sharedCoolTimeMs));
        if (left != 0)
        {
            InvokeRoot("HotKeyCoolStart", VScaleformValueArg{index, total, total - left});
            return;
        }
    }
    InvokeRoot("HotKeyCoolReset", VScaleformValueArg{index});
}

// One cool-down key can light several places, since different skills or cards may share it. Skills
// are matched by cooldownId, cards by coolTimeKey and gestures by their id.
void QuickSlotDialog_cl::StartCoolTime(int32_t coolKey, int32_t totalMs, int32_t elapsedMs)
{
    for (int32_t key = 0; key < kSkillKeyCount; ++key)
    {
        const tb_Skill* face = CMySkillList::FindSkillRow(m_aKeySkill[static_cast<size_t>(key)]);
        if (face && static_cast<int32_t>(face->cooldownId) == coolKey)
            InvokeRoot("HotKeyCoolStart", VScaleformValueArg{key, totalMs, elapsedMs});
    }
    // This reads the remaining times from the skill list and not from the arguments, so the list
    // must already hold the new cool-down when StartCoolTime is called.
    UpdateChainCoolTimes();
    for (int32_t place = 0; place < kCardSlotCount; ++place)
    {
        const tb_Akashic_Records* record = CardRecord(Skills().m_aQuickCard[static_cast<size_t>(place)].nCardItemId);
        if (record && static_cast<int32_t>(record->coolTimeKey) == coolKey)
            InvokeRoot("HotKeyCoolStart", VScaleformValueArg{kFirstCardHotKey + place, totalMs, elapsedMs});
    }
    // The test for 0 keeps empty gesture places from matching a cool-down key of 0.
    for (int32_t place = 0; place < kGestureSlotCount; ++place)
        if (Skills().m_aGestureSlot[static_cast<size_t>(place)] != 0 &&
            Skills().m_aGestureSlot[static_cast<size_t>(place)] == coolKey)
            InvokeRoot("HotKeyCoolStart", VScaleformValueArg{kFirstGestureHotKey + place, totalMs, elapsedMs});
    for (const SkillTreeSlot& entry : Skills().m_aSpecialSlot)
    {
        const tb_Skill* skill = CMySkillList::FindSkillRow(entry.m_nSkillId);
        if (skill && static_cast<int32_t>(skill->cooldownId) == coolKey) ShowBreakSkillCoolTime(entry.m_nSkillId);
    }
    // The passive icon of the key restarts with what is left of the cool-down.
    for (const auto& [skillId, end] : m_passiveIcons)
    {
        const tb_Skill* skill = CMySkillList::FindSkillRow(skillId);
        if (!skill || static_cast<int32_t>(skill->cooldownId) != coolKey) continue;
        // The id is copied because skillId refers to the map entry that RemovePassiveIcon erases.
        // The removal has to come first, as AddPassiveIcon refuses an id that is still listed. A
        // total of 10000 with 4000 elapsed gives the new icon 6000 ms. The break is needed too:
        // the loop can't go on from an erased entry.
        const int32_t shownId = skillId;
        RemovePassiveIcon(shownId);
        AddPassiveIcon(*CMySkillList::FindSkillRow(shownId), totalMs - elapsedMs);
        break;
    }
}

// A shared cool-down replaces a ring only when it lasts at least as long as what is left. With
// 1000 ms shared, a key with 700 left gets the new ring, and one with 5000 left keeps its own. For
// skills, the first place of the key's row decides, even if the key shows another skill.
void QuickSlotDialog_cl::StartSharedCoolTime(int32_t kind, int32_t ms)
{
    if (kind == kKindSkill)
    {
        for (int32_t key = 0; key < kSkillKeyCount; ++key)
        {
            const tb_Skill* row = CMySkillList::FindSkillRow(Skills().QuickRow(key)[0]);
            if (!row) continue;
            const int32_t left = ToMs(Skills().GetRemainCoolTime(kKindSkill, static_cast<int32_t>(row->cooldownId),
                                                                  row->globalCoolTimeMs));
            if (ms >= left) InvokeRoot("HotKeyCoolStart", VScaleformValueArg{key, ms, 0});
        }
    }
    else if (kind == kKindCard)
    {
        for (int32_t place = 0; place < kCardSlotCount; ++place)
        {
            const tb_Akashic_Records* record = CardRecord(Skills().m_aQuickCard[static_cast<size_t>(place)].nCardItemId);
            // A card whose shared time is 0 takes no part in the shared cool-down.
            if (!record || record->sharedCoolTimeMs == 0) continue;
            const int32_t left = ToMs(Skills().GetRemainCoolTime(kKindCard, static_cast<int32_t>(record->coolTimeKey),
                                                                  record->sharedCoolTimeMs));
            if (ms >= left) InvokeRoot("HotKeyCoolStart", VScaleformValueArg{kFirstCardHotKey + place, ms, 0});
        }
    }
    else if (kind == kKindGesture)
    {
        for (int32_t place = 0; place < kGestureSlotCount; ++place)
        {
            const uint16_t gestureId = Skills().m_aGestureSlot[static_cast<size_t>(place)];
            const tb_Gesture* row = GestureRow(gestureId);
            if (!row) continue;
            const int32_t left = ToMs(Skills().GetRemainCoolTime(kKindGesture, gestureId, row->sharedCoolTimeMs));
            if (ms >= left) InvokeRoot("HotKeyCoolStart", VScaleformValueArg{kFirstGestureHotKey + place, ms, 0});
        }
    }
}

void QuickSlotDialog_cl::StartItemCoolTime(int32_t index, int32_t ms)
{
    // The index is the movie's hot-key index and not the place in the item list; one outside the
    // item keys is ignored.
    if (index < kFirstItemQuickSlot || index >= kFirstItemQuickSlot + kItemSlotCount) return;
    InvokeRoot("HotKeyCoolStart", VScaleformValueArg{index, ms, 0});
}

// An item that sits in several places gets its ring in each of them.
void QuickSlotDialog_cl::StartItemSlotCoolTime(int32_t itemId, int32_t totalMs)
{
    for (int32_t place = 0; place < kItemSlotCount; ++place)
        if (Skills().m_aQuickItem[static_cast<size_t>(place)].nItemId == itemId)
            StartItemCoolTime(kFirstItemQuickSlot + place, totalMs);
}

// This empties the skill list's entries and sends nothing to the movie.
void QuickSlotDialog_cl::RemoveItemSlotsOf(int32_t itemId)
{
    for (CMySkillList::QuickItem& entry : Skills().m_aQuickItem)
        if (entry.nItemId == itemId) entry = {};
}

void QuickSlotDialog_cl::ShowKeySkill(int32_t key, int32_t skillId)
{
    if (key < 0 || key >= kSkillKeyCount) return;
    // 0 takes a highlight off: the key shows its own skill, the one of its first deck.
    const int32_t shown = skillId == 0 ? Skills().QuickRow(key)[0] : skillId;
    // An empty key ends up with an id of 0 and is set up with an empty icon name.
    InitHotKey(key, shown > 0 ? GetSkillIconFileW(static_cast<uint32_t>(shown)) : std::u16string(),
               Skills().RowHasSeveralSkills(key), shown);
    UpdateAttitude(key, static_cast<uint32_t>(shown));
    ShowSkillCoolTime(key, shown);
    // The chain times leave out the skill the key shows, so they have to be worked out again
    // whenever that skill changes.
    UpdateChainCoolTimes();
}

int32_t QuickSlotDialog_cl::GetShownKeySkill(int32_t key) const
{
    return key >= 0 && key < kSkillKeyCount ? m_aKeySkill[static_cast<size_t>(key)] : 0;
}

bool QuickSlotDialog_cl::AddPassiveIcon(const tb_Skill& row, int32_t durationMs)
{
    const auto skillId = static_cast<int32_t>(row.id);
    // An id is listed once at most; a second call for it changes nothing and returns false.
    // StartCoolTime therefore removes the icon before adding it again.
    if (row.coolTimeMs == 0 || m_passiveIcons.contains(skillId) || !HasMovieValue("OnPassive")) return false;
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->FindSkillScript(row.scriptId)) return false;
    // The end is kept in game-time seconds, although the movie gets milliseconds: 6000 ms added at
    // 120 s ends at 126 s.
    m_passiveIcons.emplace(skillId, FrameClock::GameTime() + static_cast<float>(durationMs) * 0.001f);
    InvokeMovie("OnPassive", "AddPassive",
                VScaleformValueArg{VScaleformValue(skillId), VScaleformValue(GetSkillIconFileW(row.id)),
                                   VScaleformValue(durationMs), VScaleformValue(0)});
    return true;
}

// This erases the map entry, so it must not be called for the current entry of a loop that goes on
// afterwards.
void QuickSlotDialog_cl::RemovePassiveIcon(int32_t skillId)
{
    InvokeMovie("OnPassive", "RemovePassive", VScaleformValueArg{skillId});
    m_passiveIcons.erase(skillId);
}

void QuickSlotDialog_cl::ExpirePassiveIcons()
{
    const float now = FrameClock::GameTime();
    for (auto icon = m_passiveIcons.begin(); icon != m_passiveIcons.end();)
    {
        if (icon->second > now)
        {
            ++icon;
            continue;
        }
        // The entry is erased here and not through RemovePassiveIcon, because the loop needs the
        // iterator that erase returns to carry on.
        InvokeMovie("OnPassive", "RemovePassive", VScaleformValueArg{icon->first});
        icon = m_passiveIcons.erase(icon);
    }
}

// Only the passive icons are dropped; the remembered key, card and gesture states stay as they
// are.
void QuickSlotDialog_cl::ClearAll()
{
    m_passiveIcons.clear();
    InvokeMovie("OnPassive", "ClearPassive", VScaleformValueArg());
}

void QuickSlotDialog_cl::SetItemSlotsState(bool usable)
{
    // Item keys use 3 for unusable where the skill, card and gesture keys use 1. No last state is
    // kept for them, so each call is sent, to the first and the last item key.
    const int32_t state = usable ? 0 : 3;
    InvokeRoot("SetHotKeyState", VScaleformValueArg{kFirstItemQuickSlot, state});
    InvokeRoot("SetHotKeyState", VScaleformValueArg{kFirstItemQuickSlot + kItemSlotCount - 1, state});
}
