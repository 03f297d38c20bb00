// What a character may do now (move, attack, use a skill, be hit) and how it stands to another character
// (enemy, ally, party, the same battle).
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"

#include <algorithm>
#include <cmath>

namespace
{
// Invisibility switches: 1 may still be hit, 4 may still move.
constexpr int32_t kInvisibleHittable = 1;
constexpr int32_t kInvisibleMovable = 4;
// Reach kinds: 3 reaches only a lying character, 2 both.
constexpr int32_t kReachLyingOnly = 3;
constexpr int32_t kReachBoth = 2;
constexpr uint8_t kMonsterKindSummon = 10;
constexpr uint8_t kMonsterKindSameBattle = 7;

// Gives null both for a null mover and for one that is not a CMoverEx, so callers test the result
// and not the argument.
const CMoverEx* AsMoverEx(const CMover* mover)
{
    return dynamic_cast<const CMoverEx*>(mover);
}

bool IsMonster(const CMover* mover)
{
    return mover && mover->GetType() == TYPE_OBJ_MONSTER;
}

bool IsPlayer(const CMover* mover)
{
    return mover && mover->GetType() == TYPE_OBJ_PLAYER;
}

// True only if both are players and the current map is a PvP map; a null second character or a
// missing object manager gives false.
bool IsPvPBetween(const CMover& a, const CMover* b)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && IsPlayer(&a) && IsPlayer(b) && objects->IsPvPMap();
}

// Without an object manager the answer is kRelationNone, which makes neither an enemy nor an ally
// in IsEnemy and IsAlly.
uint8_t Relation(const CMover& a, const CMover& b)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetNationRelation(a.GetNation(), b.GetNation()) : CObjectMng::kRelationNone;
}

// Monsters that are no battle targets at all: untargetable rows and kinds other than 0, 3 and 4.
bool PassesTargetFilter(const CMover* other)
{
    // Turns away null as well, since both type tests fail on it; IsEnemyTarget and IsAllyTarget
    // rely on this.
    if (!IsMonster(other) && !IsPlayer(other)) return false;
    if (!IsMonster(other)) return true;
    const CMoverEx* monster = AsMoverEx(other);
    if (!monster || monster->IsUntargetable()) return false;
    const uint8_t kind = monster->Identity().GetMonsterKind();
    return kind == 0 || kind == 3 || kind == 4;
}
} // namespace

bool CMoverEx::IsCanMove()
{
    if (g_Process.IsCutSceneUserLocked() || m_sMotion == eMotion_Spawn) return false;
    if (IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE | OBJ_STATUS_NO_ACTION | OBJ_STATUS_SKILL_HOLD | OBJ_STATUS_BIND_MASK))
        return false;
    // The switches are bits of one value: 5 (1 + 4) leaves an invisible character able to move and
    // to be hit, 1 only to be hit.
    if (IsStatus(OBJ_STATUS_INVISIBLE) && !(m_fade.GetInvisibleFlags() & kInvisibleMovable)) return false;
    // A flying character is held only while its jump state is not 0.
    return !(IsFlying() && m_jump.GetState() != 0);
}

// Looser than IsCanMove: invisibility, the jump state and OBJ_STATUS_DEATH are not tested, so a
// character that invisibility keeps from moving may still attack.
bool CMoverEx::IsCanAttack()
{
    if (m_sMotion == eMotion_Spawn) return false;
    if (IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_SKILL_HOLD | OBJ_STATUS_NO_ACTION | OBJ_STATUS_BIND_MASK)) return false;
    return !g_Process.IsCutSceneUserLocked();
}

bool CMoverEx::IsCanUseSkill()
{
    return !IsStatus(OBJ_STATUS_BUFF_131 | OBJ_STATUS_BUFF_132);
}

bool CMoverEx::IsCanHit(int32_t reachKind, int32_t)
{
    // A dying character is still hit as long as its death handling reacts to hits.
    if (IsStatus(OBJ_STATUS_DIE) && !m_death.ReactsWhileDying()) return false;
    if (IsStatus(OBJ_STATUS_EVADE) || IsStatus(OBJ_STATUS_FREEZE)) return false;
    if (IsStatus(OBJ_STATUS_INVISIBLE) && !(m_fade.GetInvisibleFlags() & kInvisibleHittable)) return false;
    // A lying character is hit by reach 2 or 3, a standing one by anything but 3; reach 0
    // therefore hits only the standing and reach 2 hits both.
    if (IsHitDown()) return reachKind == kReachBoth || reachKind == kReachLyingOnly;
    return reachKind != kReachLyingOnly;
}

