// How the AI fights: cool-downs, the order of the skill groups, the choice and use of a skill, the fuzzy
// choice of the next battle action, the reactions to damage and the controller's debug text.
#include "GameClient/GameObject/Monster/CAi.h"

#include "GameClient/GameObject/Monster/CAiFsm.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/RandomRange.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Physics/vHavokAiModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kSkillTimeLimit = 10.0f;
constexpr float kApproachInterval = 0.1f;
// Widens the lower end of a skill's range, and is added to the minimum range when the monster
// stands too close.
constexpr float kRangeMargin = 30.0f;
constexpr float kHeightLimit = 200.0f;
constexpr float kNearRange = 100.0f;
constexpr float kAimMargin = 10.0f;
constexpr float kDefaultTolerance = 10.0f;
constexpr float kApproachKeep = 30.0f;
// Skill group 0 belongs to this state and each further group to the next number, so these states
// must stay consecutive.
constexpr int32_t kGroupFirstState = FSMSTATES_ATTACK_SKILL1;
// The fuzzy kind of each battle action kind; the wait has none.
constexpr int32_t kFuzzyOfKind[CAi::kActionKindCount] = {eFUZZY_ATTACK,     eFUZZY_MOVE, eFUZZY_RUNAWAY,
                                                         eFUZZY_PROTECTION, eFUZZY_MOVE, -1};
// Indexed by action kind, like the fuzzy table above, the weights and the scores. All must keep
// the same order, and so must the runaway index below.
constexpr int32_t kKindStates[CAi::kActionKindCount] = {FSMSTATES_ATTACK,      FSMSTATES_BATTLE_MOVE,
                                                        FSMSTATES_RUNAWAY,     FSMSTATES_REQUESTHELP,
                                                        FSMSTATES_GAZE,        FSMSTATES_BATTLE_WAIT};
constexpr int32_t kKindRunaway = 2;
constexpr uint8_t kStanceNoTurn = 2;
constexpr uint8_t kStanceNoApproach = 3;
constexpr float kMillisecond = 0.001f;
constexpr float kEscapeSkillArmourSeconds = 0.5f;
constexpr float kEscapeDamageSeconds = 0.5f;

// A ramp from 0 at the low bound to 1 at the high one; swapped bounds make it fall. For 20 and 80
// a value of 50 gives 0.5; for 80 and 20 a value of 35 gives 0.75. Equal bounds give 0, which also
// avoids dividing by zero.
float Membership(float low, float high, float x)
{
    if (low == high) return 0.0f;
    if (low < high)
    {
        if (x <= low) return 0.0f;
        if (x >= high) return 1.0f;
        return (x - low) / (high - low);
    }
    if (x >= low) return 0.0f;
    if (x <= high) return 1.0f;
    return (low - x) / (low - high);
}
} // namespace

// The index counts from 0, while the script's skill numbers count from 1. Null covers a bad index,
// an empty place and an id the table lacks, so callers must test the result.
const tb_Skill* CAi::MonsterSkill(int32_t index) const
{
    if (!m_pOwner || index < 0 || index >= AiLimits::kSkillCount) return nullptr;
    const uint32_t id = m_pOwner->GetSkillId(index);
    return id ? GameTableManager::GetInstance()->FindSkill(id) : nullptr;
}

// ---- cool-downs ----

float CAi::GetCoolTime(uint32_t group) const
{
    // A running cool-down of the group itself gives the answer; without one, the global cool-down
    // still holds the skill back.
    const float now = FrameClock::GameTime();
    const float global = m_fGlobalCoolEnd > now ? m_fGlobalCoolEnd - now : 0.0f;
    const auto found = m_mapCoolTime.find(group);
    if (found == m_mapCoolTime.end()) return global;
    if (found->second.end > now) return found->second.end - now;
    return global;
}

