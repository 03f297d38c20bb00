// What each AI variable measures: the variable functions behind the integer and the float table. The target
// is the mover whose id the monster holds, looked up again at every question; without one every target
// variable answers its no-target value.
#include "GameClient/GameObject/Monster/CAi.h"

#include "GameClient/GameObject/Monster/CAiFsm.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Gives the unsigned angle in degrees between a facing and the flat direction from one point to
// another; height is dropped, so a slope does not change it. The wrap comes before the absolute
// value: yaw 170 against a direction of -170 differs by 340, wraps to -20 and answers 20.
float AngleBetween(float yaw, const hkvVec3& from, const hkvVec3& to)
{
    const hkvVec3 direction(to.x - from.x, to.y - from.y, 0.0f);
    // Two points straight above each other leave no flat direction to take a yaw from; the answer
    // 0 then reads as "faced exactly".
    if (direction.isZero()) return 0.0f;
    return std::fabs(WrapAngle180(yaw - CMover::GetYawFromVector(direction)));
}
} // namespace

using IntVariableFn = int32_t (CAi::*)(int32_t);
using FloatVariableFn = float (CAi::*)(int32_t);

// Pairs each variable index with the member function that measures it. Integer and float variables
// need separate lists because the function types differ. Every function takes one int32_t, which
// is a radius, buff id, skill id, group or state for some variables and is ignored by the rest.
struct CAiVariableRows
{
    struct IntRow
    {
        int32_t index;
        IntVariableFn fn;
    };
    struct FloatRow
    {
        int32_t index;
        FloatVariableFn fn;
    };
    // The order of the rows is free, since TableOf places each by its index; if an index stood
    // twice, the later row would win. The sector count and the plain monster count share one
    // function and so give the same number.
    static constexpr IntRow kInt[] = {
        {FSMVAR_ISTARGET, &CAi::VarIsTarget},
        {FSMVAR_TARGETNUMBER, &CAi::VarTargetNumber},
        {FSMVAR_ISATTACK, &CAi::VarIsAttack},
        {FSMVAR_HEALTH, &CAi::VarHealth},
        {FSMVAR_ISCHANGE_HP, &CAi::VarIsChangeHP},
        {FSMVAR_RANDOM, &CAi::VarRandom},
        {FSMVAR_RANDOM_PREVALUE, &CAi::VarRandomPrevalue},
        {FSMVAR_ISMOVING, &CAi::VarIsMoving},
        {FSMVAR_TARGETHEALTH, &CAi::VarTargetHealth},
        {FSMVAR_REQUESTHELP_NUM, &CAi::VarRequestHelpNum},
        {FSMVAR_RUNAWAY_NUM, &CAi::VarRunawayNum},
        {FSMVAR_MONSTER_COUNT, &CAi::VarMonsterCount},
        {FSMVAR_SPAWN_MONSTER_COUNT, &CAi::VarSpawnMonsterCount},
        {FSMVAR_SECTOR_MONSTER_COUNT, &CAi::VarMonsterCount},
        {FSMVAR_PRESKILL_DAMAGE_COUNT, &CAi::VarPreSkillDamageCount},
        {FSMVAR_TARGET_SKILL, &CAi::VarTargetSkill},
        {FSMVAR_TARGET_STATE, &CAi::VarTargetState},
        {FSMVAR_TARGET_DAMAGE_STATE, &CAi::VarTargetDamageState},
        {FSMVAR_TARGET_MOVE_STATE, &CAi::VarTargetMoveState},
        {FSMVAR_TARGET_BUFF_INDEX, &CAi::VarTargetBuffIndex},
        {FSMVAR_TARGET_ATTACKER, &CAi::VarTargetAttacker},
        {FSMVAR_TARGET_COMBO, &CAi::VarTargetCombo},
        {FSMVAR_PATROL_STATE, &CAi::VarPatrolState},
        {FSMVAR_GUARD_HEALTH, &CAi::VarGuardHealth},
        {FSMVAR_GUARD_FRIEND_COUNT, &CAi::VarGuardFriendCount},
        {FSMVAR_GUARD_ENEMY_COUNT, &CAi::VarGuardEnemyCount},
        {FSMVAR_STATE_FAIL_COUNT, &CAi::VarStateFailCount},
        {FSMVAR_FRIEND_COUNT, &CAi::VarFriendCount},
        {FSMVAR_ENEMY_COUNT, &CAi::VarEnemyCount},
        {FSMVAR_AGGRO_COUNT, &CAi::VarAggroCount},
        {FSMVAR_HIT_COUNT, &CAi::VarHitCount},
        {FSMVAR_USER_COUNT, &CAi::VarUserCount},
    };
    // A variable listed here is unknown to the integer table and must be read through
    // GetConditionFloatData. Some rows answer a yes or no as 1.0 or 0.0 and not a measure, the
    // group and skill cooldowns among them.
    static constexpr FloatRow kFloat[] = {
        {FSMVAR_TARGETDISTANCE, &CAi::VarTargetDistance},
        {FSMVAR_TARGETDISTANCE_CAPSULE, &CAi::VarTargetDistanceCapsule},
        {FSMVAR_TARGET_DIRECTION, &CAi::VarTargetDirection},
        {FSMVAR_CREATIONPOS_DISTANCE, &CAi::VarCreationPosDistance},
        {FSMVAR_STATE_TIME, &CAi::VarStateTime},
        {FSMVAR_TARGET_LOOK, &CAi::VarTargetLook},
        {FSMVAR_LAST_SKILL_TIME, &CAi::VarLastSkillTime},
        {FSMVAR_LAST_DAMAGE_TIME, &CAi::VarLastDamageTime},
        {FSMVAR_SPAWN_TIME, &CAi::VarSpawnTime},
        {FSMVAR_ACTIVATE_TIME, &CAi::VarActivateTime},
        {FSMVAR_GUARD_DISTANCE, &CAi::VarGuardDistance},
        {FSMVAR_GUARDDISTANCE_CAPSULE, &CAi::VarGuardDistanceCapsule},
        {FSMVAR_GLOBAL_COOLTIME, &CAi::VarGlobalCoolTime},
        {FSMVAR_GROUP_COOLTIME, &CAi::VarGroupCoolTime},
        {FSMVAR_SKILL_COOLTIME, &CAi::VarSkillCoolTime},
        {FSMVAR_FUZZY, &CAi::VarFuzzy},
        {FSMVAR_STATE_END_TIME, &CAi::VarStateEndTime},
        {FSMVAR_MOVEDIST_AFTERSKILL, &CAi::VarMoveDistAfterSkill},
    };

};

