// The skill list's cool-times: kept on the engine timer, answered, rescaled and shown on the quick-slot bar. The
// server decides on its own whether a use is accepted; this is the client's bookkeeping.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include <algorithm>

namespace
{
// The shared cool-time every item use starts for all item groups.
constexpr float kItemSharedSeconds = 1.0f;
constexpr float kMsToSeconds = 0.001f;
constexpr uint8_t kSkillAbilityCoolDown = 100;
constexpr uint8_t kSkillKindPlain = 0;
constexpr uint8_t kSkillKindNoWindowCoolTime = 18;

// A started cool-time never shortens a running one of the same key.
void StartEntry(std::map<int32_t, CoolTimeEntry>& entries, int32_t key, uint32_t totalMs, float now, float end,
                uint8_t kind)
{
    // The key alone decides what counts as the same cool-time. A later end replaces start, end and
    // total together, so that the elapsed part still matches the total; the entry keeps the kind
    // it was first stored with.
    const auto found = entries.find(key);
    if (found == entries.end())
    {
        entries.emplace(key, CoolTimeEntry{totalMs, now, end, kind});
        return;
    }
    if (end <= found->second.fEnd) return;
    found->second.fStart = now;
    found->second.fEnd = end;
    found->second.nTotalMs = totalMs;
}

// Shared ends are absolute game times, one per kind, and only move later: with 12.0 stored, a use
// ending at 11.5 changes nothing. They need no clearing, because an end in the past simply counts
// as ready.
void GrowSharedEnd(float& sharedEnd, float end)
{
    sharedEnd = std::max(sharedEnd, end);
}

// The cool-down percent of a skill use: rate, ability 100, a cool-down modifier and the caller's extra, in 0..100.
float CoolDownPercent(const CPlayer* player, int32_t extraPercent)
{
    // The modifier's value is a fraction while the other parts are percents, hence the factor 100.
    // Rate 10, ability 5, a kind 1 modifier of 0.2 and extra 0 give 35. Without a player only the
    // extra counts. The clamp keeps a negative sum from lengthening the cool-time.
    float rate = 0.0f;
    if (player)
    {
        rate = player->GetSkillCoolDownRate() + player->GetAbilityValue(kSkillAbilityCoolDown);
        const CMover::SkillModifier* modifier = player->GetSkillModifier();
        if (modifier && modifier->kind == 1) rate += modifier->value * 100.0f;
    }
    rate += static_cast<float>(extraPercent);
    return std::clamp(rate, 0.0f, 100.0f);
}
} // namespace

// Null while there is no in-game panel, so callers test the result. The cool-times themselves are
// kept without the bar.
QuickSlotDialog_cl* CMySkillList::GetQuickSlotDialog() const
{
    return m_pInGamePanel ? m_pInGamePanel->Find<QuickSlotDialog_cl>() : nullptr;
}

// Answers in seconds. The key's own entry is looked up first, in the item map for item groups and
// in the skill map for every other kind; a key without an entry falls through to the shared time
// of its kind. Finished entries are erased here, so a call can change the maps.
float CMySkillList::GetRemainCoolTime(int32_t kind, int32_t key, int32_t sharedCoolTime)
{
    // An empty skill map answers ready for every kind, even while a shared time runs: the bar draws nothing then.
    if (m_bCoolTimeOff || m_mapSkillCoolTime.empty()) return 0.0f;
    const float now = FrameClock::GameTime();
    if (kind == CoolTimeEntry::eKIND_ITEM_GROUP)
    {
        const auto found = m_mapItemCoolTime.find(key);
        if (found != m_mapItemCoolTime.end())
        {
            if (found->second.fEnd > now) return found->second.fEnd - now;
            m_mapItemCoolTime.erase(found);
            return 0.0f;
        }
    }
    else
    {
        const auto found = m_mapSkillCoolTime.find(key);
        if (found != m_mapSkillCoolTime.end())
        {
            if (found->second.fEnd > now) return found->second.fEnd - now;
            // A card whose own time is over still waits for the shared card time if the caller
            // passes a non-zero sharedCoolTime. Only the test against zero matters, not the
            // amount. The entry stays in the map during that wait.
            const float sharedCardEnd = m_afSharedCoolEnd[CoolTimeEntry::eKIND_RECORD_CARD];
            if (kind == CoolTimeEntry::eKIND_RECORD_CARD && sharedCoolTime != 0 && sharedCardEnd > now)
                return sharedCardEnd - now;
            m_mapSkillCoolTime.erase(found);
            return 0.0f;
        }
    }
    // The kind is an index into the shared ends, so it must be checked before the cast, which
    // would turn a negative value into a huge one.
    if (kind < 0 || kind >= static_cast<int32_t>(m_afSharedCoolEnd.size())) return 0.0f;
    const float shared = m_afSharedCoolEnd[static_cast<size_t>(kind)] - now;
    return shared > 0.0f ? shared : 0.0f;
}