bool CMoverEx::IsSkillRetargeting(uint8_t skillKind)
{
    // The listed kinds keep their target; a kind not listed here, new ones included, counts as
    // retargeting.
    switch (skillKind)
    {
    case 4:
    case 5:
    case 6:
    case 8:
    case 10:
    case 13:
    case 14:
    case 17:
        return false;
    default:
        return true;
    }
}

// The test keeps the angle rule as the game has it: a target counts as in range when it lies at least the
// action's angle off the character's facing (true when |delta yaw| >= angle).
bool CMoverEx::IsTargetInActionRange(const CMover& other) const
{
    // The range is read from the current action's row, so without an attack under way there is
    // nothing to measure and the answer is false.
    if (!IsStatus(OBJ_STATUS_ATTACK) || !m_action.GetCurAction()) return false;
    const uint16_t minimum = m_action.GetCurAction()->minRange;
    const uint16_t maximum = m_action.GetCurAction()->maxRange;
    // Both limits at 0 mean no limit, and the angle is not looked at either.
    if (minimum == 0 && maximum == 0) return true;
    // Height is left out: a target straight above is at distance 0.
    const hkvVec3 apart(other.GetPosition().x - GetPosition().x, other.GetPosition().y - GetPosition().y, 0.0f);
    // The fraction is dropped before comparing, so 300.9 still passes a maximum of 300.
    const auto distance = static_cast<int32_t>(apart.getLength());
    if (distance < minimum || distance > maximum) return false;
    const uint8_t angle = m_action.GetCurAction()->actionAngle;
    if (angle == 0 || angle >= 180) return true;
    const auto delta = static_cast<int32_t>(std::fabs(WrapAngle180(GetYawFromVector(apart) - GetOrientationYaw())));
    return delta >= angle;
}

bool CMoverEx::IsEnemy(const CMover* other) const
{
    if (!other) return false;
    // The PvP map goes before the nation: two players of one nation are enemies there, and IsAlly
    // refuses them by the same test.
    if (IsPvPBetween(*this, other)) return true;
    return Relation(*this, *other) == CObjectMng::kRelationHostile;
}

bool CMoverEx::IsAlly(const CMover* other) const
{
    if (!other || IsPvPBetween(*this, other)) return false;
    return Relation(*this, *other) == CObjectMng::kRelationSameNation;
}

bool CMoverEx::IsEnemyTarget(const CMover* other) const
{
    // The filter runs first, so a hostile monster that is untargetable or of another kind is an
    // enemy but no enemy target.
    return PassesTargetFilter(other) && IsEnemy(other);
}

bool CMoverEx::IsAllyTarget(const CMover* other) const
{
    return PassesTargetFilter(other) && IsAlly(other);
}

// Measured against the local player and that player's party. This character matters only through
// being a monster and through its owner; for a player the answer is the same whichever player
// asks.
bool CMoverEx::IsPartyRelated(const CMover* other) const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const uint32_t me = objects ? objects->GetMyPlayerID() : kNoObjectID;
    const CParty& party = CParty::GetInstance();
    const CMoverEx* summon = AsMoverEx(other);
    const bool otherIsSummon = IsMonster(other) && summon && summon->Identity().GetMonsterKind() == kMonsterKindSummon;
    if (IsMonster(this))
    {
        // The local player's own monster is related to whatever it is asked about.
        if (GetOwnerID() == me) return true;
        if (otherIsSummon) return summon->GetOwnerID() == me || party.IsPartyMember(summon->GetOwnerID());
    }
    // A summon is judged by its owner, not by its own id. One without an owner falls through to
    // the test of its id below.
    if (otherIsSummon && summon->GetOwnerID() != kNoObjectID)
        return summon->GetOwnerID() == me || party.IsPartyMember(summon->GetOwnerID());
    return other && party.IsPartyMember(other->GetID());
}

bool CMoverEx::IsSameBattleMonsters(const CMover* other) const
{
    const CMoverEx* monster = AsMoverEx(other);
    if (!IsMonster(this) || !IsMonster(other) || !monster) return false;
    // One of the two being of this kind is enough; the other may be a monster of whatever kind.
    return m_identity.GetMonsterKind() == kMonsterKindSameBattle ||
           monster->Identity().GetMonsterKind() == kMonsterKindSameBattle;
}