namespace
{
// The rows spread into tables indexed by variable.
template <class Fn, class Row, size_t N> constexpr std::array<Fn, FSMVAR_MAX> TableOf(const Row (&rows)[N])
{
    // The braces set every entry to null, which is how a variable without a row is recognised
    // later.
    std::array<Fn, FSMVAR_MAX> table{};
    // Both tables are constexpr, so a row whose index lies outside 0 to FSMVAR_MAX - 1 stops the
    // build and cannot write past the array at run time.
    for (const Row& row : rows) table[static_cast<size_t>(row.index)] = row.fn;
    return table;
}
constexpr std::array<IntVariableFn, FSMVAR_MAX> kIntTable = TableOf<IntVariableFn>(CAiVariableRows::kInt);
constexpr std::array<FloatVariableFn, FSMVAR_MAX> kFloatTable = TableOf<FloatVariableFn>(CAiVariableRows::kFloat);
} // namespace

// Null stands both for an index out of range and for a variable that is not an integer one, so
// callers need to test only the pointer.
IntVariableFn CAi::IntVariable(int32_t index) const
{
    return index >= 0 && index < FSMVAR_MAX ? kIntTable[static_cast<size_t>(index)] : nullptr;
}

FloatVariableFn CAi::FloatVariable(int32_t index) const
{
    return index >= 0 && index < FSMVAR_MAX ? kFloatTable[static_cast<size_t>(index)] : nullptr;
}

// Answers for the integer table alone: FSMVAR_STATE_TIME, for example, is false here and true in
// HasFloatVariable.
bool CAi::HasIntVariable(int32_t index) const
{
    return IntVariable(index) != nullptr;
}

bool CAi::HasFloatVariable(int32_t index) const
{
    return FloatVariable(index) != nullptr;
}

// An unknown variable answers 0, which looks the same as a measured 0; a caller that must tell
// them apart asks HasIntVariable first. The call can change the controller, because VarRandom
// stores its roll.
int32_t CAi::GetConditionIntData(uint16_t index, int32_t param)
{
    const IntVariableFn fn = IntVariable(index);
    return fn ? (this->*fn)(param) : 0;
}

