// The attack judgment of a running action: the hand-over from a character's action step, the dispatch by
// judgment type, the hit area handed to the area tests and the target collection into the attack-target arrays.
// Outside the local simulation the server decides: projectiles, chains and summons are only requested.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/SkillWorldView.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvQuat.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"
#include "Platform/OS/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// A skill option of this kind changes the reach of the attack area in CalcAttackOffset.
constexpr uint8_t kSkillOptionReach = 1;
// Judgment type 7 passes over movers with this defence type.
constexpr int32_t kDefenceTypeUnblockable = 3;
// How far above and below a summon's place the ground is looked for.
constexpr float kSummonDropProbe = 200.0f;
// A skill of this start mode judges the local player's areas from where the player stood when it started.
constexpr uint8_t kStartPosModeSkillStart = 2;

// The start is preloaded with the ordinary origin, so it holds a usable position even when the
// local player's view leaves it untouched.
hkvVec3 AreaOrigin(const CMoverEx& mover, const hkvVec3& origin, const tb_Skill& row)
{
    hkvVec3 start = origin;
    if (row.startPosMode == kStartPosModeSkillStart) LocalPlayerView::SkillStartPositionOf(mover, start);
    return start;
}
} // namespace

// Without a skill row the id falls back to the mover's current skill table index, so requests and
// parked shots still carry an id.
int32_t CMySkillList::SkillIdOf(const tb_Skill* row, const CMover& mover)
{
    return static_cast<int32_t>(row ? row->id : mover.GetCurSkillTableIdx());
}

// Yields a whole number from -spread to spread - 1: a spread of 5 takes the remainder by 10 (0..9)
// and shifts it to -5..4. Spreads below 1 return early, which also keeps the remainder from
// dividing by zero.
int16_t CMySkillList::DrawSpread(int16_t spread)
{
    if (spread < 1) return 0;
    return static_cast<int16_t>(OS::Rand() % (2 * spread) - spread);
}

// The target ids are not reset here, so the hit count, not the id array, tells which places are in
// use.
void CMySkillList::ClearAttackTargetArrays()
{
    g_bAttackTargetReactionType.fill(0);
    g_nAttackTargetDamage.fill(0);
    g_nAttackTargetAttrDamage.fill(0);
    g_byAttackTargetHitPart.fill(kNoHitPart);
}

// Fills one place of the parallel attack-target arrays. It leaves the hit count to the caller,
// which should raise it only when the place was really written.
bool CMySkillList::SetAttackTarget(int32_t position, uint32_t targetId, uint8_t reactionType, uint8_t hitPart)
{
    if (position < 0 || static_cast<size_t>(position) >= kAttackTargetCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SetAttackTarget>> position %d outside the %d targets (id %u)", position,
                                          static_cast<int32_t>(kAttackTargetCount), targetId);
        return false;
    }
    const auto at = static_cast<size_t>(position);
    g_dwAttackTarget[at] = targetId;
    g_bAttackTargetReactionType[at] = reactionType;
    g_byAttackTargetHitPart[at] = hitPart;
    return true;
}

