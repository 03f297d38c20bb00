// Traps, projectiles and chains of the attack judgments: where a trap goes (random places from the shared
// table, a line, one point), which projectile a judgment fires and where it flies, and the chains' ids. The
// entities themselves are the game plug-in's; they report their hits back as trap hits and scope messages.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/SkillWorldView.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/Sound/VFmodEvent.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/CItem.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "Platform/GamePlugin/GameProjectile.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VScopeVisualizer.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Physics/vHavokRaycast.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace
{
// A bullet starts this far above the given origin.
constexpr float kBulletLaunchHeight = 120.0f;
// Shortest interval a flying projectile may get.
constexpr float kMinimumInterval = 0.1f;
// Judgment numbers come in blocks of this size, one block for each action.
constexpr int32_t kJudgmentsPerAction = 50;
constexpr float kMissileGravity = 980.0f;
// Action type whose shots each take the next queued target from the mover.
constexpr uint8_t kActionTypeQueuedTargets = 6;

// The projectile kinds by class name; naming their types also keeps them in the program.
const VType* ProjectileType(const char* className)
{
    // Built on the first call and kept. A name that matches none gives null, on which the callers
    // create nothing.
    static const VType* const kKinds[] = {Bullet::GetClassTypeId(), GuidedMissile::GetClassTypeId(),
                                          CurveMissile::GetClassTypeId(), GroundMissile::GetClassTypeId(),
                                          Missile::GetClassTypeId()};
    for (const VType* kind : kKinds)
        if (std::strcmp(kind->GetClassName(), className) == 0) return kind;
    return nullptr;
}

// Where an instant bullet flies: the aim ray's end, through the screen's aiming point from the camera (without a
// camera or the program's view of it, along the shooter's facing from the launch point).
struct BulletAim
{
    hkvVec3 end;
};

BulletAim AimBullet(const SkillWorldView* view, const hkvVec3& launch, const hkvVec3& facing, float range)
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    float x = 0.0f;
    float y = 0.0f;
    if (view) view->ScreenCenter(x, y);
    hkvVec3 aim;
    // The order matters: without a view x and y are meaningless, and a camera implies a context,
    // so the last call has both.
    if (!view || !camera || !context->GetTraceDirFromScreenPos(x, y, aim, range))
    {
        // Normalized first, so the flight is exactly range long whatever length facing has.
        hkvVec3 along = facing;
        along.normalizeIfNotZero();
        return {launch + along * range};
    }
    // The range is measured from the camera, not from the launch point.
    const hkvVec3 start = camera->GetPosition();
    BulletAim bullet{start + aim};
    // The ground the aim meets ahead of the launch point ends the flight there; ground behind the shooter (the
    // camera looking down past it) does not.
    VisTraceLineInfo_t ground;
    // The trace returns true when nothing is in the way. The dot product is positive just for
    // ground that lies ahead of the launch point as seen along the aim.
    if (!VisCollisionToolkit_cl::GetInstance().TraceLine(start, bullet.end, -1, ground) && ground.detected &&
        aim.dot(ground.touchPoint - launch) > 0.0f)
        bullet.end = ground.touchPoint;
    return bullet;
}

// What the instant bullet strikes: the nearest collider on its line, when that is a monster it may hit. A wall
// or any other character nearer the shooter takes the shot.
CMoverEx* BulletTarget(const hkvVec3& launch, const hkvVec3& end, const AttackJudgmentTrigger& trigger,
                       const tb_Skill* row)
{
    vHavokRaycast ray;
    ray.m_vStart = launch;
    ray.m_vEnd = end;
    if (vHavokPhysicsModule::GetInstance().PerformRaycast(ray) == 0) return nullptr;
    const vHavokRaycast::Hit& nearest = ray.m_hits[0];
    // Other kinds of collider end the shot with no target, as does an entity that is not a
    // monster.
    if (nearest.kind != vHavokRaycast::kHitRigidBody && nearest.kind != vHavokRaycast::kHitEntity) return nullptr;
    auto* mover = dynamic_cast<CMoverEx*>(nearest.entity);
    if (!mover || mover->GetType() != TYPE_OBJ_MONSTER) return nullptr;
    return mover->IsCanHit(trigger.m_nHitFilter, row ? row->skillKind : 0) ? mover : nullptr;
}