float CAi::GetConditionFloatData(uint16_t index, int32_t param)
{
    const FloatVariableFn fn = FloatVariable(index);
    return fn ? (this->*fn)(param) : 0.0f;
}

// ---- shared measures ----

CMoverEx* CAi::GetTarget() const
{
    // A target found here also proves that m_pOwner is set. The functions below rely on this when
    // they use m_pOwner after checking only the target.
    return m_pOwner ? CObjectMng::FindMover(m_pOwner->GetTargetID()) : nullptr;
}

// Straight distance between the two positions, height included. It uses m_pOwner unchecked, so
// callers first need a mover from GetTarget or GuardedMover, which are both null without an owner.
float CAi::DistanceTo(const CMover& mover) const
{
    return (mover.GetPosition() - m_pOwner->GetPosition()).getLength();
}

// The fraction is cut off, not rounded: 999 of 1000 gives 99, and 4 of 1000 gives 0 although hit
// points are left. A maximum of 0 also answers 0 and avoids the division.
int32_t CAi::HealthPercent(const CMoverEx& mover) const
{
    const float maxHP = mover.Stats().GetMaxHP();
    return maxHP > 0.0f ? static_cast<int32_t>(mover.Stats().GetHP() * 100.0f / maxHP) : 0;
}

// Others within the radius of the centre: monsters friendly or hostile to this one, and players (the local
// player's character among them) when asked, hostile ones only unless every player counts.
int32_t CAi::CountNear(const hkvVec3& centre, int32_t radius, bool friends, bool enemies, bool players) const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!m_pOwner || !objects) return 0;
    // Squares are compared to spare a root for each mover. The multiplication is done in float
    // because a radius of 50000 squared would overflow int32_t. A mover exactly on the rim counts.
    const float limit = static_cast<float>(radius) * static_cast<float>(radius);
    const auto within = [&](const CMover& mover) { return (mover.GetPosition() - centre).getLengthSquared() <= limit; };
    int32_t count = 0;
    for (const auto& [id, monster] : objects->GetMonsters())
    {
        if (monster.GetPtr() == m_pOwner || !within(*monster)) continue;
        // One test for both flags, so a monster counts once at most even when friends and enemies
        // are both asked for.
        if ((friends && m_pOwner->IsAlly(monster.GetPtr())) || (enemies && m_pOwner->IsEnemy(monster.GetPtr()))) ++count;
    }
    // Players are looked at only for the enemy or the all-players question; a search for friends
    // alone counts monsters only.
    if (!players && !enemies) return count;
    const auto countPlayer = [&](const CMover* player)
    {
        if (player && within(*player) && (players || m_pOwner->IsEnemy(player))) ++count;
    };
    for (const auto& [id, player] : objects->GetPlayers())
        countPlayer(player.GetPtr());
    // The local player is added by this separate call, and the lambda's null check covers the time
    // without one. If the player list held the same character too, it would count twice.
    countPlayer(LocalPlayerView::Player());
    return count;
}

// Chooses whom the guard distances refer to: the summoner for the summon and guard kinds, the
// local player for kKindLocalAi, and the current target for every other kind. For an ordinary
// monster the guard distance is therefore its target distance.
CMoverEx* CAi::GuardedMover() const
{
    if (!m_pOwner) return nullptr;
    const uint8_t kind = m_pOwner->GetMonsterKind();
    if (kind == kKindSummon || kind == kKindGuard) return CObjectMng::FindMover(m_pOwner->Summons().GetOwnerID());
    if (kind == kKindLocalAi) return LocalPlayerView::Player();
    return GetTarget();
}

// ---- the variable functions ----

int32_t CAi::VarIsTarget(int32_t)
{
    // Tests the held id and not the mover. It can answer 1 while the mover is not found and
    // VarTargetDistance answers -1.
    return m_pOwner && m_pOwner->GetTargetID() != kNoObjectID ? 1 : 0;
}

// The no-target value -1 is smaller than any real distance, so a plain "less than" comparison
// holds without a target too.
float CAi::VarTargetDistance(int32_t)
{
    const CMoverEx* target = GetTarget();
    return target ? DistanceTo(*target) : -1.0f;
}