// Turns the trigger's scope, given relative to the mover, into an area in world space at the given
// origin and yaw. Only sector and box get a centre, facing and reach; any other shape gets just
// its height band.
tagATTACK_AREA CMySkillList::CalcAttackOffset(const CMover& mover, const hkvVec3& origin, float yaw,
                                              const AttackJudgmentTrigger& trigger)
{
    float reach = trigger.m_fScopeRange;
    // Operation 0 multiplies the range and any other operation adds to it: a range of 200 with the
    // value 1.5 becomes 300 by operation 0, and with the value 50 becomes 250 by another.
    if (const CMover::SkillOption* option = mover.GetSkillOption(); option && option->kind == kSkillOptionReach)
        reach = option->operation == 0 ? reach * option->value : reach + option->value;
    tagATTACK_AREA area;
    const int16_t shape = trigger.m_nScopeShape;
    if (shape == tagATTACK_AREA::kSector || shape == tagATTACK_AREA::kBox)
    {
        area.shape = static_cast<uint8_t>(shape);
        area.SetCentre(origin + RotatedAboutUp(trigger.m_vScopeOffset, yaw));
        // An unturned mover faces along negative Y, so the facing is that vector turned by the
        // yaw.
        const hkvVec3 facing = RotatedAboutUp(hkvVec3(0.0f, -1.0f, 0.0f), yaw);
        area.facingX = facing.x;
        area.facingY = facing.y;
        area.yaw = yaw;
        area.scopeValue = trigger.m_fScopeValue;
        area.reach = reach;
        // The table gives the full opening angle, while the area keeps the part to one side of the
        // facing: 90 degrees become 45.
        area.halfAngle = trigger.m_fScopeAngle * 0.5f;
        if (shape == tagATTACK_AREA::kBox)
        {
            area.width = trigger.m_fScopeWidth;
            area.length = trigger.m_fScopeLength;
        }
    }
    // The height band is set for every shape and starts at the shifted origin: with an origin at
    // 100, an offset of 20 and a height of 150 it runs from 120 to 270.
    area.base = origin.z + trigger.m_vScopeOffset.z;
    area.top = area.base + trigger.m_fScopeHeight;
    return area;
}

// Picks movers by their relation to the attacker alone; distance, death and hit filters are left
// to CollectAreaTargets. Matches are appended, so the list should come in empty.
void CMySkillList::GatherCandidates(const CMoverEx& attacker, int32_t targetKind, std::vector<CMoverEx*>& list)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    std::vector<CMover*> movers;
    objects->CollectMovers(movers, nullptr);
    for (CMover* mover : movers)
    {
        auto* candidate = dynamic_cast<CMoverEx*>(mover);
        if (!candidate) continue;
        const bool self = candidate == &attacker;
        const bool hostile = attacker.IsEnemy(candidate);
        bool take = false;
        switch (targetKind)
        {
        case 1:
            take = self;
            break;
        case 4:
            take = !self;
            break;
        case 5:
            take = true;
            break;
        case 3:
            take = hostile;
            break;
        case 6:
            take = !self && !hostile;
            break;
        default:
            // Unlike kind 6, this does not shut out the attacker itself, so a friendly effect can
            // also land on its user.
            take = !hostile;
            break;
        }
        if (take) list.push_back(candidate);
    }
}

// IsAttackDecision answers 0 for a target inside the area. The hit filter comes first, so a target
// that can't be hit skips the geometry test.
bool CMySkillList::IsTargetInArea(CMoverEx& target, const tagATTACK_AREA& area, int32_t hitFilter, uint8_t skillKind)
{
    return target.IsCanHit(hitFilter, skillKind) && target.IsAttackDecision(area) == 0;
}