// Looks at the key's own time only, without any shared time, and leaves finished entries in the
// map.
float CMySkillList::GetRemainSkillCoolTime(int32_t key) const
{
    if (m_bCoolTimeOff) return 0.0f;
    const auto found = m_mapSkillCoolTime.find(key);
    if (found == m_mapSkillCoolTime.end()) return 0.0f;
    const float left = found->second.fEnd - FrameClock::GameTime();
    return left > 0.0f ? left : 0.0f;
}

// In milliseconds, unlike the remaining times, which are in seconds. The total is still answered
// after the cool-time has ended, until its entry is erased.
float CMySkillList::GetItemCoolTimeTotal(int32_t group) const
{
    const auto found = m_mapItemCoolTime.find(group);
    return found == m_mapItemCoolTime.end() ? 0.0f : static_cast<float>(found->second.nTotalMs);
}

void CMySkillList::StartSkillCoolTime(const tb_Skill* row, int32_t extraPercent)
{
    if (!row || m_bCoolTimeOff) return;
    const uint32_t coolTimeMs = row->coolTimeMs;
    const uint16_t sharedMs = row->globalCoolTimeMs;
    if (coolTimeMs == 0 && sharedMs == 0) return;

    float ms = static_cast<float>(coolTimeMs);
    const float rate = CoolDownPercent(LocalPlayerView::Player(), extraPercent);
    // The percent shortens only the skill's own time; the shared time below stays whole. With
    // 10000 ms and 35 percent, 6500 ms remain and the entry ends 6.5 seconds from now. At 100
    // percent it ends at once.
    if (rate > 0.0f) ms = std::max(0.0f, ms - rate * 0.01f * ms);
    const float now = FrameClock::GameTime();
    const auto totalMs = static_cast<uint32_t>(ms);
    const auto key = static_cast<int32_t>(row->cooldownId);
    StartEntry(m_mapSkillCoolTime, key, totalMs, now, ms * kMsToSeconds + now, CoolTimeEntry::eKIND_SKILL);
    GrowSharedEnd(m_afSharedCoolEnd[CoolTimeEntry::eKIND_SKILL], sharedMs * kMsToSeconds + now);

    QuickSlotDialog_cl* bar = GetQuickSlotDialog();
    if (!bar) return;
    bar->StartCoolTime(key, static_cast<int32_t>(totalMs), 0);
    bar->StartSharedCoolTime(CoolTimeEntry::eKIND_SKILL, sharedMs);
    const uint8_t kind = row->skillKind;
    // Kind 0 gets an icon only if altRowSkill is 1, kind 18 never does, and every other kind
    // always does.
    const bool windowEntry = (kind != kSkillKindPlain && kind != kSkillKindNoWindowCoolTime) ||
                             (kind == kSkillKindPlain && row->altRowSkill == 1);
    if (windowEntry) bar->AddPassiveIcon(*row, static_cast<int32_t>(totalMs));
}