// Takes off the target's radius only, not the monster's own: 300 away from a target of radius 40
// gives 260. The result drops below zero once the monster's position is inside that radius.
float CAi::VarTargetDistanceCapsule(int32_t)
{
    const CMoverEx* target = GetTarget();
    return target ? DistanceTo(*target) - target->GetHavokCapsuleRadius() : -1.0f;
}

// Counts the monsters that hold the same target id. This monster holds it as well, so with two
// others on the target the answer is 3 when it is in the list itself.
int32_t CAi::VarTargetNumber(int32_t)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!GetTarget() || !objects) return 0;
    int32_t count = 0;
    for (const auto& [id, monster] : objects->GetMonsters())
        if (monster->GetTargetID() == m_pOwner->GetTargetID()) ++count;
    return count;
}

// How far the monster would have to turn to face its target: 0 straight ahead, 180 behind it. No
// target also gives 0.
float CAi::VarTargetDirection(int32_t)
{
    const CMoverEx* target = GetTarget();
    return target ? AngleBetween(m_pOwner->GetYaw(), m_pOwner->GetPosition(), target->GetPosition()) : 0.0f;
}

float CAi::VarCreationPosDistance(int32_t)
{
    return m_pOwner ? (m_pOwner->GetPosition() - m_pOwner->GetCreatePos()).getLength() : 0.0f;
}

float CAi::VarStateTime(int32_t)
{
    return m_fStateClock;
}

int32_t CAi::VarIsAttack(int32_t)
{
    return m_pOwner && m_pOwner->IsStatus(OBJ_STATUS_ATTACK) ? 1 : 0;
}

int32_t CAi::VarHealth(int32_t)
{
    return m_pOwner ? HealthPercent(*m_pOwner) : 0;
}

// Healing counts as a change just like damage. A loss that was healed back to exactly the stored
// value reads as no change.
int32_t CAi::VarIsChangeHP(int32_t)
{
    return m_pOwner && m_pOwner->Stats().GetHP() != m_fHealthAtEntry ? 1 : 0;
}

// A roll in ten-thousandths, so "below 2500" holds about one time in four. Each question rolls
// again and overwrites the stored value; conditions that must share one roll ask this variable
// first and VarRandomPrevalue afterwards.
int32_t CAi::VarRandom(int32_t)
{
    m_iPrevRandom = OS::Rand() % 10000;
    return m_iPrevRandom;
}

int32_t CAi::VarRandomPrevalue(int32_t)
{
    return m_iPrevRandom;
}

int32_t CAi::VarIsMoving(int32_t)
{
    return m_pOwner && m_pOwner->CheckMoveTick(0) ? 1 : 0;
}

// Here -1 means no target, which keeps it apart from a target at 0 percent.
int32_t CAi::VarTargetHealth(int32_t)
{
    const CMoverEx* target = GetTarget();
    return target ? HealthPercent(*target) : -1;
}

int32_t CAi::VarRequestHelpNum(int32_t)
{
    return m_settings.requestHelpCount;
}

int32_t CAi::VarRunawayNum(int32_t)
{
    return m_settings.runawayCount;
}

int32_t CAi::VarMonsterCount(int32_t)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? static_cast<int32_t>(objects->GetMonsterCount()) : 0;
}

// Counts by the summoner's id alone, wherever the summons stand.
int32_t CAi::VarSpawnMonsterCount(int32_t)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!m_pOwner || !objects) return 0;
    int32_t count = 0;
    for (const auto& [id, monster] : objects->GetMonsters())
        if (monster->Summons().GetOwnerID() == m_pOwner->GetID()) ++count;
    return count;
}

int32_t CAi::VarPreSkillDamageCount(int32_t)
{
    return m_iPreSkillDamageCount;
}

// A target whose skill reaches this monster: an attacking character whose current action holds the monster
// in its range.
int32_t CAi::VarTargetSkill(int32_t)
{
    CMoverEx* target = GetTarget();
    // The order of the tests matters: the range question comes last, when the target is known to
    // be attacking and to have a current action.
    return target && target->IsStatus(OBJ_STATUS_ATTACK) && target->CurrentAction().GetCurAction() &&
                   target->IsTargetInActionRange(*m_pOwner)
               ? 1
               : 0;
}