// The local player's missile goes where the camera looks, turned by the launch angles (first angle yaw, second
// pitch, third roll), unless the judgment aims otherwise or the control options make attacks follow the
// character's facing. The rotation's first axis is the flight, its second the launch frame's side.
std::optional<hkvMat3> MissileCameraAim(const CMoverEx& mover, const AttackJudgmentTrigger& trigger,
                                        const tb_Skill* row)
{
    // No value makes ShootProjectiles fall back to the direction worked out from yaw, pitch and
    // the launch angles.
    if (!mover.IsMyPlayer() || trigger.m_nAimMode != 0 || CMySkillList::AttacksAlongFacing(row)) return std::nullopt;
    const VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    if (!camera) return std::nullopt;
    // The camera looks along its rotation's second axis; turned a quarter about its up axis, its first axis
    // points ahead as an object's does, which the launch angles turn from.
    hkvMat3 ahead;
    ahead.setRotationMatrixZ(90.0f);
    const hkvVec3& angles = trigger.m_vLaunchAngle;
    // The factors apply from right to left: the launch angles turn first, in the frame that points
    // ahead of the camera, and the camera's rotation carries the result into the world. Swapping
    // them would turn the missile about world axes.
    return camera->GetRotationMatrix() * ahead *
           hkvEulerUtil::ConvertEulerToMat3_Rad(angles.z * hkvMath::kDegreesToRadians,
                                                angles.y * hkvMath::kDegreesToRadians,
                                                angles.x * hkvMath::kDegreesToRadians);
}

// The weapon whose model a judgment's projectile or chain takes, when the judgment asks for it; null otherwise.
const CItem* WeaponModelItem(const CMoverEx& mover, const AttackJudgmentTrigger& trigger)
{
    if (!trigger.m_bUseWeaponModel || !mover.GetEquip()) return nullptr;
    return mover.GetEquip()->GetEquipItem(CharacterEquipmentModels::kLeftHandSlot);
}

// The pitch other movers' missiles rise by: a defensive weapon aims with its own pitch, every other mover flies
// level.
float MissilePitch(const CMoverEx& mover, float pitch)
{
    // The sign is flipped because CalcLaunchDirection lowers the flight for a positive angle. With
    // a pitch of 30 and no launch angle or spread it gets -30, and the direction's height becomes
    // +0.5.
    const auto* monster = dynamic_cast<const CMonster*>(&mover);
    return monster && monster->IsDefensiveWeapon() ? -pitch : 0.0f;
}

// The particle of a camera-aimed missile faces its flight: (yaw + 90, 0, roll + pitch) of the aim's angles.
hkvVec3 ParticleOrientationOf(const hkvMat3& aim)
{
    float roll = 0.0f;
    float pitch = 0.0f;
    float yaw = 0.0f;
    // Angles come back in radians and leave in degrees: yaw 30, pitch 10 and roll 0 give (120, 0,
    // 10).
    hkvEulerUtil::ConvertMat3ToEuler_Rad(aim, roll, pitch, yaw);
    return {yaw * hkvMath::kRadiansToDegrees + 90.0f, 0.0f, (roll + pitch) * hkvMath::kRadiansToDegrees};
}

// A sound event of the trigger at a point, started once; null for no name.
VFmodEvent* PlayTriggerSound(const Text128& name, const hkvVec3& position)
{
    if (name.sz[0] == '\0') return nullptr;
    return GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, name.c_str(), position);
}

// An empty name makes no call, so the trap keeps what it has for that shape.
void SetParticleIfNamed(FlareHole_cl& trap, int32_t shape, const Text128& name)
{
    if (name.sz[0] != '\0') trap.SetParticle(shape, name.c_str());
}

// The trap area drawn for developers while the scope visualiser is on.
void ShowTrapScope(CMoverEx& owner, const hkvVec3& position, float yaw, const AttackJudgmentTrigger& trigger,
                   int32_t index)
{
    if (!VScopeVisualizer::IsEnableScopeVisualizer()) return;
    if (auto* detector = owner.GetComponentOfType<AnimationTriggerDetectorComponent>())
        detector->BuildExtraScopeObjectForTrap(position, yaw, &trigger, &owner, index);
}

