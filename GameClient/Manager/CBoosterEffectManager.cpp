/*
 * Holds the player's boosters by id and counts their seconds down against the engine timer.
 * AddBooster stores or refreshes an entry, and SetCountState decides from the table's count rule
 * whether it runs. Update then takes off whole seconds and sends the expired ones through
 * RemoveBooster. Effects are not kept with a booster but looked up in tb_Booster on each query, so
 * the table manager must exist before these methods are used. The HUD is reached through View(),
 * which always gives an object.
 */
#include "GameClient/Manager/CBoosterEffectManager.h"

#include <algorithm>

#include "GameClient/Manager/IBoosterView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VisTimer.h"

namespace
{
// The count rules of tb_Booster: 1 and 2 count only under the same mode byte, 3 and 4 always.
constexpr uint8_t kCountInModeOne = 1;
constexpr uint8_t kCountInModeTwo = 2;
constexpr uint8_t kCountAlways = 3;
constexpr uint8_t kCountAlwaysToo = 4;

// The effects that change the exchange: its dialog lists the boosters that have one.
constexpr uint8_t kExchangeEffects[] = {14, 15, 16};

// Engine time in seconds. lastStepTime is taken from the same clock, so the two can be subtracted.
float BoosterClockNow()
{
    return Vision::GetTimer()->GetTime();
}

// The number the HUD shows for a remaining time: hours, else minutes, else seconds; 0 when all three are 0.
int32_t ShownValueOf(int64_t secondsLeft)
{
    // 7325 seconds give 2, 3599 give 59 and 45 give 45; the unit is not part of the result.
    const int64_t hours = secondsLeft / 3600;
    const int64_t minutes = (secondsLeft % 3600) / 60;
    const int64_t seconds = secondsLeft % 60;
    if (hours > 0) return static_cast<int32_t>(hours);
    if (minutes > 0) return static_cast<int32_t>(minutes);
    return static_cast<int32_t>(seconds);
}

// Stands for the HUD until start-up hands in the real one: nothing is shown and the clock is never set.
class NoBoosterView final : public IBoosterView
{
public:
    bool IsServerTimeKnown() const override { return false; }
    bool HasBuffArea() const override { return false; }
    void AddBuffIcon(BoosterInfo&) override {}
    void SetBuffTime(BoosterInfo&) override {}
    void RemoveBuffIcon(uint16_t) override {}
    void RemoveBoosterTooltip() override {}
    void RefreshExchangeBoosters(bool) override {}
};
} // namespace

void CBoosterEffectManager::SetView(IBoosterView* view)
{
    m_view = view;
}

IBoosterView& CBoosterEffectManager::View() const
{
    static NoBoosterView none;
    return m_view ? *m_view : none;
}

void CBoosterEffectManager::Clear()
{
    m_boosters.clear();
}

// Needs remainingSeconds to be set already, since the shown number is derived from it. The start
// time is taken anew on each call, so a refresh drops the part of a second that was running.
void CBoosterEffectManager::SetCountState(BoosterInfo& booster, uint8_t mode)
{
    if (const tb_Booster* row = GameTableManager::GetInstance()->GetBooster(booster.boosterId))
    {
        switch (row->countRule)
        {
        case kCountInModeOne:
        // Rule 2 counts when the mode byte is 2; the same booster arriving with mode 1 stands
        // still.
        case kCountInModeTwo: booster.counting = mode == row->countRule; break;
        case kCountAlways:
        case kCountAlwaysToo: booster.counting = true; break;
        // Another rule, like a missing row, leaves the counting flag as it was.
        default: break;
        }
    }
    booster.lastStepTime = booster.counting ? BoosterClockNow() : 0.0f;
    if (booster.remainingSeconds > 0)
    {
        const int32_t shown = ShownValueOf(booster.remainingSeconds);
        if (shown > 0) booster.shownValue = shown;
    }
}

void CBoosterEffectManager::AddBooster(const BoosterInfo* entry, uint8_t mode)
{
    if (!entry) return;
    IBoosterView& view = View();
    // Read once, so the iconShown flag and the HUD calls below agree.
    const bool hudReady = view.HasBuffArea();
    auto found = m_boosters.find(entry->boosterId);
    if (found == m_boosters.end())
    {
        auto booster = std::make_unique<BoosterInfo>();
        booster->boosterId = entry->boosterId;
        booster->remainingSeconds = entry->remainingSeconds;
        booster->iconShown = hudReady;
        SetCountState(*booster, mode);
        // The map owns the booster through a unique_ptr, so its address stays the same while other
        // entries come and go.
        BoosterInfo& added = *m_boosters.emplace(entry->boosterId, std::move(booster)).first->second;
        if (hudReady) view.AddBuffIcon(added);
    }
    else
    {
        // Overwritten in place, so a pointer from FindBooster outlives a refresh.
        BoosterInfo& booster = *found->second;
        booster.boosterId = entry->boosterId;
        booster.remainingSeconds = entry->remainingSeconds;
        booster.iconShown = hudReady;
        SetCountState(booster, mode);
        if (hudReady) view.SetBuffTime(booster);
    }
    if (AffectsExchange(entry->boosterId)) view.RefreshExchangeBoosters(false);
}