void CAi::StartCoolTime(const tb_Skill* skill)
{
    if (!skill) return;
    const uint32_t ms = skill->coolTimeMs;
    const uint16_t globalMs = skill->globalCoolTimeMs;
    if (ms == 0 && globalMs == 0) return;
    const float now = FrameClock::GameTime();
    const float end = static_cast<float>(ms) * 0.001f + now;
    // Adds the entry only if the group has none; an existing one is replaced only by a later end,
    // so a short cool-down never cuts a longer one. 1500 ms started at 10.0 ends at 11.5. The
    // global end follows the same rule.
    const auto [entry, added] = m_mapCoolTime.try_emplace(skill->cooldownId, CoolTime{ms, now, end});
    if (!added && end > entry->second.end) entry->second = CoolTime{ms, now, end};
    m_fGlobalCoolEnd = std::max(m_fGlobalCoolEnd, static_cast<float>(globalMs) * 0.001f + now);
}

// ---- skill groups ----

void CAi::OrderSkillGroups()
{
    // Draws the groups one after another, weighted by their rates and without putting any back,
    // then moves their transitions to the front so that the state machine tests them in that
    // order.
    if (!m_bSkillGroupsConfigured || !m_pFsm) return;
    std::array<bool, AiLimits::kSkillGroupCount> chosen{};
    const auto remaining = [&]
    {
        int32_t total = 0;
        for (size_t g = 0; g < m_arrSkillGroups.size(); ++g)
            if (!chosen[g] && m_arrSkillGroups[g].rate > 0) total += m_arrSkillGroups[g].rate;
        return total;
    };
    std::vector<int32_t> order;
    // The total is taken again in each round because the chosen group drops out. The loop ends
    // when no group with a positive rate is left.
    for (int32_t total = remaining(); total >= 1; total = remaining())
    {
        int32_t r = OS::Rand() % total;
        for (size_t g = 0; g < m_arrSkillGroups.size(); ++g)
        {
            const int32_t rate = m_arrSkillGroups[g].rate;
            if (chosen[g] || rate <= 0) continue;
            // With rates 50, 30 and 20 and a draw of 60, the first group takes 50 off and leaves
            // 10, which falls within the second group's 30.
            if (rate > r)
            {
                chosen[g] = true;
                order.push_back(static_cast<int32_t>(g) + kGroupFirstState);
                break;
            }
            r -= rate;
        }
    }
    // Unused places stay 0, which PrioritiseTransitions passes over.
    int32_t first[5] = {};
    for (size_t i = 0; i < order.size() && i < 5; ++i) first[i] = order[i];
    m_pFsm->PrioritiseTransitions(first);
}

// Returns a skill index counted from 0. Without configured groups the group number is itself the
// index. If no skill of the group can be used, the answer is index 0, with neither cool-down nor
// conditions tested.
int32_t CAi::SelectSkillInGroup(int32_t group)
{
    if (!m_bSkillGroupsConfigured) return group;
    if (group < 0 || group >= AiLimits::kSkillGroupCount) return 0;
    SkillGroup& entry = m_arrSkillGroups[static_cast<size_t>(group)];
    std::array<int32_t, AiLimits::kSkillsPerGroup> places{0, 1, 2};
    if (entry.order == eSKILL_SORT_TYPE_RANDOM)
    {
        // The first place gets any of the three, then the other two are swapped half the time, so
        // all six orders are about equally likely.
        std::swap(places[0], places[static_cast<size_t>(OS::Rand() % 3)]);
        if (OS::Rand() % 2) std::swap(places[1], places[2]);
    }
    else if (entry.order == eSKILL_SORT_TYPE_ORDER)
        for (int32_t i = 0; i < AiLimits::kSkillsPerGroup; ++i) places[static_cast<size_t>(i)] = (entry.cursor + i) % 3;
    // In the ordered kind the places start at the cursor and wrap around: cursor 2 gives 2, 0, 1.
    for (int32_t place : places)
    {
        const int32_t number = entry.skills[static_cast<size_t>(place)];
        // Skill numbers count from 1, so 0 marks an empty place.
        if (number <= 0 || number > AiLimits::kSkillCount) continue;
        const tb_Skill* skill = MonsterSkill(number - 1);
        if (!skill || GetCoolTime(skill->cooldownId) > 0.0f || !CheckSkillUse(number - 1, group)) continue;
        // The next search starts behind the skill just chosen; after the last place it starts at 0
        // again.
        if (entry.order == eSKILL_SORT_TYPE_ORDER) entry.cursor = (place + 1) % 3;
        return number - 1;
    }
    if (entry.order == eSKILL_SORT_TYPE_ORDER) entry.cursor = 1;
    return 0;
}

