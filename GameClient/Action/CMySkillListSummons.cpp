// The skill list's summons and its ground pick: summons that a character's summon trigger queued are made by
// the update at their interval, next to the summoner, at a spawn box or scattered around; and the ground point
// under the mouse cursor that ground-target skills aim at, picked once a frame and sliding after the cursor.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/VisCollisionToolkit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Tries for a scattered summon to find ground before the last place is taken as it is.
constexpr int32_t kScatterTries = 10;
constexpr float kSummonHeightProbe = 200.0f;
constexpr int32_t kFadeInKind = 4;
// Length of the pick ray before the camera distance is added. It also stands in for that distance
// when the look-at modifier is missing, which gives 5000 in all.
constexpr float kPickBaseLength = 2500.0f;
// Distance ahead of the camera of the point used when the ray hits something nearer than that.
constexpr float kPickBaseOffset = 200.0f;
constexpr float kPickBackOff = 10.0f;
// Speed in units per second at which the picked point starts to follow the cursor; it grows up to
// the maximum below.
constexpr float kPickSpeedStart = 100.0f;
constexpr float kPickSpeedMax = 700.0f;

// The fields of a summon trigger the skill list's summon reads, by their meaning.
struct SkillSummonFields
{
    // Refers to the trigger without owning it, so the view must not outlive the trigger.
    const SummonMonsterTrigger& t;
    hkvVec3 Offset() const { return {t.m_fValue[0], t.m_fValue[1], t.m_fValue[2]}; }
    int32_t SpawnBoxId() const { return t.m_aValue[3]; }
    float ScatterRadius() const { return t.m_fValue[3]; }
    const char* AnimationName() const { return t.m_aText[0].c_str(); }
    int32_t SkillId() const { return t.m_aValue[4]; }
    float SecondYaw() const { return t.m_fValue[4]; }
    int32_t KeepsPlate() const { return t.m_aValue[0]; }
    float TargetAlpha() const { return t.m_fScale[0]; }
    float FadeTime() const { return t.m_fScale[1]; }
};

// A try of the scatter: a random distance within the radius and a random angle either way from the yaw.
hkvVec3 ScatterStep(const hkvVec3& from, float yaw, float radius)
{
    // A radius of 300 gives 301 and so distances from 0 to 300. The lower limit of 1 keeps the
    // remainder from dividing by zero.
    const int32_t range = std::max(1, static_cast<int32_t>(radius + 1.0f));
    const auto distance = static_cast<float>(OS::Rand() % range);
    int32_t angle = OS::Rand() % 360;
    if (OS::Rand() % 2 == 0) angle = -angle;
    return from + RotatedAboutUp(hkvVec3(0.0f, -distance, 0.0f), yaw + static_cast<float>(angle));
}

// A vector that points almost straight up or down has no usable flat direction and is returned
// unnormalized, close to zero.
hkvVec3 Flat(const hkvVec3& v)
{
    hkvVec3 flat(v.x, v.y, 0.0f);
    if (flat.getLength() >= 1e-6f) flat.normalizeIfNotZero();
    return flat;
}

float Dot(const hkvVec3& a, const hkvVec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The nearest character other than the player the line passes through, with its distance; null for none.
CMover* FirstMoverOnLine(const hkvVec3& start, const hkvVec3& end, const CMover& player, float& distance)
{
    // distance is written only when something is hit, so the caller has to test the returned
    // pointer before reading it.
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return nullptr;
    std::vector<CMover*> movers;
    objects->CollectMovers(movers, &player);
    std::vector<VisBaseEntity_cl*> entities(movers.begin(), movers.end());
    std::vector<VisTraceHit> hits;
    VisCollisionToolkit_cl::TraceLineEntities(start, end, entities, hits);
    CMover* nearest = nullptr;
    for (const VisTraceHit& hit : hits)
        if (!nearest || hit.distance < distance)
        {
            nearest = dynamic_cast<CMover*>(hit.entity);
            distance = hit.distance;
        }
    return nearest;
}
} // namespace

// The summoner is kept by id, as it may be gone when the summon is due. Update counts the entry
// down and drops an entry whose count is 0 or less without summoning.
void CMySkillList::QueueSummon(const CMoverEx& summoner, const SummonMonsterTrigger& trigger)
{
    auto pending = std::make_unique<PendingSummon>();
    pending->nSummonerId = summoner.GetID();
    pending->spTrigger = const_cast<SummonMonsterTrigger*>(&trigger);
    pending->fInterval = trigger.m_fRepeatInterval;
    pending->nRemaining = trigger.m_nRepeatCount;
    m_vecPendingSummon.push_back(std::move(pending));
}

