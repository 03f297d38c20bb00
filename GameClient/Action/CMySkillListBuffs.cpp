// The buffs that the local simulation decides itself, in the server's place: the resistance roll of a buff on a
// target and the periodic tick of an aura.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/OS/Random.h"

#include <vector>

namespace
{
// Both entry points work only in a local simulation and return without effect elsewhere. An aura
// tick either takes its owner alone or gathers candidates and keeps those in range, then sends
// each through the same resistance roll. A buff that lands is set on the target at once or queued
// in its action buffer, depending on its duration.
constexpr uint8_t kBuffKindUnresistable = 2;
constexpr int32_t kChanceRange = 10000;
constexpr uint8_t kAuraOnOwner = 1;
} // namespace

void CMySkillList::CalcBuffResist(CMoverEx& target, uint16_t buffId, uint32_t casterId)
{
    if (!IsLocalSimulation() || target.GetBuffImmunity() != 0) return;
    const tb_Buff* row = GameTableManager::GetInstance()->FindBuff(buffId);
    if (!row) return;
    const int32_t statIndex = CMover::GetResistStatIndexByBuff(row->displayKind);
    // A negative index means the display kind has no resist stat. Such a buff, like an
    // unresistable one, goes on with resist 0, but its own chance is still rolled below.
    const float resist = row->buffKind == kBuffKindUnresistable || statIndex < 0 ? 0.0f : target.Stats().Get(statIndex);
    // A buff without a chance always lands, and takes no number from the shared random sequence.
    if (row->resistChance > 0 && !IsBuffLanding(row->resistChance, resist, OS::Rand() % kChanceRange)) return;
    const float seconds = static_cast<float>(row->durationMs) * 0.001f;
    // A buff without duration is set directly and skips the group check below; 5000 ms would
    // instead queue an entry with 5.0 seconds.
    if (seconds == 0.0f)
    {
        target.SetBuffStatus(buffId, casterId, 1);
        return;
    }
    const int32_t groupSlot = target.FindBuffByGroupID(row->groupId);
    if (groupSlot != -1 && !target.CanReplaceBuff(groupSlot, *row)) return;
    tagACTION_BUFFER entry;
    entry.nKind = ACT_BUFF;
    entry.fDelay = seconds;
    if (entry.AppendInt16(static_cast<int16_t>(buffId)) && entry.AppendInt32(static_cast<int32_t>(casterId)))
        target.AddActionBuffer(entry);
}

void CMySkillList::ApplyAuraBuffs(CMoverEx& owner, const tb_Aura& aura)
{
    if (!IsLocalSimulation() || !GameTableManager::GetInstance()->FindBuff(aura.buffId)) return;
    if (aura.targetMode == kAuraOnOwner)
    {
        CalcBuffResist(owner, aura.buffId, owner.GetID());
        return;
    }
    const float range = static_cast<float>(aura.range);
    std::vector<CMoverEx*> candidates;
    GatherCandidates(owner, aura.targetMode, candidates);
    for (CMoverEx* character : candidates)
    {
        const hkvVec3 offset = character->GetPosition() - owner.GetPosition();
        // Squared lengths spare the root. The edge is outside: offset (6, 8, 0) with range 10
        // gives 100 < 100 and misses.
        if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < range * range)
            CalcBuffResist(*character, aura.buffId, owner.GetID());
    }
}