// Creates, equips, starts and registers one trap. Everything that places a trap ends here, and
// null means that the entity could not be created.
FlareHole_cl* CreateFlareHole(const hkvVec3& position, CMoverEx& owner, const AttackJudgmentTrigger& trigger,
                              int32_t skillId, float yaw, int32_t index)
{
    // Created at the origin; Start below puts it in its place.
    auto* trap = dynamic_cast<FlareHole_cl*>(
        Vision::Game.CreateEntity(FlareHole_cl::GetClassTypeId()->GetClassName(), hkvVec3(0.0f, 0.0f, 0.0f)));
    if (!trap) return nullptr;
    SetParticleIfNamed(*trap, FlareHole_cl::eTRAP_PARTICLE_MAIN, trigger.m_szParticle);
    // The letters do not follow the order: C goes to the second shape and B to the third.
    SetParticleIfNamed(*trap, FlareHole_cl::eTRAP_PARTICLE_SECOND, trigger.m_szParticleC);
    SetParticleIfNamed(*trap, FlareHole_cl::eTRAP_PARTICLE_THIRD, trigger.m_szParticleB);
    if (trigger.m_szSound.sz[0] != '\0') trap->SetExplodeSound(trigger.m_szSound.c_str());
    trap->m_fLife = trigger.m_fProjectileLife;
    // An interval of 0 stands for a judgment that uses none.
    trap->m_fInfluenceInterval = trigger.m_bUseInterval ? trigger.m_fInterval : 0.0f;
    trap->m_fInfluenceRadius = trigger.m_fScopeRange;
    trap->m_nFlareValue = trigger.m_nFlareValue;
    trap->m_nExplodeType = trigger.m_nExplodeType;
    trap->m_byHitFilter = static_cast<uint8_t>(trigger.m_nHitFilter);
    trap->SetExplodeRange(trigger.m_aExplodeScope);
    trap->SetExplodeDelayTime(trigger.m_fExplodeDelay);
    trap->SetExplodeFaction(trigger.m_nExplodeFaction);
    trap->m_byShape = static_cast<uint8_t>(trigger.m_nScopeShape);
    // Comes after the settings above, so the trap starts with its particles, life and radius in
    // place.
    trap->Start(position, owner.GetID());
    // The looping sound is handed to the trap, while the start sound below plays on its own.
    if (VFmodEvent* loop = PlayTriggerSound(trigger.m_szLoopSound, position)) trap->SetSoundObject(loop);
    PlayTriggerSound(trigger.m_szStartSound, position);
    trap->SetOwnerInfo(skillId, &trigger, CGeneral::GetInstance() ? CGeneral::GetInstance()->m_iTestClient : 0);
    owner.RegisterTrap(*trap);
    ShowTrapScope(owner, position, yaw, trigger, index);
    CDebugLog::GetInstance()->ShowLog(1, "CreateFlareHole>> skill(%d) judgment(%d) at(%.0f,%.0f,%.0f)", skillId,
                                      trigger.m_nIndex, position.x, position.y, position.z);
    return trap;
}

std::string NameOf(const Text128& text)
{
    return text.c_str();
}

// What a missile takes beyond a bullet, handed over as the judgment holds it.
GameProjectile::MissileSettings MissileSettingsOf(const AttackJudgmentTrigger& trigger)
{
    // The guiding values are copied only for a guided judgment; otherwise the struct keeps its
    // defaults.
    GameProjectile::MissileSettings missile;
    if (trigger.m_bGuided)
    {
        missile.guideValueA = trigger.m_fGuideValueA;
        missile.guideValueB = trigger.m_fGuideValueB;
        missile.guideValueC = trigger.m_nGuideValueC;
        missile.guideFlag = trigger.m_bGuideFlag;
    }
    missile.localSimulation = IsLocalSimulation() ? 1 : 0;
    missile.motionFlag = trigger.m_nProjectileFlagA;
    missile.explodeType = trigger.m_nExplodeType;
    missile.motionValue = trigger.m_nProjectileValueA;
    missile.gravity = kMissileGravity;
    missile.targetMode = trigger.m_nTargetMode;
    // The same aim mode makes ProjectileClassName choose the ground missile, so class and flag
    // have to change together.
    missile.ground = trigger.m_nAimMode == 2 ? 1 : 0;
    missile.flagD = trigger.m_nProjectileFlagD;
    missile.valueD = trigger.m_nProjectileValueD;
    missile.flagE = trigger.m_nProjectileFlagE;
    missile.flagF = trigger.m_nProjectileFlagF;
    missile.flagG = trigger.m_nProjectileFlagG;
    missile.valueB = trigger.m_nProjectileValueB;
    missile.valueC = trigger.m_nProjectileValueC;
    missile.flagB = trigger.m_nProjectileFlagB;
    missile.flagC = trigger.m_nProjectileFlagC;
    return missile;
}

// The launch, life, effects, sounds and target bytes of a projectile from its judgment.
void SetUpProjectile(GameProjectile& projectile, CMoverEx& mover, const AttackJudgmentTrigger& trigger,
                     const hkvVec3& dir, const VisAnimSequenceSet_cl* skillAnimations)
{
    projectile.m_particle = NameOf(trigger.m_szParticle);
    // dir has to be of unit length, or the projectile would not fly at the judgment's speed; both
    // callers normalize it beforehand.
    projectile.Launch(dir * trigger.m_fProjectileSpeed, mover.GetID());
    projectile.m_fLife = trigger.m_fProjectileLife;
    projectile.m_effectB = NameOf(trigger.m_szParticleB);
    projectile.m_effectC = NameOf(trigger.m_szParticleC);
    projectile.m_soundName = NameOf(trigger.m_szSound);
    projectile.m_byTargetKind = static_cast<uint8_t>(trigger.m_nTargetKind);
    projectile.m_byHitFilter = static_cast<uint8_t>(trigger.m_nHitFilter);
    // Projectiles that do not fly skip the missile settings, the clearing of the target and the
    // interval.
    if (projectile.IsFlying())
    {
        projectile.m_missile = MissileSettingsOf(trigger);
        // A missile that chases the character's target takes its place: the target is cleared.
        if (trigger.m_nTargetMode == 2) mover.SetTargetID(kNoObjectID);
        // An interval of 0.02 is raised to 0.1, while 0.5 stays. Traps and chains take the
        // judgment's interval without this limit.
        if (trigger.m_bUseInterval) projectile.m_fInterval = std::max(kMinimumInterval, trigger.m_fInterval);
    }
    if (VFmodEvent* start = PlayTriggerSound(trigger.m_szStartSound, projectile.GetPosition()))
        projectile.SetStartSound(start);
    if (VFmodEvent* loop = PlayTriggerSound(trigger.m_szLoopSound, projectile.GetPosition()))
        projectile.SetLoopSound(loop);
    // A path animation needs both a name and the skill list's animation set; without either the
    // projectile has none.
    const std::string pathAnimation = NameOf(trigger.m_szPathAnim);
    if (!pathAnimation.empty() && skillAnimations)
        projectile.SetPathAnimation(skillAnimations->GetSequence(pathAnimation.c_str()));
}
} // namespace