int32_t CAi::VarTargetState(int32_t)
{
    const CMoverEx* target = GetTarget();
    if (!target) return FSMCON_TARGETSTATE_NONE;
    // Flying is asked first, so a target that is both in the air and hit down reads as FLY.
    if (target->IsFlying()) return FSMCON_TARGETSTATE_FLY;
    return target->IsHitDown() ? FSMCON_TARGETSTATE_DOWN : FSMCON_TARGETSTATE_NONE;
}

int32_t CAi::VarTargetDamageState(int32_t)
{
    const CMoverEx* target = GetTarget();
    if (!target) return FSMCON_TARGETDAMAGE_NONE;
    const MotionType motion = target->m_sMotion;
    // The motion decides before the knock-down flag does. IsGeneralHitMotion runs up to
    // eMotion_KnockBack, so a knock-back reads as GENERAL and never as DOWN.
    if (CMonster::IsGeneralHitMotion(motion)) return FSMCON_TARGETDAMAGE_GENERAL;
    if (motion == eMotion_JumpAirHit) return FSMCON_TARGETDAMAGE_FLY;
    return target->IsKnockDown() ? FSMCON_TARGETDAMAGE_DOWN : FSMCON_TARGETDAMAGE_NONE;
}

int32_t CAi::VarTargetMoveState(int32_t)
{
    const CMoverEx* target = GetTarget();
    // A standing target and a missing one give the same answer; VarIsTarget tells them apart.
    if (!target || !target->IsMoving()) return FSMCON_TARGETMOVE_NONE;
    return target->IsStatus(OBJ_STATUS_RUN) ? FSMCON_TARGETMOVE_RUN : FSMCON_TARGETMOVE_WALK;
}

int32_t CAi::VarTargetBuffIndex(int32_t buffId)
{
    const CMoverEx* target = GetTarget();
    // The parameter is a buff id, and 0 or less answers 0. It must fit 16 bits, because 65537
    // would be looked up as 1.
    return target && buffId > 0 && target->FindBuffStatus(static_cast<uint16_t>(buffId)) != -1 ? 1 : 0;
}

int32_t CAi::VarTargetAttacker(int32_t)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!GetTarget() || !objects) return 0;
    int32_t count = 0;
    for (const auto& [id, monster] : objects->GetMonsters())
    {
        const int32_t state = monster->GetAiState();
        // The comparison needs the five attack-skill states to stay next to each other in the
        // enumeration, with nothing else between them. This monster counts too while it is in one
        // of them.
        if (monster->GetTargetID() == m_pOwner->GetTargetID() && state >= FSMSTATES_ATTACK_SKILL1 &&
            state <= FSMSTATES_ATTACK_SKILL5)
            ++count;
    }
    return count;
}

int32_t CAi::VarTargetCombo(int32_t)
{
    const CMoverEx* target = GetTarget();
    return target ? target->Cast().GetComboCount() : 0;
}

// The reverse of VarTargetDirection: the angle is taken from the target's facing, so 0 means the
// target looks straight at the monster and 180 that it has its back to it.
float CAi::VarTargetLook(int32_t)
{
    const CMoverEx* target = GetTarget();
    return target ? AngleBetween(target->GetYaw(), target->GetPosition(), m_pOwner->GetPosition()) : 0.0f;
}

int32_t CAi::VarPatrolState(int32_t)
{
    return m_pOwner ? m_pOwner->Movement().Waypoint().GetState() : 0;
}

float CAi::VarLastSkillTime(int32_t)
{
    return m_fLastSkillClock;
}

float CAi::VarLastDamageTime(int32_t)
{
    return m_fLastDamageClock;
}

float CAi::VarSpawnTime(int32_t)
{
    return m_pOwner ? m_pOwner->GetTimeSinceSpawn() : 0.0f;
}

float CAi::VarActivateTime(int32_t)
{
    return m_fActivateClock;
}

float CAi::VarGuardDistance(int32_t)
{
    const CMoverEx* guarded = GuardedMover();
    return guarded ? DistanceTo(*guarded) : -1.0f;
}

float CAi::VarGuardDistanceCapsule(int32_t)
{
    const CMoverEx* guarded = GuardedMover();
    return guarded ? DistanceTo(*guarded) - guarded->GetHavokCapsuleRadius() : -1.0f;
}