void CMySkillList::StartRecordCardCoolTime(const tb_Akashic_Records* record)
{
    if (!record || m_bCoolTimeOff) return;
    const uint32_t coolTimeMs = record->coolTimeMs;
    const uint16_t sharedMs = record->sharedCoolTimeMs;
    const int32_t key = record->coolTimeKey;
    const float now = FrameClock::GameTime();
    // Cards share the map with skills and gestures, but their time is stored in full, without the
    // cool-down percent. The kind stored here keeps RescaleSkillCoolTimes away from the entry.
    StartEntry(m_mapSkillCoolTime, key, coolTimeMs, now, coolTimeMs * kMsToSeconds + now,
               CoolTimeEntry::eKIND_RECORD_CARD);
    GrowSharedEnd(m_afSharedCoolEnd[CoolTimeEntry::eKIND_RECORD_CARD], sharedMs * kMsToSeconds + now);
    if (QuickSlotDialog_cl* bar = GetQuickSlotDialog())
    {
        bar->StartCoolTime(key, static_cast<int32_t>(coolTimeMs), 0);
        bar->StartSharedCoolTime(CoolTimeEntry::eKIND_RECORD_CARD, sharedMs);
    }
}

void CMySkillList::StartGestureCoolTime(const tb_Gesture& gesture)
{
    const uint32_t coolTimeMs = gesture.coolTimeMs;
    const uint16_t sharedMs = gesture.sharedCoolTimeMs;
    const int32_t key = gesture.id;
    const float now = FrameClock::GameTime();
    // Keyed by the gesture's id and, as with cards, not shortened by any percent.
    StartEntry(m_mapSkillCoolTime, key, coolTimeMs, now, coolTimeMs * kMsToSeconds + now, CoolTimeEntry::eKIND_GESTURE);
    GrowSharedEnd(m_afSharedCoolEnd[CoolTimeEntry::eKIND_GESTURE], sharedMs * kMsToSeconds + now);
    if (QuickSlotDialog_cl* bar = GetQuickSlotDialog())
    {
        bar->StartCoolTime(key, static_cast<int32_t>(coolTimeMs), 0);
        bar->StartSharedCoolTime(CoolTimeEntry::eKIND_GESTURE, sharedMs);
    }
}

void CMySkillList::StartItemCoolTime(const tb_Item& item)
{
    const float now = FrameClock::GameTime();
    // Items have their own map, so a group number cannot collide with a skill key. An item of
    // 30000 ms blocks its group for 30 seconds, while the shared end moves just one second ahead.
    StartEntry(m_mapItemCoolTime, item.coolTimeGroup, item.coolTimeMs, now, item.coolTimeMs * kMsToSeconds + now,
               CoolTimeEntry::eKIND_ITEM_GROUP);
    GrowSharedEnd(m_afSharedCoolEnd[CoolTimeEntry::eKIND_ITEM_GROUP], now + kItemSharedSeconds);
}

// Shortens the skill cool-times already stored, without touching shared ends or the other kinds.
// The percent applies to the stored total, which is then overwritten, so calls build on each
// other: 20 percent twice turns 10000 ms into 8000 and then 6400.
void CMySkillList::RescaleSkillCoolTimes(float percent)
{
    if (!LocalPlayerView::Exists()) return;
    QuickSlotDialog_cl* bar = GetQuickSlotDialog();
    const float now = FrameClock::GameTime();
    for (auto& [key, entry] : m_mapSkillCoolTime)
    {
        if (entry.nKind != CoolTimeEntry::eKIND_SKILL) continue;
        const float total =
            std::max(0.0f, static_cast<float>(entry.nTotalMs) - static_cast<float>(entry.nTotalMs) * percent * 0.01f);
        // Counting from the old start keeps the time already waited. An entry started at 100.0
        // with 10000 ms and 20 percent now ends at 108.0; at 103.0 the bar gets a total of 8000
        // and 3000 elapsed.
        entry.fEnd = entry.fStart + total * kMsToSeconds;
        entry.nTotalMs = static_cast<uint32_t>(total);
        if (!bar) continue;
        // The shorter time may already be over. The bar then gets a total of 1 ms with nothing
        // elapsed, and the entry stays in the map, since erasing it would break this loop's
        // iteration.
        if (now >= entry.fEnd)
            bar->StartCoolTime(key, 1, 0);
        else
            bar->StartCoolTime(key, static_cast<int32_t>(total), static_cast<int32_t>((now - entry.fStart) * 1000.0f));
    }
}