// Depends on nothing but the trigger and the three numbers, so equal numbers give equal places.
// Distances 100 to 300 and an angle range of 90 with the numbers 250, 100 and 4: 250 % 201 + 100 =
// 149, 100 % 91 = 9, and the even third number turns the angle to -9.
CMySkillList::RandomTrapPlace CMySkillList::CalcRandomTrapPlace(const AttackJudgmentTrigger& trigger, int32_t r1,
                                                                int32_t r2, int32_t r3)
{
    // A band or range narrower than one unit still divides by one.
    const int32_t band = std::max(1, static_cast<int32_t>(trigger.m_fTrapMaxDist - trigger.m_fTrapMinDist) + 1);
    const int32_t range = std::max(1, static_cast<int32_t>(trigger.m_fTrapAngleRange + 1.0f));
    RandomTrapPlace place;
    place.distance = r1 % band + static_cast<int32_t>(trigger.m_fTrapMinDist);
    place.angle = r2 % range;
    if (r3 % 2 == 0) place.angle = -place.angle;
    return place;
}

// Gives the first number of the block that holds the judgment: 50 gives 49 - 49 + 1 = 1, 51 gives
// 51, and 75 gives 74 - 24 + 1 = 51.
int32_t CMySkillList::FirstJudgmentNumberOfAction(int32_t number)
{
    // Numbers run 1..50, 51..100: counted from 0 the fiftieth judgment stays in its own action.
    const int32_t fromZero = number - 1;
    return fromZero - fromZero % kJudgmentsPerAction + 1;
}

// Without a repeat interval the whole count is placed at once. With one, a single trap is placed
// now and the rest wait in m_vecPendingTrap for Update: a count of 5 places one and queues four.
// The result counts just the traps placed by this call.
int32_t CMySkillList::PlaceTraps(CMoverEx& mover, const hkvVec3& origin, const AttackJudgmentTrigger& trigger,
                                 const tb_Skill* row)
{
    const int32_t skillId = SkillIdOf(row, mover);
    const bool repeated = trigger.m_fRepeatInterval > 0.0f;
    const int32_t count = repeated ? 1 : trigger.m_nRepeatCount;
    // Random traps turn with the way the mover is turning to, a line with the way it faces; the repeats keep it.
    const float yaw = trigger.m_nRepeatType == 1 ? mover.GetDestYaw() : mover.GetOrientationYaw();
    // Only the random and line types repeat over time. Other types end in PlaceGroundTrap, which
    // places one trap whatever the count.
    if ((trigger.m_nRepeatType == 1 || trigger.m_nRepeatType == 2) && repeated && trigger.m_nRepeatCount >= 2)
    {
        auto pending = std::make_unique<PendingTrapJudgment>();
        pending->nAttackerId = mover.GetID();
        pending->spTrigger = const_cast<AttackJudgmentTrigger*>(&trigger);
        pending->fInterval = trigger.m_fRepeatInterval;
        pending->nRemaining = trigger.m_nRepeatCount - 1;
        // Origin and yaw are fixed now, so later repeats stay with the cast even if the mover has
        // walked on or turned. The mover itself is kept by id.
        pending->vBase = origin;
        pending->fYaw = yaw;
        pending->nValueA = skillId;
        m_vecPendingTrap.push_back(std::move(pending));
    }
    return PlaceTrapBatch(mover, origin, yaw, trigger, row, count, 0);
}