// Appends targets from hitCount on and, once the skill's limit is reached, keeps the nearest. The
// places are in no guaranteed order of distance, since sorting happens only by displacement.
void CMySkillList::CollectAreaTargets(CMoverEx& attacker, const tagATTACK_AREA& area,
                                      const AttackJudgmentTrigger& trigger, uint8_t& hitCount, const tb_Skill& row)
{
    const auto reaction = static_cast<uint8_t>(trigger.m_nReactionType);
    // A skill on the attacker itself needs neither candidates nor an area test.
    if (trigger.m_nTargetKind == 1)
    {
        if (SetAttackTarget(hitCount, attacker.GetID(), reaction, kNoHitPart)) ++hitCount;
        return;
    }
    std::vector<CMoverEx*> candidates;
    GatherCandidates(attacker, trigger.m_nTargetKind, candidates);
    // The arrays hold 100 targets, whatever the table asks for.
    const int32_t capacity = std::min<int32_t>(row.maxTarget, static_cast<int32_t>(kAttackTargetCount));
    std::array<float, kAttackTargetCount> distances;
    distances.fill(std::numeric_limits<float>::max());
    const hkvVec3 from = attacker.GetPosition();
    const uint8_t skillKind = row.skillKind;
    for (CMoverEx* candidate : candidates)
    {
        // The area test below applies the same hit filter, but a failed area test still lets the
        // holder of the attacker through. This check keeps a dead holder that can't be hit from
        // being taken that way.
        if (candidate->IsStatus(OBJ_STATUS_DIE) && !candidate->IsCanHit(trigger.m_nHitFilter, skillKind)) continue;
        if (trigger.m_nJudgmentType == 7 && candidate->GetDefenseType() == kDefenceTypeUnblockable) continue;
        if (!IsTargetInArea(*candidate, area, trigger.m_nHitFilter, skillKind))
        {
            // The mover holding the attacker is hit wherever it stands, and lets the attacker go.
            if (candidate->GetID() != attacker.Grab().GetAttackerID()) continue;
            // The holder is bound by the array size only, not by the skill's own limit: with a
            // limit of 3 and three targets taken, it becomes the fourth.
            if (SetAttackTarget(hitCount, candidate->GetID(), reaction, kNoHitPart)) ++hitCount;
            attacker.ReleaseAttachToAttacker();
            continue;
        }
        // Squared lengths order the same way as lengths, so no root is needed. The distance runs
        // from the attacker, not from the centre of the area.
        float carriedDistance = (candidate->GetPosition() - from).getLengthSquared();
        if (hitCount < capacity)
        {
            distances[hitCount] = carriedDistance;
            SetAttackTarget(hitCount, candidate->GetID(), reaction, area.hitPart);
            ++hitCount;
            continue;
        }
        // Full: the nearer one takes the place and carries the farther one on; the last carried one drops out.
        uint32_t carriedId = candidate->GetID();
        // With a limit of 2 and squared distances 100 and 400, a newcomer at 50 takes the first
        // place, the 100 moves on to the second and the 400 drops out. Only id and distance move,
        // because targets found inside this area share one reaction and hit part.
        for (int32_t i = 0; i < capacity; ++i)
        {
            const auto at = static_cast<size_t>(i);
            if (distances[at] <= carriedDistance) continue;
            std::swap(distances[at], carriedDistance);
            std::swap(g_dwAttackTarget[at], carriedId);
        }
    }
}

// Wraps the judgment in a temporary turn of the mover and passes its result on. A missing trigger
// is reported before the mover is touched.
int32_t CMySkillList::ProcessSkillTargets(CMoverEx& mover, const AttackJudgmentTrigger* trigger, const tb_Skill* row,
                                          uint8_t& hitCount)
{
    if (!trigger)
    {
        CDebugLog::GetInstance()->ShowLog(0, "스킬 타겟 정보 얻을 ActionEvent가 없음.");
        return eUSE_NO_TARGET_DATA;
    }
    const float yaw = mover.GetOrientationYaw();
    const float destYaw = mover.GetDestYaw();
    hkvVec3 origin = mover.GetPosition();
    if (trigger->m_nJudgmentType == 0 && trigger->m_aText[1].sz[0] != '\0')
    {
        // A judgment at a bone is made from the bone and turned the way the bone points (a quarter past its yaw).
        hkvVec3 bone;
        hkvQuat rotation;
        // If the bone can't be resolved, the judgment is made from the mover's own position and
        // yaw.
        if (mover.GetBoneWorldSpaceTransformation2(trigger->m_aText[1].c_str(), bone, rotation, false))
        {
            float roll = 0.0f;
            float pitch = 0.0f;
            float boneYaw = 0.0f;
            hkvEulerUtil::ConvertMat3ToEuler_Rad(rotation.getAsMat3(), roll, pitch, boneYaw);
            const float turned = boneYaw * hkvMath::kRadiansToDegrees + 90.0f;
            // The mover itself is turned because the judgment reads its yaw from the mover and not
            // from a parameter.
            mover.SetOrientationYaw(turned);
            mover.SetDestYawMode(turned, 0);
            origin = bone;
        }
    }
    const int32_t result = ProcessAttackJudgment(mover, origin, *trigger, row, hitCount);
    // Both yaws are put back after the judgment, whatever it returned. An early return added above
    // this point would leave the mover turned towards the bone.
    mover.SetOrientationYaw(yaw);
    mover.SetDestYawMode(destYaw, 0);
    return result;
}