int32_t CAi::VarGuardHealth(int32_t)
{
    // Without anyone to guard the answer is full health, so a condition waiting for a hurt ward
    // does not fire.
    if (!m_pOwner) return 100;
    const uint8_t kind = m_pOwner->GetMonsterKind();
    // The choice is made here and not by GuardedMover: a monster of kKindLocalAi is asked about
    // its target, while the guard distances measure to the local player.
    const CMoverEx* guarded = kind == kKindSummon || kind == kKindGuard
                                  ? CObjectMng::FindMover(m_pOwner->Summons().GetOwnerID())
                                  : GetTarget();
    return guarded ? HealthPercent(*guarded) : 100;
}

// The circle lies around the target, but "friend" is judged from this monster, which never counts
// itself. A radius of 0 or less counts nobody.
int32_t CAi::VarGuardFriendCount(int32_t radius)
{
    const CMoverEx* target = GetTarget();
    return target && radius > 0 ? CountNear(target->GetPosition(), radius, true, false, false) : 0;
}

// Hostile players count along with hostile monsters. The target stands at distance 0 from the
// centre, so it is counted itself when it is hostile and listed.
int32_t CAi::VarGuardEnemyCount(int32_t radius)
{
    const CMoverEx* target = GetTarget();
    return target && radius > 0 ? CountNear(target->GetPosition(), radius, false, true, false) : 0;
}

// Seconds left until the stored end time: an end at 12.5 asked at 10 gives 2.5, and a passed end
// gives 0, never a negative value.
float CAi::VarGlobalCoolTime(int32_t)
{
    const float now = Vision::GetTimer()->GetTime();
    return m_fGlobalCoolEnd > now ? m_fGlobalCoolEnd - now : 0.0f;
}

// Answers 1 as soon as one skill of the group is cooling down, and 0 when none is or the group
// does not exist; it never gives seconds.
float CAi::VarGroupCoolTime(int32_t group)
{
    if (group < 0 || group >= AiLimits::kSkillGroupCount) return 0.0f;
    for (int32_t number : m_arrSkillGroups[static_cast<size_t>(group)].skills)
        if (number > 0)
            if (const tb_Skill* skill = MonsterSkill(number - 1); skill && GetCoolTime(skill->cooldownId) > 0.0f)
                return 1.0f;
    return 0.0f;
}

// The parameter is the skill's table id, not the monster's skill number. The clock is kept by
// cooldown id, so skills sharing one are blocked together. An unknown skill answers 0, the same as
// a ready one.
float CAi::VarSkillCoolTime(int32_t skillId)
{
    const tb_Skill* skill = skillId > 0 ? GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId))
                                        : nullptr;
    return skill && GetCoolTime(skill->cooldownId) > 0.0f ? 1.0f : 0.0f;
}

float CAi::VarFuzzy(int32_t kind)
{
    return GetFuzzyScore(kind);
}

// Nothing records when a state was left, so the answer is "not recorded".
float CAi::VarStateEndTime(int32_t)
{
    return -1.0f;
}

// The parameter names the state whose failures are asked for; a state outside the table has none.
int32_t CAi::VarStateFailCount(int32_t state)
{
    return state >= 0 && state < FSMSTATES_MAX ? m_arrStateFailCount[static_cast<size_t>(state)] : 0;
}

int32_t CAi::VarFriendCount(int32_t radius)
{
    return m_pOwner && radius > 0 ? CountNear(m_pOwner->GetPosition(), radius, true, false, false) : 0;
}

// The radius is raised to at least 1, so a parameter of 0 still searches one unit around the
// monster, where VarFriendCount would answer 0 at once.
int32_t CAi::VarEnemyCount(int32_t radius)
{
    return m_pOwner ? CountNear(m_pOwner->GetPosition(), std::max(radius, 1), false, true, false) : 0;
}

// The aggro list comes with the monster's combat; until then the monster has no entries.
int32_t CAi::VarAggroCount(int32_t)
{
    return m_pOwner ? static_cast<int32_t>(m_pOwner->GetAggroTable().size()) : 0;
}

int32_t CAi::VarHitCount(int32_t)
{
    return m_pOwner ? m_pOwner->m_iHitCount : 0;
}

float CAi::VarMoveDistAfterSkill(int32_t)
{
    return 0.0f;
}

// With both the friend and enemy flags off, no monster is counted; every player in the radius is,
// hostile or not.
int32_t CAi::VarUserCount(int32_t radius)
{
    return m_pOwner && radius > 0 ? CountNear(m_pOwner->GetPosition(), radius, false, false, true) : 0;
}