// Places count traps of one judgment. PlaceTraps calls it with step 0 and Update with the step
// reached so far; firstStep matters just for the line type.
int32_t CMySkillList::PlaceTrapBatch(CMoverEx& mover, const hkvVec3& origin, float yaw,
                                     const AttackJudgmentTrigger& trigger, const tb_Skill* row, int32_t count,
                                     int32_t firstStep)
{
    const int32_t skillId = SkillIdOf(row, mover);
    int32_t placed = 0;
    if (trigger.m_nRepeatType == 1)
    {
        const SystemOption& option = SystemOption::GetInstance();
        for (int32_t index = 0; index < count; ++index)
        {
            // Three statements rather than nested calls, because the order in which arguments are
            // evaluated is not fixed. Each trap draws its three indexes in the same order:
            // distance, angle, sign. Drawing them differently would place the traps elsewhere for
            // the same sequence.
            const int32_t i1 = mover.CreateRandomTrapIndex();
            const int32_t i2 = mover.CreateRandomTrapIndex();
            const int32_t i3 = mover.CreateRandomTrapIndex();
            const int32_t r1 = option.nTrapRand(i1);
            const int32_t r2 = option.nTrapRand(i2);
            const int32_t r3 = option.nTrapRand(i3);
            CDebugLog::GetInstance()->ShowLog(1, "CreateRandomTrap > [%d] %d, %d, %d ", i3, r1, r2, r3);
            const RandomTrapPlace place = CalcRandomTrapPlace(trigger, r1, r2, r3);
            const hkvVec3 centre = origin + RotatedAboutUp(trigger.m_vTrapOffset, yaw);
            // The trap offset moves the centre, turned with yaw; the random distance and angle are
            // then counted from that centre.
            const hkvVec3 position =
                centre + RotatedAboutUp(hkvVec3(0.0f, -static_cast<float>(place.distance), 0.0f), yaw + place.angle);
            if (CreateFlareHole(position, mover, trigger, skillId, yaw, index)) ++placed;
        }
        return placed;
    }
    const tagATTACK_AREA area = CalcAttackOffset(mover, origin, yaw, trigger);
    if (trigger.m_nRepeatType == 2)
    {
        const hkvVec3 step = RotatedAboutUp(trigger.m_vTrapOffset, yaw);
        // Trap k stands k offsets from the area's centre. An offset 200 long puts steps 0, 1 and 2
        // at 0, 200 and 400, so the repeats continue the line where the first trap began it.
        for (int32_t k = firstStep; k < firstStep + count; ++k)
            if (CreateFlareHole(area.Centre() + step * static_cast<float>(k), mover, trigger, skillId, yaw, 0))
                ++placed;
        return placed;
    }
    return PlaceGroundTrap(mover, trigger, skillId, origin);
}

// Places a single trap. The point is settled in stages, each able to override the one before: the
// cursor or the given position, the stored target position, the attack offset, then the
// corrections for follow-up traps and height.
int32_t CMySkillList::PlaceGroundTrap(CMoverEx& mover, const AttackJudgmentTrigger& trigger, int32_t skillId,
                                      const hkvVec3& position)
{
    const bool ground = mover.IsGroundTargetAction();
    // A ground-target action has one trap at a time; while it is there a further call places
    // nothing.
    if (ground && mover.GroundTarget().HasTrap()) return 0;
    hkvVec3 point = ground ? PickGroundTarget() : position;
    if (trigger.m_aByte[0]) point = mover.GroundTarget().GetStoredTargetPos();
    point = CalcAttackOffset(mover, point, mover.GetOrientationYaw(), trigger).Centre();
    // A follow-up trap stays exactly over the given position, so just the height of the worked-out
    // point is kept.
    if (trigger.m_nJudgmentType == AttackJudgmentTrigger::kJudgmentFollowUpTrap)
    {
        point.x = position.x;
        point.y = position.y;
    }
    // Outside the local simulation the given height counts, so a follow-up trap then ends up
    // exactly at the given position.
    if (!IsLocalSimulation()) point.z = position.z;
    FlareHole_cl* trap = CreateFlareHole(point, mover, trigger, skillId, mover.GetOrientationYaw(), 0);
    if (!trap) return 0;
    // Remembered for the check at the top.
    if (ground) mover.GroundTarget().SetTrap(trap);
    return 1;
}

// Only stores the hit; Update runs it through UpdateTraps. That lets a hit be reported in the
// middle of a judgment without placing new traps while its targets are still being worked on. The
// target is kept by id, with -1 for none.
void CMySkillList::QueueTrapHit(const CMoverEx& mover, const hkvVec3& position, int32_t skillId,
                                const AttackJudgmentTrigger& trigger, const CMoverEx* target)
{
    auto hit = std::make_unique<PendingTrapHit>();
    hit->nAttackerId = mover.GetID();
    hit->spTrigger = const_cast<AttackJudgmentTrigger*>(&trigger);
    hit->vPosition = position;
    hit->nValueA = skillId;
    hit->nValueB = trigger.m_nIndex;
    hit->nValueC = target ? static_cast<int32_t>(target->GetID()) : -1;
    m_vecPendingTrapHit.push_back(std::move(hit));
}