// An empty list passes. Unlike in the state machine, every variable is asked from the controller
// here, including the clock variables.
bool CAi::TestConditions(const CAiTransition& list)
{
    for (const CAiCondition* condition : list.GetConditions())
    {
        const uint16_t variable = static_cast<uint16_t>(condition->m_iVariable);
        const bool integer = condition->m_iDataType == FSMDTYPE_INT || condition->m_iDataType == FSMDTYPE_RANDOMINT;
        const bool passed = integer ? condition->TestInt(GetConditionIntData(variable, condition->m_iValue2))
                                    : condition->TestFloat(GetConditionFloatData(
                                          variable, static_cast<int32_t>(condition->m_fValue2)));
        if (!passed) return false;
    }
    return true;
}

bool CAi::CheckSkillUse(int32_t index, int32_t group)
{
    // The lists are found by the script's number, hence the added 1. Both must exist and pass; a
    // missing one makes the skill unusable.
    const CAiTransition* inGroup = GetGroupSkillList(group, index + 1);
    const CAiTransition* own = GetSkillList(index + 1);
    return inGroup && own && TestConditions(*inGroup) && TestConditions(*own);
}

// The list's target state is the follow-up action. 0 means none, and the caller then selects an
// action as usual.
int32_t CAi::CheckActionAfterSkill(int32_t index, int32_t group)
{
    const CAiTransition* list = GetAfterSkillList(group, index + 1);
    return list && TestConditions(*list) ? list->m_iNextState : 0;
}

bool CAi::CheckCancelSkill()
{
    // The test for an empty list is needed because TestConditions passes one, which would cancel
    // every skill.
    return m_pLists && !GetCancelSkillList()->IsEmpty() && TestConditions(*GetCancelSkillList());
}

// ---- skill states ----

void CAi::UseSkillGroup(int32_t group)
{
    // Prepares a skill: chooses it, takes a place around the target and works out where to stand.
    // The approach and the attack itself are left to UpdateSkillAttack.
    if (m_bSkillGroupsConfigured && group >= AiLimits::kSkillGroupCount)
    {
        CDebugLog::GetInstance()->ShowLog(2, "해당 스킬 그룹은 존재하지 않습니다.");
        ChangeAiState(FSMSTATES_SELECT_ACTION);
        return;
    }
    const int32_t index = SelectSkillInGroup(group);
    if (!m_pOwner->GetRow()) return;
    m_pCurSkill = MonsterSkill(index);
    if (!m_pCurSkill)
    {
        CDebugLog::GetInstance()->ShowLog(2, "해당 스킬은 존재하지 않습니다.(%d)", index);
        ChangeAiState(FSMSTATES_SELECT_ACTION);
        return;
    }
    CMoverEx* target = GetTarget();
    if (!target)
    {
        ChangeAiState(FSMSTATES_WAIT);
        return;
    }
    // Gives up the old place first, so the monster's own flag does not count against it in the
    // search.
    ReleaseTargetSlot(target);
    const int32_t slot = target->FindTargetPos(*m_pOwner);
    m_pOwner->SetTargetDestPos(slot);
    // All places are taken, so no slot is kept and another action is chosen.
    if (slot == CMover::kNoTargetSlot)
    {
        CDebugLog::GetInstance()->ShowLog(2, "해당 타겟에게 스킬을 사용하는 유저가 너무 많다.(%d)",
                                          static_cast<int32_t>(m_pOwner->GetID()));
        m_pOwner->SetTargetDestPos(CMover::kNoHeldSlot);
        ChangeAiState(FSMSTATES_SELECT_ACTION);
        return;
    }
    target->SetTargetPosFlag(slot);
    const float d = DistanceTo(*target);
    const float r0 = m_pCurSkill->minRange;
    const float r1 = m_pCurSkill->maxRange;
    // Too close, the monster backs off to just beyond the minimum range. Otherwise it never plans
    // to stand farther off than now: with a range of 0 to 400, a distance of 250 draws from 100 to
    // 250, and one of 600 from 100 to 400.
    float approach = d < r0 ? r0 + kRangeMargin : RandomFloatRange(std::max(r0, kNearRange), d <= r1 ? d : r1);
    // Keeps the two capsules from overlapping.
    approach = std::max(approach, m_pOwner->GetHavokCapsuleRadius() + target->GetHavokCapsuleRadius());
    m_vApproachDest.setZero();
    // Kept relative to the target, so the place moves along when the target does.
    m_vReservedOffset = target->GetTargetPos(slot, approach);
    m_bSkillStarted = false;
    // Remembered because CheckActionAfterSkill needs both once the attack is over.
    m_iCurSkillGroup = group;
    m_iCurSkillIndex = index;
}

