// The action's row, stages, end time and counters change as the character starts, plays and ends its actions.
#include "GameClient/GameObject/Character/CharacterAction.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
constexpr uint8_t kJudgmentPickedOnly = 2;
} // namespace

void CharacterAction::Start(const tb_Skill& row)
{
    m_damageSum = 0;
    StartLayered(row);
}

void CharacterAction::StartLayered(const tb_Skill& row)
{
    m_row = &row;
    m_upperBodyActions = 0;
}

void CharacterAction::BeginStages(uint8_t layout, uint8_t firstStage)
{
    m_stageLayout = layout;
    m_stage = firstStage;
}

void CharacterAction::BeginStages(const tb_Skill& row)
{
    uint8_t layout = 0;
    uint8_t firstStage = 0;
    InitChargeStage(row, layout, firstStage);
    BeginStages(layout, firstStage);
}

void CharacterAction::InitChargeStage(const tb_Skill& row, uint8_t& layout, uint8_t& firstStage)
{
    const auto absent = [&](uint8_t stage) { return StageName(row, stage) == "0"; };
    if (!absent(kStageRelease))
        layout = 4, firstStage = kStageStart;
    else if (absent(kStageStart))
        layout = 1, firstStage = kStageEnd;
    else if (absent(kStageHold))
        layout = 2, firstStage = kStageStart;
    else
        layout = 3, firstStage = kStageStart;
}

std::string CharacterAction::StageName(const tb_Skill& row, uint8_t stage)
{
    return OS::Utf16ToUtf8(std::u16string(row.animationNames[std::min<size_t>(stage, kStageEnd)]));
}

int32_t CharacterAction::AddDamage(int32_t damage)
{
    m_damageSum += damage;
    return m_damageSum;
}

bool CharacterAction::LayUpperBodyAction()
{
    if (m_upperBodyActions >= kUpperBodyActionsPerSkill) return false;
    ++m_upperBodyActions;
    return true;
}

// Blends an upper-body animation in over the running skill while the skill takes another one; -1 does nothing.
void CharacterAction::PlayUpperBodyMotion(CMoverEx& mover, int32_t key)
{
    if (key == CMoverEx::kNoAnimation || !mover.CurrentAction().GetCurAction() || !LayUpperBodyAction()) return;
    mover.BlendInUpperBodyAnimation(mover.GetAnimLength(key), key, 0, mover.Stats().GetAttackSpeedRate(), 0.0f);
}

void CharacterAction::RunTriggerPlayLock(float dt)
{
    if (m_triggerPlayLock <= 0.0f) return;
    m_triggerPlayLock -= dt;
    if (m_triggerPlayLock <= 0.0f) m_triggerPlayLock = 0.0f;
}

void CharacterAction::NoteSkillUse(uint8_t action, float time)
{
    m_skillUseAction = action;
    m_lastSkillTime = time;
}

// A player's attack judgment is off while its action judges only the targets it picked; another character's
// follows the trigger's own switch.
bool CharacterAction::IsAttackJudgmentEnabled(const CMoverEx& mover, const AttackJudgmentTrigger& trigger) const
{
    if (mover.GetType() == TYPE_OBJ_PLAYER)
        return !(GetCurAction() && GetCurAction()->judgmentTargetMode == kJudgmentPickedOnly);
    return trigger.m_aByte[3] != 0;
}
