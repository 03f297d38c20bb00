// The plug-in's part of a character's buffs: the 30 slots, their look-ups and counts, and the per-frame
// count-down that empties a slot through the character's own ClearBuffStatus.
#include "Platform/GamePlugin/CMover.h"

#include "Platform/GamePlugin/AttackTargets.h"

#include <algorithm>
#include <bit>

// Keeps buffs in fixed slots, with a bit mask beside them that tells the per-frame pass which
// slots to visit. EditBuffSlot sets a slot's bit as it hands out a writable pointer, and
// ProcessBuffStatus drops the bit once it meets that slot unused. Clearing goes by buff id, so it
// first looks up the slot, then resets it in place and lowers the total. The arrays below start at
// zero and are parallel, each holding kAttackTargetCount entries.
std::array<uint32_t, kAttackTargetCount> g_dwAttackTarget{};
std::array<uint8_t, kAttackTargetCount> g_bAttackTargetReactionType{};
std::array<uint8_t, kAttackTargetCount> g_byAttackTargetHitPart{};
std::array<int32_t, kAttackTargetCount> g_nAttackTargetDamage{};
std::array<int32_t, kAttackTargetCount> g_nAttackTargetAttrDamage{};
std::array<uint8_t, kAttackTargetCount> g_bAttackTargetDamageFlag{};
std::array<hkvVec3, kAttackTargetCount> g_vAttackTargetExtraMove{};
std::array<float, kAttackTargetCount> g_fAttackTargetFlySpeed{};
std::array<uint8_t, kAttackTargetCount> g_byDefenceType{};
std::array<float, kAttackTargetCount> g_fCurSuperArmorGage{};

namespace
{
// Unused slots are skipped before the match runs, so stale values can't be found; the lowest
// matching index wins, and -1 means none.
template <class Slots, class Match> int32_t FindSlot(const Slots& slots, Match match)
{
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].IsUsed() && match(slots[i])) return static_cast<int32_t>(i);
    return -1;
}

// The mask is a uint32_t, and shifting it by 32 or more would be undefined.
static_assert(CMover::kBuffSlotCount <= 32, "one bit a slot");

uint32_t BuffSlotBit(int32_t slot)
{
    return 1u << static_cast<uint32_t>(slot);
}

// The first marked slot from the one given on; the slot count when none is.
int32_t NextMarkedBuffSlot(uint32_t marked, int32_t from)
{
    // The shift drops the bits below the start, so the count of trailing zeros is relative to it:
    // marks on 1 and 4, from 2, leave binary 100, giving 2 + 2 = 4.
    const uint32_t rest = from < CMover::kBuffSlotCount ? marked >> static_cast<uint32_t>(from) : 0u;
    return rest == 0 ? CMover::kBuffSlotCount : from + std::countr_zero(rest);
}
} // namespace

// The marks are read afresh after each slot's tick: a tick that fills a later slot has it counted down in the
// same pass, as a walk over all thirty would.
void CMover::ProcessBuffStatus(float dt)
{
    for (int32_t i = NextMarkedBuffSlot(m_markedBuffSlots, 0); i < kBuffSlotCount;
         i = NextMarkedBuffSlot(m_markedBuffSlots, i + 1))
    {
        tagBUFF_STATE& slot = m_buffSlots[static_cast<size_t>(i)];
        if (!slot.IsUsed())
        {
            m_markedBuffSlots &= ~BuffSlotBit(i);
            continue;
        }
        ProcessBuffTick(static_cast<int16_t>(i), dt);
        // The tick may have emptied the slot, so it is tested again. A time already at zero or
        // below isn't counted down and doesn't expire here; 0.05 left with a dt of 0.1 does.
        if (!slot.IsUsed() || slot.remainTime <= 0.0f) continue;
        slot.remainTime -= dt;
        if (slot.remainTime <= 0.0f) ClearBuffStatus(slot.buffId, 1);
    }
}

