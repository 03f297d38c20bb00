#include "GameClient/UI/Character/QuickSlotDialog_cl.h"

#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"

namespace
{
bool IsSkillKey(int32_t key)
{
    return key >= 0 && key < QuickSlotDialog_cl::kSkillKeyCount;
}
} // namespace

void QuickSlotDialog_cl::ShowKeySkill(int32_t key, int32_t skillId)
{
    if (!IsSkillKey(key)) return;
    m_aKeySkill[static_cast<size_t>(key)] = skillId;
    InvokeRoot("ShowKeySkill", VScaleformValueArg{key, skillId});
}

int32_t QuickSlotDialog_cl::GetShownKeySkill(int32_t key) const
{
    return IsSkillKey(key) ? m_aKeySkill[static_cast<size_t>(key)] : 0;
}

void QuickSlotDialog_cl::RefreshSkillKey(int32_t key)
{
    if (!IsSkillKey(key)) return;
    ++m_aRefreshCount[static_cast<size_t>(key)];
    InvokeRoot("RefreshSkillKey", VScaleformValueArg{key});
}

int32_t QuickSlotDialog_cl::GetRefreshCount(int32_t key) const
{
    return IsSkillKey(key) ? m_aRefreshCount[static_cast<size_t>(key)] : 0;
}

void QuickSlotDialog_cl::SetCoolTime(int32_t coolKey, int32_t totalMs, int32_t elapsedMs)
{
    m_mapCoolTime[coolKey] = {totalMs, elapsedMs};
    InvokeRoot("SetCoolTime", VScaleformValueArg{coolKey, totalMs, elapsedMs});
}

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

void QuickSlotDialog_cl::ShowSkillCoolTime(const tb_Skill& row, float ms)
{
    InvokeRoot("ShowSkillCoolTime", VScaleformValueArg{static_cast<int32_t>(row.id), ms});
}