// Dispatches by judgment type; types without a case of their own are judged as areas. A result of
// -1 comes from type 4 and from a projectile that was parked for later, 0 from the other paths
// here.
int32_t CMySkillList::ProcessAttackJudgment(CMoverEx& mover, const hkvVec3& origin,
                                            const AttackJudgmentTrigger& trigger, const tb_Skill* row,
                                            uint8_t& hitCount)
{
    switch (trigger.m_nJudgmentType)
    {
    case 1:
    case 6:
        return JudgeProjectile(mover, origin, trigger, row, hitCount);
    case 2:
        return JudgeTrapPlacement(mover, origin, trigger, row);
    case 3:
        return JudgeSummon(mover, trigger);
    case 4:
        return -1;
    default:
        break;
    }
    // Areas and chains can't do without the row, which supplies the start mode and the target
    // limit. Projectiles, traps and summons were dispatched before this check and may run without
    // one.
    if (!row) return 0;
    const tagATTACK_AREA area =
        CalcAttackOffset(mover, AreaOrigin(mover, origin, *row), mover.GetOrientationYaw(), trigger);
    if (trigger.m_nJudgmentType == 5)
    {
        // Online, only the client controlling the mover sends the request; for other movers
        // nothing happens here, so a chain is not requested twice.
        if (IsLocalSimulation())
            CreateChainAttack(mover, area, trigger, hitCount, *row);
        else if (mover.Identity().IsLocalControl())
            CPacketParser::ClientSocket().SendChain(mover, static_cast<int32_t>(row->id),
                                                    static_cast<int16_t>(trigger.m_nIndex), CameraOrientation());
        return 0;
    }
    CollectAreaTargets(mover, area, trigger, hitCount, *row);
    return 0;
}

// Works in two passes when the trigger has a delay: with m_bDelayedProjectile set, the aim is
// parked on the mover; with it clear, the parked aim is fetched and fired. A shot without a delay
// goes straight through.
int32_t CMySkillList::JudgeProjectile(CMoverEx& mover, const hkvVec3& origin, const AttackJudgmentTrigger& trigger,
                                      const tb_Skill* row, uint8_t& hitCount)
{
    CMover::SDelayedProjectile aim;
    // The parked aim keeps the trigger's address, which is also the key for finding it again, so
    // the trigger must outlive the wait.
    aim.trigger = &trigger;
    aim.skillId = SkillIdOf(row, mover);
    aim.origin = origin;
    aim.direction = RotatedAboutUp(hkvVec3(0.0f, -1.0f, 0.0f), mover.GetDestYaw());
    aim.orientation = CrossHairOrientation();
    aim.yaw = mover.GetOrientationYaw();
    aim.pitch = AimPitchOf(mover);
    if (m_bDelayedProjectile && trigger.m_fProjectileDelay > 0.0f)
    {
        aim.delay = trigger.m_fProjectileDelay;
        // The due time is absolute on the engine timer: a delay of 0.3 parked at 12.0 falls due at
        // 12.3.
        aim.dueTime = Vision::GetTimer()->GetTime() + trigger.m_fProjectileDelay;
        mover.SetDelayedProjectile(aim);
        return -1;
    }
    if (!m_bDelayedProjectile)
    {
        if (const CMover::SDelayedProjectile* parked = mover.GetUsedDelayedProjectile(&trigger))
        {
            // The parked aim replaces the fresh one, so the shot leaves as it was aimed when
            // parked. It is copied before the delete, because the pointer refers to the entry
            // being removed.
            aim = *parked;
            mover.DeleteDelayedProjectile(parked);
        }
    }
    // The spread is drawn only once a shot is really made, and the same pair goes either to the
    // local shot or into the request.
    const int16_t spreadX = DrawSpread(trigger.m_nSpreadX);
    const int16_t spreadY = DrawSpread(trigger.m_nSpreadY);
    if (IsLocalSimulation() || !mover.IsAttackJudgmentEnabled(trigger))
    {
        // The spread reaches the shot through the mover and is zeroed afterwards, so that it
        // doesn't carry over to a later one.
        mover.SetCurRandomShootProjectileDirX(spreadX);
        mover.SetCurRandomShootProjectileDirY(spreadY);
        ShootProjectiles(mover, trigger, row, aim.origin, aim.direction, aim.yaw, aim.pitch, hitCount);
        mover.SetCurRandomShootProjectileDirX(0.0f);
        mover.SetCurRandomShootProjectileDirY(0.0f);
    }
    else if (mover.Identity().IsLocalControl())
    {
        hkvVec3 orientation = aim.orientation;
        // Here the shot follows the body instead of the crosshair, with the yaw turned half round:
        // 90 becomes 270.
        if (trigger.m_nAimMode == 0 && AttacksAlongFacing(row))
        {
            orientation = mover.GetOrientation();
            orientation.x = mover.GetOrientationYaw() + 180.0f;
        }
        // The pitch overwrites the third component in both cases, so it must come after the choice
        // above.
        orientation.z = aim.pitch;
        CPacketParser::ClientSocket().SendProjectile(mover, aim.skillId, static_cast<int16_t>(trigger.m_nIndex),
                                                     aim.origin, orientation, aim.direction, aim.yaw, aim.pitch,
                                                     spreadX, spreadY);
    }
    return 0;
}