// The second argument is ignored, so expiry (1) and a full clear (0) act alike. The slot's mark
// stays set until the next pass drops it.
void CMover::ClearBuffStatus(uint16_t buffId, uint8_t)
{
    const int32_t index = FindBuffStatus(buffId);
    if (index < 0) return;
    m_buffSlots[static_cast<size_t>(index)].Reset();
    m_buffCount = std::max(0, m_buffCount - 1);
}

int32_t CMover::FindBuffStatus(uint16_t buffId) const
{
    // Id 0 means no buff and is turned away before the search.
    if (buffId == 0) return -1;
    return FindSlot(m_buffSlots, [&](const tagBUFF_STATE& slot) { return slot.buffId == buffId; });
}

int32_t CMover::FindBuffByGroupID(uint16_t groupId) const
{
    return FindSlot(m_buffSlots, [&](const tagBUFF_STATE& slot) { return slot.groupId == groupId; });
}

int32_t CMover::FindBuffByEffectType(uint8_t effectType) const
{
    return FindSlot(m_buffSlots, [&](const tagBUFF_STATE& slot) { return slot.effectType == effectType; });
}

// Returns the lowest free index without reserving it: asking twice before filling the slot gives
// the same answer.
int32_t CMover::GetEmptyBuffSlot() const
{
    for (size_t i = 0; i < m_buffSlots.size(); ++i)
        if (!m_buffSlots[i].IsUsed()) return static_cast<int32_t>(i);
    return -1;
}

// Get writable access here, since a slot filled without its mark would be passed over by the
// count-down.
tagBUFF_STATE* CMover::EditBuffSlot(int32_t slot)
{
    if (slot < 0 || slot >= kBuffSlotCount) return nullptr;
    m_markedBuffSlots |= BuffSlotBit(slot);
    return &m_buffSlots[static_cast<size_t>(slot)];
}

const tagBUFF_STATE* CMover::GetBuffSlot(int32_t slot) const
{
    return slot >= 0 && slot < kBuffSlotCount ? &m_buffSlots[static_cast<size_t>(slot)] : nullptr;
}

void CMover::UpdateBuffCount(uint8_t kind, int32_t delta)
{
    // Totals stop at zero: a count of 1 with a delta of -3 becomes 0.
    m_buffCount = std::max(0, m_buffCount + delta);
    m_buffKindCounts[kind] = std::max(0, m_buffKindCounts[kind] + delta);
}

uint8_t CMover::GetBuffCategory(uint16_t effectType)
{
    if ((effectType >= 121 && effectType <= 124) || effectType == 131 || effectType == 132) return 2;
    if (effectType == 26 || (effectType >= 111 && effectType <= 114) || effectType == 133) return 1;
    return 0;
}

bool CMover::CheckPassDebuff(uint16_t buffId) const
{
    return std::find(m_passDebuffs.begin(), m_passDebuffs.end(), buffId) != m_passDebuffs.end();
}

void CMover::SetPassDebuff(uint16_t buffId, bool pass)
{
    // Erasing first keeps at most one entry per id, however often it is set.
    std::erase(m_passDebuffs, buffId);
    if (pass) m_passDebuffs.push_back(buffId);
}

// A remainTime of zero or less doesn't clear the buff; it leaves the slot out of the count-down.
void CMover::SetBuffTime(int16_t slot, float remainTime, uint8_t stackCount)
{
    if (tagBUFF_STATE* buff = EditBuffSlot(slot))
    {
        buff->remainTime = remainTime;
        buff->stackCount = stackCount;
    }
}

void CMover::SetBuffEffectShow(int16_t slot, uint8_t show)
{
    if (tagBUFF_STATE* buff = EditBuffSlot(slot)) buff->effectShown = show;
}

void CMover::AllBuffClear(int32_t)
{
    for (tagBUFF_STATE& slot : m_buffSlots)
        if (slot.IsUsed()) ClearBuffStatus(slot.buffId, 0);
}

// On an unknown name, position is left untouched.
bool CMover::GetBoneWorldPosition(const std::string& lowerName, hkvVec3& position) const
{
    const auto found = m_bones.find(lowerName);
    if (found == m_bones.end()) return false;
    position = GetPosition() + found->second;
    return true;
}
