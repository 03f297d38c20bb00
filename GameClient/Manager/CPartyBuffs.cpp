// The party members' buffs as the battle buff messages report them, and their icons in the party frame.
#include "GameClient/Manager/CParty.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"

namespace
{
constexpr int32_t kBuffRows = 3;

} // namespace

// Worked example: a row of 10000 ms in mode 0 with 3 stacks gives 10000 + 5000 + 2500 = 17500 ms.
// The halving keeps the total from exceeding twice the row's duration, however many stacks there
// are. Other modes return the plain duration.
float CParty::StackedBuffDurationMs(const tb_Buff& row, int32_t stackCount)
{
    float duration = static_cast<float>(row.durationMs);
    if ((row.stackMode != 0 && row.stackMode != 2) || stackCount == 1) return duration;
    // Each stack past the first adds half of what the one before it added.
    float factor = 1.0f;
    float sum = 0.0f;
    for (int32_t stack = 2; stack <= stackCount; ++stack)
    {
        factor *= 0.5f;
        sum += duration * factor;
    }
    return duration + sum;
}

void CParty::UpdatePartyMemberBuff(uint32_t memberId, uint16_t buffId, float elapsedSeconds, int32_t stackCount)
{
    const auto list = m_buffLists.find(memberId);
    PartyDialog_cl* frame = FindDialog<PartyDialog_cl>();
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Buff* row = tables ? tables->FindBuff(buffId) : nullptr;
    const tb_Buff_Script* script = row ? tables->FindBuffScript(row->scriptId) : nullptr;
    // Everything is checked before the list changes, so a rejected report leaves both the stored
    // state and the icons as they were.
    if (stackCount == 0 || list == m_buffLists.end() || !frame || !script) return;
    // A maximum of 0 means no limit. With a maximum of 5, a report of 6 stacks is dropped whole,
    // not reduced to 5.
    if (row->maxStack != 0 && row->maxStack < stackCount) return;
    const float totalMs = StackedBuffDurationMs(*row, stackCount);
    // The icon group is the row's display kind, as the force frame groups the same buff.
    const int32_t kind = row->displayKind;
    // The second value is true only when the buff id was new. A known buff has its count and times
    // replaced and keeps its icon, so repeated reports do not add a second one.
    const bool added = list->second.insert_or_assign(buffId, PartyBuffState{stackCount, totalMs, elapsedSeconds}).second;
    if (added)
    {
        const std::u16string icon = std::u16string(script->iconName) + u".png";
        frame->AddBuff(memberId, buffId, icon, stackCount, kind);
        frame->SetAddEff(memberId, buffId, kind);
    }
    else
    {
        frame->SetBuffCount(memberId, buffId, stackCount, kind);
    }
    // The total is in milliseconds and the elapsed time in seconds: 17500 ms with 2.5 s gone
    // leaves 15000 ms.
    const auto remainingMs = static_cast<int32_t>(totalMs - elapsedSeconds * 1000.0f);
    frame->BuffCoolStart(memberId, buffId, static_cast<int32_t>(totalMs), remainingMs, kind);
}

void CParty::RemovePartyMemberBuff(uint32_t memberId, uint16_t buffId)
{
    const auto list = m_buffLists.find(memberId);
    PartyDialog_cl* frame = FindDialog<PartyDialog_cl>();
    // The erase stands last in the condition, so without a frame the stored buff stays too.
    if (!frame || list == m_buffLists.end() || list->second.erase(buffId) == 0) return;
    frame->RemoveBuff(memberId, buffId);
}

void CParty::ClearMemberBuffs(uint32_t memberId)
{
    const auto list = m_buffLists.find(memberId);
    PartyDialog_cl* frame = FindDialog<PartyDialog_cl>();
    if (!frame || list == m_buffLists.end()) return;
    // Only the contents go. The empty list stays in the map, so later buffs of this member are
    // still accepted.
    list->second.clear();
    for (int32_t row = 0; row < kBuffRows; ++row)
        frame->ClearBuff(memberId, row);
}

void CParty::ClearAllMemberBuffs()
{
    for (const SPartyInfo& member : m_members)
        ClearMemberBuffs(member.memberId);
}

size_t CParty::GetMemberBuffCount(uint32_t memberId) const
{
    const auto list = m_buffLists.find(memberId);
    // A member without a list and one with an empty list both give 0.
    return list == m_buffLists.end() ? 0 : list->second.size();
}