// Picks a scattered place on the ground, then either asks the server for the monster or creates it
// here in the local simulation.
int32_t CMySkillList::JudgeSummon(CMoverEx& mover, const AttackJudgmentTrigger& trigger)
{
    const tagATTACK_AREA area = CalcAttackOffset(mover, mover.GetPosition(), mover.GetOrientationYaw(), trigger);
    hkvVec3 position = area.Centre();
    // A reach below zero from the data still scatters by at least one unit.
    const int32_t r = std::max(1, static_cast<int32_t>(area.reach) + 1);
    position.x += static_cast<float>(OS::Rand() % (2 * r) - r);
    position.y += static_cast<float>(OS::Rand() % (2 * r) - r);
    // The drop follows the scatter, since the ground height depends on the final x and y.
    if (s_worldView) s_worldView->DropToGround(position, kSummonDropProbe);
    float yaw = mover.GetDestYaw() + trigger.m_fScopeAngle;
    // Brings a sum past the half turn back into range: 170 + 30 = 200 becomes -160.
    if (yaw > 180.0f) yaw -= 360.0f;
    if (!IsLocalSimulation())
    {
        if (mover.Identity().IsLocalControl())
            CPacketParser::ClientSocket().send_eSUB_CMD_MONSTER_CLIENT_SPAWN(position.x, position.y, position.z, yaw,
                                                                             trigger.m_nTargetValue);
        return 0;
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return 0;
    // The shared counter moves on even if the creation below fails, so an id is not handed out
    // twice by this path.
    const auto id = static_cast<uint32_t>(CMover::m_sCreateMonsterID++);
    CMonster* monster =
        objects->CreateMonster(position, id, static_cast<uint32_t>(trigger.m_nTargetValue), nullptr, nullptr);
    if (!monster) return 0;
    monster->SetOrientationYaw(yaw);
    // The owner id ties the monster to its summoner, and the nation is taken over from the
    // summoner as well.
    monster->Summons().SetOwnerID(mover.GetID());
    monster->SetNation(mover.GetNation());
    return 0;
}

int32_t CMySkillList::JudgeTrapPlacement(CMoverEx& mover, const hkvVec3& origin, const AttackJudgmentTrigger& trigger,
                                         const tb_Skill* row)
{
    // Traps are placed directly in the local simulation, and also online when the judgment is not
    // enabled for this mover. Otherwise the controlling client sends a projectile request without
    // spread, and other clients do nothing.
    if (!IsLocalSimulation() && mover.IsAttackJudgmentEnabled(trigger))
    {
        if (mover.Identity().IsLocalControl())
            CPacketParser::ClientSocket().SendProjectile(
                mover, SkillIdOf(row, mover), static_cast<int16_t>(trigger.m_nIndex), origin, CameraOrientation(),
                RotatedAboutUp(hkvVec3(0.0f, -1.0f, 0.0f), mover.GetDestYaw()), mover.GetOrientationYaw(),
                AimPitchOf(mover), 0, 0);
        return 0;
    }
    PlaceTraps(mover, origin, trigger, row);
    return 0;
}