void CAi::UpdateSkillAttack(float seconds)
{
    CMoverEx* target = GetTarget();
    if (!target)
    {
        ChangeAiState(FSMSTATES_WAIT);
        return;
    }
    // After the start there is nothing to do but wait for the attack status to end. The follow-up
    // is read before the group and index are cleared.
    if (m_bSkillStarted)
    {
        if (m_pOwner->IsStatus(OBJ_STATUS_ATTACK)) return;
        const int32_t next = CheckActionAfterSkill(m_iCurSkillIndex, m_iCurSkillGroup);
        m_iCurSkillGroup = m_iCurSkillIndex = -1;
        ChangeAiState(next != 0 ? next : FSMSTATES_SELECT_ACTION);
        return;
    }
    // Ends an approach that drags on past ten seconds.
    if (!m_pCurSkill || CheckCancelSkill() || m_fStateClock > kSkillTimeLimit)
    {
        ChangeAiState(FSMSTATES_SELECT_ACTION);
        return;
    }
    if (CheckReturnDistance()) return;
    // Time spent knocked down does not count toward the limit.
    if (m_pOwner->IsHitDown()) m_fStateClock = 0.0f;
    float e = DistanceTo(*target);
    const float height = std::fabs(target->GetPosition().z - m_pOwner->GetPosition().z);
    // A moderate height difference is taken off the distance: 350 with a height of 50 counts as
    // 300.
    if (height < kHeightLimit) e -= height;
    const float r0 = m_pCurSkill->minRange;
    const float r1 = m_pCurSkill->maxRange;
    if (m_pOwner->IsCanAttack() && r0 - kRangeMargin <= e && e <= r1)
    {
        if (TryStartSkill())
        {
            StartCoolTime(m_pCurSkill);
            m_bSkillStarted = true;
        }
        // Within range the monster does not move any further; a skill that could not start is
        // tried again on the next update.
        return;
    }
    const uint8_t stance = m_pOwner->GetMovementType();
    if (stance == kStanceNoTurn || stance == kStanceNoApproach) return;
    m_fApproachClock += seconds;
    // Plans anew when the last move has ended or is older than a tenth of a second, so the path
    // follows a moving target without being requested in every update.
    if (!((!m_pOwner->CheckMoveTick(0) || m_fApproachClock > kApproachInterval) && m_pOwner->IsCanMove())) return;
    m_fApproachClock = 0.0f;
    if (m_pOwner->CheckMoveTick(0))
    {
        const float moved = UpdateMovedDistance();
        // Still moving but less than 1 further than at the last check means the monster is stuck,
        // so it gives up this skill.
        if (moved < m_fBestDistance + 1.0f)
        {
            m_fBestDistance = moved;
            ChangeAiState(FSMSTATES_SELECT_ACTION);
            return;
        }
        m_fBestDistance = moved;
    }
    // Without a place of its own it looks for a free side anywhere around the target.
    if (m_pOwner->GetTargetDestPos() == CMover::kNoHeldSlot)
    {
        ApproachTargetSide(*target, r0, r1, 0.0f, 180.0f);
        return;
    }
    hkvVec3 place = target->GetPosition() + m_vReservedOffset;
    vHavokAiModule::GetInstance().GetHeight(place, kHeightLimit);
    // Close enough to the place, so no tiny move is started.
    if ((place - m_pOwner->GetPosition()).getLength() < kApproachKeep) return;
    // After a new move the old aim point no longer fits; zero makes TryStartSkill aim at the
    // target's present position.
    m_vAimPoint.setZero();
    m_vApproachDest = place;
    if (MoveToPosition(m_pOwner->GetPosition(), place, true) != 2) ChangeAiState(FSMSTATES_SELECT_ACTION);
}