bool CBoosterEffectManager::AffectsExchange(uint16_t boosterId)
{
    for (const uint8_t effect : kExchangeEffects)
        if (HasEffect(boosterId, effect)) return true;
    return false;
}

// Boosters that run down leave this way too. The exchange refresh comes after the erase, so a view
// that asks this manager again no longer finds the booster.
void CBoosterEffectManager::RemoveBooster(uint16_t boosterId)
{
    const auto found = m_boosters.find(boosterId);
    if (found == m_boosters.end()) return;
    IBoosterView& view = View();
    view.RemoveBuffIcon(boosterId);
    m_boosters.erase(found);
    view.RemoveBoosterTooltip();
    if (AffectsExchange(boosterId)) view.RefreshExchangeBoosters(true);
}

void CBoosterEffectManager::RemoveAllBoosters()
{
    IBoosterView& view = View();
    // The ids come from the map, so the icons must go before it is cleared.
    for (const auto& [id, booster] : m_boosters)
        view.RemoveBuffIcon(id);
    m_boosters.clear();
}

// The map keeps ownership: the pointer dangles once the booster is removed.
BoosterInfo* CBoosterEffectManager::FindBooster(uint16_t boosterId) const
{
    const auto found = m_boosters.find(boosterId);
    return found == m_boosters.end() ? nullptr : found->second.get();
}

bool CBoosterEffectManager::IsGroupActive(uint16_t group) const
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    for (const auto& [id, booster] : m_boosters)
    {
        const tb_Booster* row = tables.GetBooster(id);
        if (row && row->group == group) return true;
    }
    return false;
}

// Answers from the table alone, active or not. RemoveBooster relies on this when it asks about a
// booster it has just erased.
bool CBoosterEffectManager::HasEffect(uint16_t boosterId, uint8_t effectType)
{
    const tb_Booster* row = GameTableManager::GetInstance()->GetBooster(boosterId);
    if (!row) return false;
    for (const uint8_t type : row->effectTypes)
        if (type == effectType) return true;
    return false;
}

// The map is ordered by id, so the first value for type 15 is that of the lowest booster id, in
// its first matching slot. For another type, values of 10 and 5 answer 15. Types and values share
// the slot index, so the two arrays must run in parallel.
bool CBoosterEffectManager::GetEffectValue(uint8_t effectType, float& value) const
{
    value = 0.0f;
    bool found = false;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    for (const auto& [id, booster] : m_boosters)
    {
        const tb_Booster* row = tables.GetBooster(id);
        if (!row) continue;
        for (size_t slot = 0; slot < row->effectTypes.size(); ++slot)
        {
            if (row->effectTypes[slot] != effectType) continue;
            if (!found)
                value = row->effectValues[slot];
            else if (effectType != kFirstOnlyEffect)
                value += row->effectValues[slot];
            found = true;
        }
    }
    return found;
}

// Appends without clearing and skips ids already there, so one vector can gather several effect
// types in turn.
void CBoosterEffectManager::CollectBoostersWithEffect(uint8_t effectType, std::vector<uint16_t>& ids) const
{
    for (const auto& [id, booster] : m_boosters)
        if (HasEffect(id, effectType) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Makes up for boosters that arrived while the HUD had no buff area, which AddBooster marks as not
// shown.
void CBoosterEffectManager::RestoreBuffIcons()
{
    IBoosterView& view = View();
    if (!view.HasBuffArea()) return;
    for (const auto& [id, booster] : m_boosters)
        if (!booster->iconShown) view.AddBuffIcon(*booster);
}

// Each step takes whole seconds and carries the fraction left over to the next one, so the countdown keeps pace
// with the timer however the frames fall.
void CBoosterEffectManager::Update()
{
    IBoosterView& view = View();
    // Leaving here does not touch lastStepTime, so the seconds missed are taken off in one larger
    // step once the time is known.
    if (!view.IsServerTimeKnown()) return;
    const float now = BoosterClockNow();
    // Collected first, because RemoveBooster erases from the map that the loop is walking.
    std::vector<uint16_t> expired;
    for (const auto& [id, booster] : m_boosters)
    {
        if (!booster->counting) continue;
        const float elapsed = now - booster->lastStepTime;
        if (elapsed < 1.0f) continue;
        // With 2.7 seconds elapsed, 2 are taken off and lastStepTime moves on by 2, so 0.7 counts
        // towards the next step.
        const int64_t step = static_cast<int64_t>(elapsed);
        booster->remainingSeconds -= step;
        booster->lastStepTime += static_cast<float>(step);
        if (booster->remainingSeconds <= 0)
        {
            expired.push_back(id);
            continue;
        }
        // Saves HUD calls while the number stays the same: 7325 and 7324 seconds both show 2.
        if (ShownValueOf(booster->remainingSeconds) == booster->shownValue) continue;
        if (view.HasBuffArea()) view.SetBuffTime(*booster);
    }
    for (const uint16_t id : expired)
        RemoveBooster(id);
}