// Looks through the judgments of the source's action for follow-up traps and places each one whose
// conditions fit the hit.
void CMySkillList::UpdateTraps(CMoverEx& mover, const hkvVec3& hitPosition, int32_t skillId,
                               const AttackJudgmentTrigger& source, const CMoverEx* target)
{
    if (!source.m_bHasFollowUp) return;
    const tb_Skill* row = FindSkillRow(skillId);
    const uint8_t skillKind = row ? row->skillKind : 0;
    const CMover::FilterData filter = mover.GetFilterData(skillId);
    const int32_t first = FirstJudgmentNumberOfAction(source.m_nIndex);
    // The action's judgments in number order: the n-th attack event of the action is judgment first + n.
    for (int32_t number = first;; ++number)
    {
        const auto* follow =
            dynamic_cast<const AttackJudgmentTrigger*>(mover.ActionData().GetAttackEvent(mover, number - first));
        // Ends at the first event that is missing or is not an attack judgment, so the numbering
        // of an action must have no gaps.
        if (!follow) break;
        // The source is passed over so that it cannot follow up on itself.
        if (number == source.m_nIndex || follow->m_nJudgmentType != 4) continue;
        if (CharacterActionData::IsTriggerFiltered(filter.low, filter.high, follow->m_nFilterLow,
                                                   static_cast<int32_t>(follow->m_nFilterHigh)))
            continue;
        // Mode 0 asks for a target that the source may hit; the modes tested next ask for the
        // opposite, a hit without a target. Other modes place the trap either way.
        if (source.m_nTrapTargetMode == 0 &&
            !(target && const_cast<CMoverEx*>(target)->IsCanHit(source.m_nHitFilter, skillKind)))
            continue;
        if ((source.m_nTrapTargetMode == 1 || source.m_nTrapTargetMode == 3) && target) continue;
        // In this case no trap is placed here. The mover under local control sends the judgment
        // over the network, and for other movers nothing is done.
        if (!IsLocalSimulation() && mover.IsAttackJudgmentEnabled(*follow))
        {
            if (mover.Identity().IsLocalControl())
                CPacketParser::GetInstance().GetSocket().SendProjectile(
                    mover, skillId, static_cast<int16_t>(follow->m_nIndex), mover.GetPosition(), CameraOrientation(),
                    RotatedAboutUp(hkvVec3(0.0f, -1.0f, 0.0f), mover.GetDestYaw()), mover.GetOrientationYaw(),
                    AimPitchOf(mover), 0, 0);
            continue;
        }
        // Repeat type 0 puts the trap where the hit was; the random and line types start from the
        // mover.
        PlaceTraps(mover, follow->m_nRepeatType == 0 ? hitPosition : mover.GetPosition(), *follow, row);
    }
}

// The order decides: a scope angle of 1 or less makes a bullet even if the judgment is guided, and
// guided wins over curved. The names have to match the class names that ProjectileType compares.
const char* CMySkillList::ProjectileClassName(const AttackJudgmentTrigger& trigger)
{
    if (trigger.m_fScopeAngle <= 1.0f) return "Bullet";
    if (trigger.m_bGuided) return "GuidedMissile";
    if (trigger.m_bCurveMissile) return "CurveMissile";
    return trigger.m_nAimMode == 2 ? "GroundMissile" : "Missile";
}

// With all angles 0 and yaw 0, a is -90 and the result is (0, -1, 0), the forward direction used
// for movers here; yaw 90 gives (1, 0, 0). A positive b points down: 30 gives a height of -0.5.
// The result has unit length.
hkvVec3 CMySkillList::CalcLaunchDirection(const hkvVec3& angles, float yaw, float pitch, int32_t spreadX,
                                          int32_t spreadY)
{
    float a = angles.x + yaw - 90.0f + static_cast<float>(spreadX);
    // Folds by one turn at most, which is enough when the sum is less than two turns; sine and
    // cosine do not depend on it.
    if (a > 360.0f)
        a -= 360.0f;
    else if (a < -360.0f)
        a += 360.0f;
    const float b = angles.y + pitch + static_cast<float>(spreadY);
    // The first axis of the rotation yaw a, pitch b (the roll does not move the first axis).
    const float ca = std::cos(a * hkvMath::kDegreesToRadians);
    const float sa = std::sin(a * hkvMath::kDegreesToRadians);
    const float cb = std::cos(b * hkvMath::kDegreesToRadians);
    const float sb = std::sin(b * hkvMath::kDegreesToRadians);
    return {ca * cb, sa * cb, -sb};
}