// True ends the caller's attempts. That is also the answer for a dead target, which is dropped
// without an attack. False means try again, possibly with an aim point remembered for the next
// call.
bool CAi::TryStartSkill()
{
    CMoverEx* target = GetTarget();
    if (!target || !m_pCurSkill || !m_pOwner->IsCanAttack()) return false;
    if (target->IsStatus(OBJ_STATUS_DEATH))
    {
        ClearTarget();
        return true;
    }
    const hkvVec3 aim = m_vAimPoint.isZero(0.00001f) ? target->GetPosition() : m_vAimPoint;
    if (m_pOwner->GetMovementType() != kStanceNoTurn)
    {
        const hkvVec3 toAim(aim.x - m_pOwner->GetPosition().x, aim.y - m_pOwner->GetPosition().y, 0.0f);
        // Standing exactly on the aim point gives no direction, so the present yaw is used.
        const float bearing = toAim.isZero() ? m_pOwner->GetYaw() : CMover::GetYawFromVector(toAim);
        // Wrapping keeps the difference small across the half turn: yaw 170 and bearing -170
        // differ by 340, which becomes -20.
        const float delta = WrapAngle180(m_pOwner->GetYaw() - bearing);
        const uint8_t given = m_pCurSkill->actionAngle;
        const float tolerance = given == 0 ? kDefaultTolerance : static_cast<float>(given);
        if (std::fabs(delta) > tolerance)
        {
            // Fixes the aim point at the first miss, so the following attempts aim at one place
            // even if the target moves.
            if (m_vAimPoint.isZero(0.00001f)) m_vAimPoint = aim;
            // Next to the aim point the angle no longer prevents the attack.
            if ((aim - m_pOwner->GetPosition()).getLength() > m_pOwner->GetHavokCapsuleRadius() + kAimMargin)
                return false;
        }
        // Turn kind 1 faces the target fully. A skill without an angle of its own also turns, in
        // another mode; any other keeps its yaw.
        if (m_pCurSkill->turnKind == 1)
            m_pOwner->SetDirection(bearing, 2);
        else if (given == 0)
            m_pOwner->SetDirection(bearing, 3);
    }
    const int32_t reach = m_pCurSkill->attackKind == 1 ? 2 : 1;
    // The hit check value of a monster's skill is its no-landing byte.
    if (!target->IsCanHit(reach, m_pCurSkill->noLanding))
    {
        // Takes the target's present position as the aim of the next attempt.
        m_vAimPoint = target->GetPosition();
        return false;
    }
    StopMovingIfMoving();
    // Must come before ActionAttack, which is not told the skill.
    m_pOwner->SetCurSkillTableIdx(m_pCurSkill->id);
    m_pOwner->ActionAttack();
    // Damage count and skill clock start again here, so both count from the latest skill.
    m_iPreSkillDamageCount = 0;
    m_fLastSkillClock = 0.0f;
    return true;
}

