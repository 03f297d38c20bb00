// The skill navigation of a quick-slot row: after a skill of the row is used, the row's following skills are
// offered one after another, on the navigation widget and as the highlight of the row's key.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Action/SkillTexts.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/SkillNaviUI_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// Highest step that may be read from m_aNaviSkill. A step of -1 means the navigation has started
// but not advanced yet.
constexpr int32_t kLastNaviStep = 3;

// An id of 0 or less stands for an empty place. It is rejected before the cast, because a negative
// id would turn into a huge unsigned one.
const tb_Skill* FindNaviSkill(int32_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return skillId > 0 && tables ? tables->FindSkill(static_cast<uint32_t>(skillId)) : nullptr;
}

} // namespace

SkillNaviUI_cl* CMySkillList::GetSkillNaviUI() const
{
    return m_pInGamePanel ? m_pInGamePanel->Find<SkillNaviUI_cl>() : nullptr;
}

bool CMySkillList::IsNaviOffered(CPlayer& player, const tb_Skill& skill)
{
    const int32_t check = CheckUseSkill(player, skill, true, false);
    if (check == eUSE_OK) return true;
    // Waiting only for the shared cool-time still counts: the skill's own one is over.
    const auto key = static_cast<int32_t>(skill.cooldownId);
    return check == eUSE_COOLING_DOWN &&
           GetRemainCoolTime(CoolTimeEntry::eKIND_SKILL, key, skill.globalCoolTimeMs) != 0.0f &&
           GetRemainSkillCoolTime(key) == 0.0f;
}

// Packs the usable skills of columns 1 to 3 to the front of m_aNaviSkill: a row {A, B, C, D} whose
// C is not offered gives {B, D, 0, 0}. The step stays at -1, so the first NextNaviStep lands on
// index 0. A missing widget, bar or player and a wrong row return before a running navigation is
// touched; the later returns have already dropped it.
bool CMySkillList::StartSkillNavi(int32_t row, int32_t usedSkillId)
{
    SkillNaviUI_cl* navi = GetSkillNaviUI();
    QuickSlotDialog_cl* bar = GetQuickSlotDialog();
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!navi || !bar || !player) return false;
    if (row < 0 || row >= kSkillSlotCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMySkillList::StartSkillNavi>> Wrong row.(%d)", row);
        return false;
    }
    // Needs the old row number, so it has to run before the reset below.
    if (m_nNaviRow >= 0 && FindNaviSkill(QuickRow(m_nNaviRow)[0])) bar->ShowKeySkill(m_nNaviRow, 0);
    m_aNaviSkill.fill(0);
    m_nNaviRow = -1;
    m_nNaviStep = -1;
    const std::array<int32_t, 4>& skills = QuickRow(row);
    if (!FindNaviSkill(skills[0])) return false;
    navi->AllClearSkillNavi();
    size_t offered = 0;
    for (size_t column = 1; column < skills.size(); ++column)
    {
        const int32_t id = skills[column];
        const tb_Skill* skill = id != usedSkillId ? FindNaviSkill(id) : nullptr;
        if (!skill || !IsNaviOffered(*player, *skill)) continue;
        m_aNaviSkill[offered++] = id;
        // The player may keep the navigation off the display; it still runs on the keys.
        if (COptionManager::GetInstance().GetSkillNavigation() != 0) continue;
        // Seconds to whole milliseconds: an animation of 1.5 s is shown for 1500 ms plus the grace
        // time.
        const auto shownMs = static_cast<int32_t>((player->GetSkillAnimLength(id) + kNaviGraceSeconds) * 1000.0f);
        navi->AddSkillNavi(GetSkillNameText(static_cast<uint32_t>(id)).c_str(),
                           GetSkillIconFile(static_cast<uint32_t>(id)).c_str(), shownMs, id);
    }
    if (offered == 0) return false;
    m_nNaviRow = row;
    bar->ShowKeySkill(row, m_aNaviSkill[0]);
    return true;
}

// Moves to the next step and puts the skill after it on the key. With {B, D, 0, 0} the first call
// shows D, the second leaves the key alone, and the third finds 0 and cancels.
bool CMySkillList::NextNaviStep()
{
    SkillNaviUI_cl* navi = GetSkillNaviUI();
    QuickSlotDialog_cl* bar = GetQuickSlotDialog();
    if (!navi || !bar) return false;
    ++m_nNaviStep;
    // The bound is tested first, as it guards the array read behind it.
    if (m_nNaviStep > kLastNaviStep || m_aNaviSkill[static_cast<size_t>(m_nNaviStep)] <= 0)
    {
        CancelSkillNavi();
        return false;
    }
    if (m_nNaviStep < kLastNaviStep && m_aNaviSkill[static_cast<size_t>(m_nNaviStep + 1)] > 0)
        bar->ShowKeySkill(m_nNaviRow, m_aNaviSkill[static_cast<size_t>(m_nNaviStep + 1)]);
    navi->NaxtSkillNavi();
    return true;
}

void CMySkillList::CancelSkillNavi()
{
    SkillNaviUI_cl* navi = GetSkillNaviUI();
    QuickSlotDialog_cl* bar = GetQuickSlotDialog();
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!navi || !bar || !player) return;
    navi->AllClearSkillNavi();
    player->ClearNaviSkill();
    // The key is released while the row number is still known; the reset follows.
    if (m_nNaviRow >= 0) bar->ShowKeySkill(m_nNaviRow, 0);
    m_nNaviStep = -1;
    m_nNaviRow = -1;
    m_aNaviSkill.fill(0);
}

void CMySkillList::EndNaviIfDone()
{
    // Step 2 gives 3 and goes on; step 3 gives 4, past the last step, and ends the navigation.
    if (m_nNaviRow >= 0 && m_nNaviStep + 1 > kLastNaviStep) CancelSkillNavi();
}