// Fires one projectile. A bullet finds its target at once and adds it to the target arrays; a
// missile flies on as an entity and adds nothing here. During a cut scene nothing is fired.
void CMySkillList::ShootProjectiles(CMoverEx& mover, const AttackJudgmentTrigger& trigger, const tb_Skill* row,
                                    const hkvVec3& origin, const hkvVec3& direction, float yaw, float pitch,
                                    uint8_t& hitCount)
{
    if (s_worldView && s_worldView->CutScenePlaying()) return;
    const char* className = ProjectileClassName(trigger);
    hkvVec3 launch = origin;
    hkvVec3 dir;
    std::optional<hkvMat3> cameraAim;
    BulletAim bullet;
    if (trigger.m_fScopeAngle <= 1.0f)
    {
        launch.z += kBulletLaunchHeight;
        bullet = AimBullet(s_worldView, launch, direction, trigger.m_fScopeRange);
        // Runs from the raised launch point to where the camera aims, so the bullet meets the
        // screen's aiming point although it does not start at the camera.
        dir = bullet.end - launch;
    }
    else
    {
        // Judgment type 6 shifts the launch point in the mover's own frame, before the direction
        // is known. The other types only raise it here, and type 1 adds its forward and side shift
        // later, along the flight.
        if (trigger.m_nJudgmentType == 6)
            launch += RotatedAboutUp(hkvVec3(trigger.m_fLaunchForward, trigger.m_fLaunchUp, trigger.m_fLaunchHeight),
                                     mover.GetDestYaw() - 90.0f);
        else
            launch.z += trigger.m_fLaunchHeight;
        // The given direction serves as the side unless the camera aims the missile; then the side
        // comes from the same rotation as the flight.
        hkvVec3 side = direction;
        cameraAim = MissileCameraAim(mover, trigger, row);
        if (cameraAim)
        {
            dir = cameraAim->getColumn(0);
            side = cameraAim->getColumn(1);
        }
        else
            dir = CalcLaunchDirection(trigger.m_vLaunchAngle, yaw, MissilePitch(mover, pitch),
                                      static_cast<int32_t>(mover.GetCurRandomShootProjectileDirX()),
                                      static_cast<int32_t>(mover.GetCurRandomShootProjectileDirY()));
        // Has to wait until dir is known, since the forward shift follows the flight itself,
        // including its pitch and spread.
        if (trigger.m_nJudgmentType == 1) launch += dir * trigger.m_fLaunchForward + side * trigger.m_fLaunchUp;
    }
    // A bullet's dir still spans the whole flight at this point; SetUpProjectile multiplies it by
    // the speed and needs unit length.
    dir.normalizeIfNotZero();
    // A skill that takes its marked targets one by one shoots each shot at the next of them.
    if (mover.GetActionType(row) == kActionTypeQueuedTargets) mover.PopChargeTarget();
    const VType* kind = ProjectileType(className);
    auto* projectile =
        kind ? dynamic_cast<GameProjectile*>(Vision::Game.CreateEntity(kind->GetClassName(), launch)) : nullptr;
    if (!projectile) return;
    SetUpProjectile(*projectile, mover, trigger, dir, m_spSkillAnimSet.GetPtr());
    projectile->SetOwnerInfo(SkillIdOf(row, mover), &trigger);
    // Only a camera-aimed missile has a rotation to turn its particle by.
    if (cameraAim) projectile->SetParticleOrientation(ParticleOrientationOf(*cameraAim));
    if (const CItem* weapon = WeaponModelItem(mover, trigger)) projectile->m_modelPath = weapon->GetModelPath();
    // The projectile carries the byte that the quick slots read as the skill's stance flag.
    if (const tb_Skill* current = FindSkillRow(static_cast<int32_t>(mover.GetCurSkillTableIdx())))
        projectile->m_byProjectileValue = current->attitudeFlag;
    const VisAnimSequence_cl* path = projectile->GetPathAnimation();
    CDebugLog::GetInstance()->ShowLog(1, "ShootProjectiles>> %s skill(%d) from(%.0f,%.0f,%.0f) path(%s)", className,
                                      SkillIdOf(row, mover), launch.x, launch.y, launch.z,
                                      path ? path->GetName() : "none");
    // From here on it concerns bullets alone, by the same limit that ProjectileClassName uses.
    if (trigger.m_fScopeAngle > 1.0f) return;
    CMoverEx* struck = BulletTarget(launch, bullet.end, trigger, row);
    CDebugLog::GetInstance()->ShowLog(1, "ShootProjectiles>> the bullet flies to(%.0f,%.0f,%.0f) striking(%u)",
                                      bullet.end.x, bullet.end.y, bullet.end.z, struck ? struck->GetID() : kNoObjectID);
    // hitCount is both the index to fill and the number filled, so it grows only when
    // SetAttackTarget has taken the entry.
    if (struck && SetAttackTarget(hitCount, struck->GetID(), static_cast<uint8_t>(trigger.m_nReactionType), kNoHitPart))
        ++hitCount;
}