void CAi::EndSkillAttack()
{
    CMoverEx* target = GetTarget();
    if (target && m_pOwner->GetTargetDestPos() != CMover::kNoHeldSlot)
    {
        // The destination survives only in a crowd of two or more attackers, half the time, and
        // only if it is still at least 30 away. The slot is freed in either case.
        const bool keep = target->GetAttackerCount() >= 2 && OS::Rand() % 100 < 50 &&
                          (m_vApproachDest - m_pOwner->GetPosition()).getLength() >= kApproachKeep;
        if (!keep) m_vApproachDest.setZero();
        target->ClearTargetPosFlag(m_pOwner->GetTargetDestPos());
    }
    // Clears what belongs to this skill, so the next one does not take over its slot, start flag
    // or aim point.
    m_pOwner->SetTargetDestPos(CMover::kNoHeldSlot);
    m_bSkillStarted = false;
    m_pCurSkill = nullptr;
    m_vAimPoint.setZero();
}

// ---- the fuzzy choice ----

float CAi::GetFuzzyScore(int32_t kind)
{
    if (kind < 0 || kind >= eFUZZY_MAX) return 0.0f;
    FuzzyKind& fuzzy = m_arrFuzzy[static_cast<size_t>(kind)];
    if (fuzzy.conditions.empty()) return 0.0f;
    // Between two intervals the last score is returned, which spares reading the variables again.
    if (m_fFuzzyClock < m_fFuzzyInterval) return fuzzy.score;
    float sum = 0.0f;
    for (const CAiFuzzyCondition& condition : fuzzy.conditions)
    {
        if (condition.variable < 0 || condition.variable >= FSMVAR_MAX) continue;
        const auto variable = static_cast<uint16_t>(condition.variable);
        // -1 stands for no value, so a variable that really reads -1 adds nothing either.
        float x = -1.0f;
        if (HasIntVariable(condition.variable))
            x = static_cast<float>(GetConditionIntData(variable, condition.param));
        else if (HasFloatVariable(condition.variable))
            x = GetConditionFloatData(variable, condition.param);
        if (x != -1.0f) sum += Membership(condition.low, condition.high, x) * condition.weight;
    }
    fuzzy.score = sum;
    return sum;
}