// Makes one monster: finds the place, creates it, hands over the trigger's values, starts its
// first action, turns it and sets its fade. A monster that cannot be created is logged and nothing
// else is done.
void CMySkillList::UpdateSummons(CMoverEx& summoner, const SummonMonsterTrigger& trigger)
{
    const SkillSummonFields fields{trigger};
    float yaw = summoner.GetDestYaw();
    hkvVec3 position = summoner.GetPosition() + RotatedAboutUp(fields.Offset(), yaw);
    int32_t waypoint = 0;
    const VMonsterSpawnBox* box =
        fields.SpawnBoxId() > 0 ? VGamePlugInSceneManager::GetInstance().SearchMonsterSpawnBoxID(fields.SpawnBoxId())
                                : nullptr;
    // A box of type 0 replaces position and yaw and supplies the waypoint. With any other box, or
    // none, the offset place stands and may be scattered.
    if (box && box->GetMonsterBoxType1() == 0)
    {
        position = box->GetPosition();
        yaw = box->GetRotation().x;
        waypoint = box->GetWaypoint();
    }
    else if (fields.ScatterRadius() != 0.0f)
    {
        for (int32_t attempt = 0; attempt < kScatterTries; ++attempt)
        {
            // Each try starts from the place of the try before, so failed tries wander: after
            // three tries with radius 300 the place can be up to 900 away. The first place with a
            // height ends the search.
            position = ScatterStep(position, yaw, fields.ScatterRadius());
            if (summoner.GetHeight(position, kSummonHeightProbe, nullptr, 0)) break;
        }
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // The counter moves on before the creation, so a failed summon uses up its id too.
    const auto id = static_cast<uint32_t>(CMover::m_sCreateMonsterID++);
    CMonster* monster = objects->CreateMonster(position, id, static_cast<uint32_t>(trigger.m_nMonsterId), nullptr, nullptr);
    if (!monster)
    {
        CDebugLog::GetInstance()->ShowLog(0, "UpdateSummons>> monster(%d) not created", trigger.m_nMonsterId);
        return;
    }
    if (waypoint > 0) monster->m_iWaypointID = waypoint;
    monster->m_summon.handedInt = trigger.m_aValue[0];
    monster->m_summon.handedFloat = trigger.m_fValue[5];
    monster->m_summon.life = trigger.m_fValue[6];
    monster->SetSummonSetting(trigger.m_aByte[5]);
    monster->Summons().SetOwnerID(summoner.GetID());
    // Without a skill of its own the monster takes over the summoner's action, skill options and
    // divergence and plays the named animation. With one it attacks with that skill instead.
    if (fields.SkillId() < 1)
    {
        if (summoner.CurrentAction().GetCurAction())
            monster->CurrentAction().SetCurAction(summoner.CurrentAction().GetCurAction());
        if (summoner.GetSkillOption() && summoner.m_skillOption.count > 0) monster->m_skillOption = summoner.m_skillOption;
        monster->Divergence() = summoner.Divergence();
        monster->PlaySequence(monster->GetAnimIndex(fields.AnimationName()), 1);
    }
    else
    {
        monster->SetCurSkillTableIdx(static_cast<uint32_t>(fields.SkillId()));
        monster->ActionAttack();
    }
    // Set after the action has been chosen. A second yaw above 0 replaces the first; 0 or less
    // keeps the place's yaw.
    monster->SetDestYawMode(yaw, 0);
    if (fields.SecondYaw() > 0.0f) monster->SetDestYawMode(fields.SecondYaw(), 0);
    CDebugLog::GetInstance()->ShowLog(1, "UpdateSummons>> monster(%d) id(%u) summoner(%u) at(%.0f,%.0f,%.0f)",
                                      trigger.m_nMonsterId, id, summoner.GetID(), position.x, position.y, position.z);
    // A nonzero value leaves before both the target removal on the display and the fade.
    if (fields.KeepsPlate() != 0) return;
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->DeleteMonsterTarget(id);
    // A target alpha of 1 fades in from 0. A target of 0 fades out from 1 and marks the monster as
    // fading away. Any other value, say 0.5, goes from 1 to that value and leaves the mark as it
    // was.
    float from = 1.0f;
    if (fields.TargetAlpha() == 1.0f)
    {
        from = 0.0f;
        monster->m_summon.fadeAway = 0;
    }
    else if (fields.TargetAlpha() == 0.0f)
        monster->m_summon.fadeAway = 1;
    monster->SetAlphaFade(from, fields.TargetAlpha(), fields.FadeTime(), kFadeInKind);
}

// Traces from the camera through the cursor and takes a character, a surface or a point at full
// length, then lets the stored pick slide towards it. When the player, the camera or the ray is
// missing, the last pick is returned and its time is not renewed.
hkvVec3 CMySkillList::PickGroundTarget()
{
    const float now = Vision::GetTimer()->GetTime();
    // Further calls in the same frame get the same point; without this each call would slide it
    // one step more.
    if (now == m_fGroundPickTime) return m_vGroundPick;
    const CPlayer* player = LocalPlayerView::Player();
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    if (!player || !camera) return m_vGroundPick;
    const CLogicCamera_cl* logic = CLogicCamera_cl::GetMainCamera();
    const auto* lookAt = logic ? logic->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    const float length = kPickBaseLength + (lookAt ? lookAt->m_fDistance : kPickBaseLength);
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    hkvVec3 aim;
    if (!context->GetTraceDirFromScreenPos(static_cast<float>(mouse.GetX()), static_cast<float>(mouse.GetY()), aim,
                                           length))
        return m_vGroundPick;
    const hkvVec3 start = camera->GetPosition();
    // aim already carries the full length, so it is added as it is.
    const hkvVec3 end = start + aim;
    const hkvVec3 flat = Flat(aim);
    const hkvVec3 base = start + flat * kPickBaseOffset;
    const float playerZ = player->GetPosition().z;
    hkvVec3 point;
    VisTraceLineInfo_t hit;
    // TraceLine returns true for a free line, hence the negation.
    const bool surfaceHit = !VisCollisionToolkit_cl::GetInstance().TraceLine(start, end, -1, hit) && hit.detected;
    float moverDistance = 0.0f;
    const CMover* mover = FirstMoverOnLine(start, end, *player, moverDistance);
    // A character counts when it is no farther than the surface, so one behind a wall is not
    // picked. The pick is then the character's position, not the point touched on it.
    if (mover && (!surfaceHit || moverDistance <= (hit.touchPoint - start).getLength()))
        point = mover->GetPosition();
    else if (!surfaceHit)
    {
        // Nothing hit: the point lies at the player's height, the full length away in the ray's
        // flat direction.
        point = hkvVec3(start.x, start.y, playerZ) + flat * length;
    }
    else
    {
        // Tells whether the hit lies beyond the base point. A hit between the camera and the base
        // would pull the pick back towards the camera.
        const bool ahead = Dot(aim, hit.touchPoint - base) > 0.0f;
        // The default for a hit: a little in front of the surface, at the player's height. Terrain
        // keeps the exact touch point instead, and terrain or static geometry that is not ahead
        // gives the base.
        point = hit.touchPoint - flat * kPickBackOff;
        point.z = playerZ;
        if (hit.hitKind == VisTraceLineInfo_t::kHitTerrain)
            point = ahead ? hit.touchPoint : base;
        else if (hit.hitKind == VisTraceLineInfo_t::kHitStaticGeometry && !ahead)
            point = base;
    }
    // After more than a second without a pick the point jumps straight to the cursor and the speed
    // starts over.
    if (now > m_fGroundPickTime + 1.0f)
        m_fGroundPickValue = kPickSpeedStart;
    else
    {
        const float dt = Vision::GetTimer()->GetTimeDifference();
        // The speed grows by 1400 per second, so going from 100 to 700 takes about 0.43 s.
        if (m_fGroundPickValue < kPickSpeedMax)
            m_fGroundPickValue = std::min(kPickSpeedMax, m_fGroundPickValue + dt * kPickSpeedMax * 2.0f);
        const float step = m_fGroundPickValue * dt;
        const hkvVec3 towards(point.x - m_vGroundPick.x, point.y - m_vGroundPick.y, 0.0f);
        const float distance = towards.getLength();
        // At full speed a frame of 0.02 s moves the point at most 14 units. The division cannot
        // meet zero, as distance is greater than step here. The movement is flat, so the height is
        // asked for anew afterwards.
        if (distance > step) point = m_vGroundPick + towards * (step / distance);
        player->GetHeight(point, kSummonHeightProbe, nullptr, 0);
    }
    m_fGroundPickTime = now;
    m_vGroundPick = point;
    return point;
}