// Creates and starts a chain, but gives it no owner info, id or weapon model; CreateChainAttack
// adds those. Null means that the entity could not be created.
ChainLightning* CMySkillList::CreateChainLightning(const hkvVec3& start, const hkvVec3& vector, CMoverEx& mover,
                                                  const AttackJudgmentTrigger& trigger, const void* extra)
{
    auto* chain = dynamic_cast<ChainLightning*>(
        Vision::Game.CreateEntity(ChainLightning::GetClassTypeId()->GetClassName(), start));
    if (!chain) return nullptr;
    chain->SetTrigger(&trigger);
    const std::array<Text128, 4>& effects = trigger.m_aChainEffect;
    // Both kinds use the first two effects; the flag only decides how the chain takes them.
    if (trigger.m_bChainLaser)
        chain->SetLaser(effects[0].c_str(), effects[1].c_str());
    else
        chain->SetContinuity(effects[0].c_str(), effects[1].c_str());
    chain->SetParticle(trigger.m_szParticle.c_str());
    chain->m_nChainValue = trigger.m_nChainValue;
    chain->m_byChainFlagA = trigger.m_nChainFlagA;
    chain->m_byChainFlagB = trigger.m_nChainFlagB;
    // Empty names leave the chain's own.
    const auto setIfNamed = [](std::string& name, const Text128& text) {
        if (text.sz[0] != '\0') name = text.c_str();
    };
    setIfNamed(chain->m_thirdEffect, effects[2]);
    setIfNamed(chain->m_fourthEffect, effects[3]);
    setIfNamed(chain->m_effectB, trigger.m_szParticleB);
    setIfNamed(chain->m_effectC, trigger.m_szParticleC);
    setIfNamed(chain->m_soundName, trigger.m_szSound);
    if (trigger.m_bUseInterval) chain->m_fInterval = trigger.m_fInterval;
    // A null extra leaves the chain's own value.
    if (extra) chain->m_extra = extra;
    // Follows the settings, so the chain starts with its effects and interval; the sounds come
    // last.
    chain->Start(start, vector, mover.GetID());
    if (VFmodEvent* loop = PlayTriggerSound(trigger.m_szLoopSound, start)) chain->SetSoundObject(loop);
    PlayTriggerSound(trigger.m_szStartSound, start);
    return chain;
}

// Takes start and direction as given: unlike ShootProjectiles it does no aiming, spread or launch
// offset, takes no queued target and looks for nothing that a bullet strikes.
GameProjectile* CMySkillList::CreateProjectileEntity(const hkvVec3& start, const hkvVec3& direction,
                                                     CMoverEx& owner, const AttackJudgmentTrigger& trigger,
                                                     int32_t skillId)
{
    const VType* kind = ProjectileType(ProjectileClassName(trigger));
    auto* projectile = kind ? dynamic_cast<GameProjectile*>(Vision::Game.CreateEntity(kind->GetClassName(), start))
                            : nullptr;
    if (!projectile) return nullptr;
    hkvVec3 dir = direction;
    dir.normalizeIfNotZero();
    SetUpProjectile(*projectile, owner, trigger, dir, GetInstance().m_spSkillAnimSet.GetPtr());
    projectile->SetOwnerInfo(skillId, &trigger);
    if (const CItem* weapon = WeaponModelItem(owner, trigger)) projectile->m_modelPath = weapon->GetModelPath();
    return projectile;
}

// Builds the trap as the local path does, then sets the owner info a second time so that its last
// value is 0 rather than the test client's.
FlareHole_cl* CMySkillList::CreateFlareHoleEntity(const hkvVec3& start, CMoverEx& owner,
                                                  const AttackJudgmentTrigger& trigger, int32_t skillId)
{
    FlareHole_cl* trap = CreateFlareHole(start, owner, trigger, skillId, owner.GetDestYaw(), 0);
    // The server judges what the trap hits.
    if (trap) trap->SetOwnerInfo(skillId, &trigger, 0);
    return trap;
}

void CMySkillList::CreateChainAttack(CMoverEx& mover, const tagATTACK_AREA&, const AttackJudgmentTrigger& trigger,
                                     uint8_t& hitCount, const tb_Skill& row)
{
    // For this target kind the mover itself becomes the target and no chain is made.
    if (trigger.m_nTargetKind == 1)
    {
        if (SetAttackTarget(hitCount, mover.GetID(), static_cast<uint8_t>(trigger.m_nReactionType), kNoHitPart))
            ++hitCount;
        return;
    }
    // The launch offset is turned by the yaw less 90 degrees, as for judgment type 6 in
    // ShootProjectiles.
    const hkvVec3 start = mover.GetPosition() + RotatedAboutUp(hkvVec3(trigger.m_fLaunchForward, trigger.m_fLaunchUp,
                                                                       trigger.m_fLaunchHeight),
                                                               mover.GetDestYaw() - 90.0f);
    // The chain's reach as a vector along -y, not turned with the mover: the chain strikes within its length.
    const hkvVec3 vector = hkvVec3(0.0f, -1.0f, 0.0f) * static_cast<float>(row.chainRange);
    ChainLightning* chain = CreateChainLightning(start, vector, mover, trigger, nullptr);
    if (!chain) return;
    chain->SetOwnerInfo(static_cast<int32_t>(row.id), &trigger, IsLocalSimulation() ? 1 : 0);
    // Drawn after the chain exists, so a failed creation uses up no id. The chain gets the id
    // before it is registered under it.
    const auto chainId = static_cast<uint32_t>(CMover::m_sCreateChainID++);
    chain->m_chainId = chainId;
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->AddChain(chainId, chain);
    // Without a weapon, or when the judgment does not ask for its model, the chain keeps its own
    // mesh.
    if (const CItem* weapon = WeaponModelItem(mover, trigger)) chain->SetMeshInfo(weapon->GetModelPath().c_str());
    CDebugLog::GetInstance()->ShowLog(1, "CreateChainAttack>> chain(%u) skill(%u) range(%u)", chainId, row.id,
                                      static_cast<uint32_t>(row.chainRange));
}