void CAi::SelectAction()
{
    // With a single action kind there is nothing to weigh: the script's next state is taken, or
    // the previous state if none is set.
    if (m_iActionKindCount == 1)
    {
        const CAiStateVars* vars = FindStateVars(FSMSTATES_SELECT_ACTION);
        ChangeAiState(vars ? vars->Get(STATEVAR_NEXT_STATE).first : FSMSTATES_BEFORESTATE);
        return;
    }
    const int32_t n = m_iActionKindCount;
    std::array<int32_t, kActionKindCount> score{};
    std::array<bool, kActionKindCount> eligible = m_arrActionWeighted;
    // Running away is open only at or below the set health: with 30, a monster at 45 percent may
    // not flee. 0 switches the limit off.
    if (m_settings.runawayHP > 0 && m_pOwner && m_settings.runawayHP < HealthPercent(*m_pOwner))
        eligible[kKindRunaway] = false;
    for (int32_t k = 0; k < kActionKindCount; ++k)
    {
        const int32_t w = m_arrActionWeight[static_cast<size_t>(k)];
        if (!m_arrActionWeighted[static_cast<size_t>(k)] || kFuzzyOfKind[k] < 0) continue;
        // The largest bonus is half the weight, cut so that weight and bonus stay within 100.
        // Weight 40 can gain 20; weight 80 can also gain 20, since half of it would exceed 100. A
        // fuzzy score of 0.5 on weight 40 gives 10.
        const float m = 1.5f * static_cast<float>(w) > 100.0f ? static_cast<float>(100 - w) : 0.5f * static_cast<float>(w);
        score[static_cast<size_t>(k)] = static_cast<int32_t>(GetFuzzyScore(kFuzzyOfKind[k]) * m + 0.5f);
    }
    // Reset only after all kinds are scored. Doing it inside GetFuzzyScore would refresh the first
    // kind and leave the others with old scores.
    if (m_fFuzzyClock >= m_fFuzzyInterval) m_fFuzzyClock = 0.0f;
    // Penalties by fuzzy kind: what a strong kind takes from every other kind.
    std::array<int32_t, eFUZZY_MAX> penalty{};
    // A bonus is paid for by the other kinds: a score of 20 among five kinds takes 5 from each of
    // the other four. The test keeps the divisor above zero.
    if (n > 1)
    {
        if (score[0] > 0) penalty[eFUZZY_ATTACK] = score[0] / (n - 1);
        if (score[2] > 0) penalty[eFUZZY_RUNAWAY] = score[2] / (n - 1);
        if (score[3] > 0) penalty[eFUZZY_PROTECTION] = score[3] / (n - 1);
        // Battle move and gaze share one fuzzy kind and do not burden each other, so their sum is
        // spread over two fewer: scores 10 and 8 among five kinds take 6 from each of the rest.
        if (n >= 3 && score[1] >= 1 && score[4] >= 1)
            penalty[eFUZZY_MOVE] = (score[1] + score[4]) / (n - 2);
        else if (score[1] >= 1)
            penalty[eFUZZY_MOVE] = score[1] / (n - 1);
        else if (score[4] > 0)
            penalty[eFUZZY_MOVE] = score[4] / (n - 1);
    }
    std::array<int32_t, kActionKindCount> finals{};
    int32_t total = 0;
    for (int32_t k = 0; k < kActionKindCount; ++k)
    {
        if (!eligible[static_cast<size_t>(k)]) continue;
        int32_t others = 0;
        for (int32_t f = 0; f < eFUZZY_MAX; ++f)
            if (f != kFuzzyOfKind[k]) others += penalty[static_cast<size_t>(f)];
        // Weight 40 with a bonus of 20 and penalties of 5 and 6 from other kinds ends at 49.
        finals[static_cast<size_t>(k)] =
            m_arrActionWeight[static_cast<size_t>(k)] + score[static_cast<size_t>(k)] - others;
        total += finals[static_cast<size_t>(k)];
    }
    // Kept for the debug text.
    m_arrLastFinals = finals;
    // A total that is not positive leaves nothing to draw from.
    if (total <= 0)
    {
        ChangeAiState(FSMSTATES_BEFORESTATE);
        return;
    }
    // Draws like the skill groups: for final weights 49, 30 and 21, a draw of 60 leaves 11 after
    // the first and so picks the second.
    int32_t r = OS::Rand() % total;
    for (int32_t k = 0; k < kActionKindCount; ++k)
    {
        if (!eligible[static_cast<size_t>(k)]) continue;
        if (finals[static_cast<size_t>(k)] > r)
        {
            ChangeAiState(kKindStates[k]);
            return;
        }
        r -= finals[static_cast<size_t>(k)];
    }
    ChangeAiState(FSMSTATES_BEFORESTATE);
}

// ---- damage ----

void CAi::OnDamage()
{
    // Counts the hits since the last skill, as TryStartSkill sets it back to 0. The chance below
    // is in ten-thousandths: 2500 means one hit in four.
    ++m_iPreSkillDamageCount;
    // A hit may make the monster turn to whoever has hurt it most.
    if (m_settings.dmgAggressive > 0 && OS::Rand() % 10000 < m_settings.dmgAggressive) m_pOwner->PickTargetFromAggro();
    m_fLastDamageClock = 0.0f;
}

