// The skill alarms: the learnability of the 40 skill-tree entries and of their two branches, as the skill window
// shows it, kept from the last whole skill list and compared with what new skill points give.
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

#include <string>

namespace
{
// Both codes serve entries and branches alike. An alarm needs a step from 1 to 0, so a state of 2
// on either side of the comparison never queues one.
constexpr uint8_t kEntryLearnable = 0;
constexpr uint8_t kEntryNotYet = 1;
constexpr const char* kAlarmBranchLoopLog = "CGeneralMessageAlarmManager: the skill levels from (%d) link in a circle";

// Gives null for 0, negative and too large ids before the cast can wrap them: -1 would otherwise
// be looked up as 4294967295.
const tb_Divergence* DivergenceRow(int64_t id)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables && id > 0 && id <= UINT32_MAX ? tables->FindDivergence(static_cast<uint32_t>(id)) : nullptr;
}

std::u16string ScriptText(uint16_t scriptId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill_Script* script = tables ? tables->FindSkillScript(scriptId) : nullptr;
    return script ? std::u16string(script->name) : std::u16string();
}
} // namespace

// Asks the skill window for each entry's lock state and, where a skill is in the slot, for that of
// its two branches, so the alarms agree with what the window shows. The result depends on the
// skill points held in CMySkillList at the time of the call, which CheckSkillAlarms relies on.
void CGeneralMessageAlarmManager::ComputeSkillStates(SkillStates& states, BranchStates& branches)
{
    const SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    const CMySkillList& skills = CMySkillList::GetInstance();
    branches = {};
    for (size_t entry = 0; entry < states.size(); ++entry)
    {
        // Without a window the entry stays at "not yet", which can never look like a newly
        // learnable skill.
        int32_t state = kEntryNotYet;
        std::u16string text;
        if (window) window->GetSkillLockText(static_cast<int32_t>(entry), state, text);
        states[entry] = static_cast<uint8_t>(state);
        const auto& slot = skills.m_aSkillTreeSlot[entry];
        const tb_Skill* row = slot.m_nSkillId != 0 ? CMySkillList::FindSkillRow(slot.m_nSkillId) : nullptr;
        // The branches of an empty slot stay 0, so a snapshot taken now gives them no alarm later:
        // that needs a stored 1.
        if (!row || !window) continue;
        for (size_t branch = 0; branch < kBranchCount; ++branch)
        {
            // The walk along the levels stops after a bounded number of steps and at a circle of the tables.
            const tb_Divergence* option =
                SkillDialog_cl::FindBranchOption(*row, static_cast<int32_t>(branch), kAlarmBranchLoopLog);
            if (!option) continue;
            int32_t branchState = 0;
            bool selectable = false;
            window->GetSubSkillLockText(*row, *option, DivergenceRow(slot.m_nDivergenceId), branchState, text,
                                        selectable);
            branches[entry][branch] = static_cast<uint8_t>(branchState);
        }
    }
}

void CGeneralMessageAlarmManager::TakeSkillSnapshot()
{
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    if (!window) return;
    window->TakePlayerSkillPoints();
    ComputeSkillStates(m_skillStates, m_branchStates);
    const CMySkillList& skills = CMySkillList::GetInstance();
    // This count for the quick menu comes from CheckLearnSkill and not from the states just
    // computed.
    int32_t learnable = 0;
    for (size_t entry = 0; entry < kSkillEntryCount; ++entry)
        if (skills.CheckLearnSkill(static_cast<int32_t>(entry)) == CMySkillList::eLEARN_LEARNABLE) ++learnable;
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>())
        menu->SetNotifyCount(SkillDialog_cl::kDialogType, learnable);
    m_skillSnapshotValid = true;
}

// Computes the states as they would be with newPoints and compares them with the snapshot. Each
// alarm queued also updates the stored state, so a second call with the same points queues nothing
// again: a stored 1 and a new 0 give an alarm, then 0 is stored and the test fails.
void CGeneralMessageAlarmManager::CheckSkillAlarms(uint16_t newPoints)
{
    // The baseline has to exist before newPoints is swapped in, or both sides would be computed
    // from the same points and show no difference.
    if (!m_skillSnapshotValid) TakeSkillSnapshot();
    if (!FindDialog<SkillDialog_cl>()) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    // The new points are lent to the skill list just for the computation. Nothing may return
    // between the swap and the restore, or the list would keep them.
    const uint16_t kept = skills.m_nUsedSkillPoint;
    skills.m_nUsedSkillPoint = newPoints;
    SkillStates states{};
    BranchStates branches{};
    ComputeSkillStates(states, branches);
    skills.m_nUsedSkillPoint = kept;
    for (size_t entry = 0; entry < kSkillEntryCount; ++entry)
    {
        const auto& slot = skills.m_aSkillTreeSlot[entry];
        const tb_Skill* row = slot.m_nSkillId != 0 ? CMySkillList::FindSkillRow(slot.m_nSkillId) : nullptr;
        if (m_skillStates[entry] == kEntryNotYet && states[entry] == kEntryLearnable)
        {
            // The alarm names the next rank, the one to be learned, so an entry with an empty slot
            // or no next rank queues nothing and its stored state stays 1.
            const tb_Skill* next = row ? CMySkillList::FindSkillRow(row->nextRankSkillId) : nullptr;
            if (next)
            {
                AddSkillAlarm(kSkillLearnableAlarm, GetSkillNameText(next->id), next->rank, false);
                m_skillStates[entry] = kEntryLearnable;
            }
        }
        if (!row) continue;
        for (size_t branch = 0; branch < kBranchCount; ++branch)
        {
            if (m_branchStates[entry][branch] != kEntryNotYet || branches[entry][branch] != kEntryLearnable) continue;
            const tb_Divergence* option =
                SkillDialog_cl::FindBranchOption(*row, static_cast<int32_t>(branch), kAlarmBranchLoopLog);
            const std::u16string text = option ? ScriptText(option->scriptId) : std::u16string();
            // A branch without an option or a name is passed over with its stored state unchanged,
            // so a later check tries it again.
            if (text.empty()) continue;
            AddSkillAlarm(kBranchLearnableAlarm, text, option->variantNumber, false);
            m_branchStates[entry][branch] = kEntryLearnable;
        }
    }
}

void CGeneralMessageAlarmManager::CheckLearnedSkillAlarm(int32_t skillId)
{
    const tb_Skill* row = CMySkillList::FindSkillRow(skillId);
    if (!row) return;
    // Skills of any other slot kind are learned without an alarm.
    if (row->slotKind != CMySkillList::kSlotKindSpecialA && row->slotKind != CMySkillList::kSlotKindSpecialB) return;
    AddSkillAlarm(kBreakSkillLearnedAlarm, GetSkillNameText(static_cast<uint32_t>(skillId)), row->rank, false);
}
