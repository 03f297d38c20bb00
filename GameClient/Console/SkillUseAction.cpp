/*
 * Carries one skill use of the local player's character through from the table row to the hits.
 * The skill list checks the use, starts the cool-time and judges the targets; the judging leaves
 * target ids in global arrays and a count in hitCount, which ApplyHits then walks. The order
 * matters: the check comes before the cool-time, the turn towards a monster before the judging,
 * and the clearing of the arrays just ahead of it.
 */
#include "GameClient/Console/SkillUseAction.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/AttackRecord.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/PlayerActionData.h"
#include "GameClient/Action/VActionResourceLump.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
// The flat power of a console skill use, as the console strike's.
constexpr float kConsolePower = 60.0f;

// Searches the maze, district and lobby data in that order and returns the first match, so a
// number found in both maze and lobby resolves to the maze's judgment. Modes without a lump are
// skipped, and null means that no mode has the number.
const AttackJudgmentTrigger* FindJudgment(int32_t number)
{
    PlayerActionData& data = PlayerActionData::GetInstance();
    for (const int32_t mode :
         {PlayerActionData::eMODE_MAZE, PlayerActionData::eMODE_DISTRICT, PlayerActionData::eMODE_LOBBY})
    {
        const VActionResourceLump* lump = data.GetLump(mode);
        if (const AttackJudgmentTrigger* found =
                lump ? lump->FindAttackJudgment(static_cast<int16_t>(number)) : nullptr)
            return found;
    }
    return nullptr;
}

// With no mouse aim on the console, the character first faces the nearest live monster (facing (0, -1, 0)
// turned by the yaw).
void FaceNearestMonster(CPlayer& character, const CObjectMng& objects)
{
    const CMonster* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& [id, monster] : objects.GetMonsters())
    {
        if (!monster || monster->IsStatus(OBJ_STATUS_DIE)) continue;
        // Squared lengths sort the same way as lengths, so no square root is needed to find the
        // nearest.
        const float distance = (monster->GetPosition() - character.GetPosition()).getLengthSquared();
        if (distance < best) best = distance, nearest = monster.GetPtr();
    }
    // With no live monster about, the character keeps its present yaw.
    if (!nearest) return;
    const hkvVec3 towards = nearest->GetPosition() - character.GetPosition();
    // Yaw 0 faces (0, -1, 0), hence atan2(x, -y); the factor turns radians into degrees. A monster
    // at offset (0, -5) gives 0 and one at (5, 0) gives 90.
    const float yaw = std::atan2(towards.x, -towards.y) * 57.295776f;
    // At once: a missile leaves along the character's own yaw.
    character.SetOrientationYaw(yaw);
    // The destination yaw gets the same value, so it agrees with the yaw just set.
    character.SetDestYawMode(yaw, 1);
}

// The damage of each target the judgment put into the arrays, and the hit shown on it.
void ApplyHits(CPlayer& attacker, const AttackJudgmentTrigger& trigger, uint8_t hitCount, int32_t skillId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CMySkillList& skills = CMySkillList::GetInstance();
    AttackRecord attack;
    attack.flatPower1 = kConsolePower;
    for (uint8_t i = 0; i < hitCount; ++i)
    {
        // An id that finds no object, or one that is not a CMoverEx, is skipped. The index i still
        // advances, which keeps each target paired with its own entry in g_nAttackTargetDamage.
        auto* target = dynamic_cast<CMoverEx*>(objects->GetMoverObject(g_dwAttackTarget[i]));
        if (!target) continue;
        // A damage rate of zero or less counts as 1: a rate of 1.5 stays 1.5, while 0 becomes 1.
        attacker.CalcTargetDamage(*target, i, attack, trigger.m_fDamageRate > 0.0f ? trigger.m_fDamageRate : 1.0f,
                                  1.0f);
        // The vector points from the target to the attacker, so 180 degrees are added to get the
        // direction of the blow.
        const float yaw = CMover::GetYawFromVector(attacker.GetPosition() - target->GetPosition()) + 180.0f;
        skills.ApplyHitResult(attacker, *target, trigger, attacker.GetPosition(), yaw, i, true);
        // As a scope report of the hit does: the judgment's follow-up traps run from the skill list's update.
        skills.QueueTrapHit(attacker, target->GetPosition(), skillId, trigger, target);
        CDebugLog::GetInstance()->ShowLog(0, "SkillUse>> hit target(%u) damage(%d) hp(%d/%d)", target->GetID(),
                                          g_nAttackTargetDamage[i], target->Stats().GetHPValue(),
                                          static_cast<int32_t>(target->GetMaxHP()));
    }
}
} // namespace

bool SkillUseAction::Do(const VArgList& args)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* character = LocalPlayerView::Player();
    // Missing arguments read as 0. Skill 0 is not looked up and ends as "no skill", while judgment
    // 0 is searched for like any other number.
    const int32_t skillId = args.GetCount() > 0 ? std::atoi(args.GetText(0).c_str()) : 0;
    const int32_t number = args.GetCount() > 1 ? std::atoi(args.GetText(1).c_str()) : 0;
    const tb_Skill* row =
        skillId > 0 ? GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId)) : nullptr;
    if (!character || !row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillUse>> no skill(%d)", skillId);
        return true;
    }
    CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t refusal = skills.CheckUseSkill(*character, *row, true, true);
    // A refused use leaves before the cool-time starts and before the character turns. It still
    // returns true, as the refusal is the answer the command was asked for.
    if (refusal != CMySkillList::eUSE_OK)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillUse>> skill(%d) refused(%d)", skillId, refusal);
        return true;
    }
    // Started ahead of the judging, so the cool-time runs even when nothing is hit.
    skills.StartSkillCoolTime(row, 0);
    CDebugLog::GetInstance()->ShowLog(
        0, "SkillUse>> skill(%d) cooltime(%.1f)", skillId,
        skills.GetRemainCoolTime(0, static_cast<int32_t>(row->cooldownId), row->globalCoolTimeMs));
    FaceNearestMonster(*character, *objects);
    character->SetCurSkillTableIdx(static_cast<uint32_t>(skillId));
    // Null for an unknown number. ProcessSkillTargets is still called with it, but ApplyHits needs
    // a judgment and is then left out.
    const AttackJudgmentTrigger* trigger = FindJudgment(number);
    // The arrays are global and outlive a single use, so targets of an earlier one must be cleared
    // before the judging fills them.
    CMySkillList::ClearAttackTargetArrays();
    uint8_t hitCount = 0;
    const int32_t result = skills.ProcessSkillTargets(*character, trigger, row, hitCount);
    // Outside the local simulation this command applies no damage itself, and only the result line
    // below reports the hits.
    if (trigger && IsLocalSimulation()) ApplyHits(*character, *trigger, hitCount, skillId);
    CDebugLog::GetInstance()->ShowLog(0, "SkillUse>> skill(%d) judgment(%d) result(%d) hits(%d)", skillId, number,
                                      result, static_cast<int32_t>(hitCount));
    return true;
}