// Collects hits until the threshold is reached, then rolls for an escape of the configured kind.
// Each hit also restarts the calm clock, which would otherwise let the count fall back.
void CAi::CountEscapeHit(float hits)
{
    if (!m_pOwner) return;
    m_fEscapeCounter += hits;
    m_fEscapeCalmClock = 0.0f;
    const float threshold = m_settings.escapeHits;
    if (m_fEscapeCounter < threshold) return;
    // Starts again somewhere in the lower half, so the next escape cannot be foreseen: a threshold
    // of 10 leaves 5 to 10 hits to go. This comes before the roll, so a failed roll starts over
    // too.
    m_fEscapeCounter = RandomFloatRange(0.0f, threshold / 2.0f);
    if (OS::Rand() % 10000 >= m_settings.escapeChance) return;
    // For the two defence kinds the value is a time in milliseconds, 3000 giving 3 seconds; for
    // the skill kind the same value is a skill id.
    const float defenceSeconds = static_cast<float>(m_settings.escapeValue) * kMillisecond;
    const bool unbroken = m_pOwner->m_byDefenseTypeState == CMoverEx::kDefenceStateUnbroken;
    switch (m_settings.escapeKind)
    {
    case FSMVAR_ESCAPE_TYPE_SUPERAMMOR:
        // Super armour is set only while the defence state is unbroken; invincibility below has no
        // such condition.
        if (unbroken) m_pOwner->SetDefenseType(CMoverEx::kDefenceTypeSuperArmour, defenceSeconds);
        // Cuts a running hit motion short, so the monster stands at once instead of playing it to
        // the end.
        if (CMonster::IsGeneralHitMotion(m_pOwner->m_sMotion)) m_pOwner->ChangeMotion(eMotion_Stand, 1, 1);
        break;
    case FSMVAR_ESCAPE_TYPE_INVINCIBLE:
        m_pOwner->SetDefenseType(CMoverEx::kDefenceTypeInvincible, defenceSeconds);
        if (CMonster::IsGeneralHitMotion(m_pOwner->m_sMotion)) m_pOwner->ChangeMotion(eMotion_Stand, 1, 1);
        break;
    case FSMVAR_ESCAPE_TYPE_SKILL:
        // A short armour covers the start of the escape skill.
        if (unbroken) m_pOwner->SetDefenseType(CMoverEx::kDefenceTypeSuperArmour, kEscapeSkillArmourSeconds);
        m_pOwner->SetCurSkillTableIdx(static_cast<uint32_t>(m_settings.escapeValue));
        m_pOwner->ActionAttack();
        break;
    default:
        break;
    }
    // Applies to every kind once the roll has succeeded.
    ApplyEscape(kEscapeDamageSeconds);
}

void CAi::ApplyEscape(float seconds)
{
    m_pOwner->SetEscapeDamage(seconds);
}

// After a long enough time without hits the count is drawn anew from the lower half, so scattered
// hits do not slowly add up to an escape.
void CAi::UpdateEscapeCalm(float seconds)
{
    if (m_fEscapeCounter <= 0.0f) return;
    m_fEscapeCalmClock += seconds;
    if (m_fEscapeCalmClock < m_settings.escapeCalmTime) return;
    m_fEscapeCounter = RandomFloatRange(0.0f, m_settings.escapeHits / 2.0f);
    m_fEscapeCalmClock = 0.0f;
}

void CAi::GetDebugText(std::string& text1, std::string& text2) const
{
    // The first text shows the final weights of the last draw in the order of the action kinds.
    // The second shows the four fuzzy scores in hundredths, where gaze shares the move score and
    // the wait has none.
    const auto& f = m_arrLastFinals;
    text1 = OS::Format("A:%d/M:%d/R:%d/P:%d/G:%d/W:%d", f[0], f[1], f[2], f[3], f[4], f[5]);
    text2 = OS::Format("A:%.0f/M:%.0f/R:%.0f/P:%.0f", m_arrFuzzy[0].score * 100.0f, m_arrFuzzy[1].score * 100.0f,
                       m_arrFuzzy[2].score * 100.0f, m_arrFuzzy[3].score * 100.0f);
}
