/*
 * Moves projectiles step by step and ends them on a hit or when their life runs out. ThinkFunction
 * adds the frame time, then an attached projectile takes its character's bone position, while a
 * flying one steers, moves and tests for a touched character. The setters store what these steps
 * read later. Characters are looked up by id in the engine's entity list at each step, so no
 * pointer to a target is kept between frames.
 */
#include "Platform/GamePlugin/GameProjectile.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/ScopeHitReport.h"
#include "Platform/Sound/VFmodEvent.h"

#include <cmath>

V_IMPLEMENT_DYNCREATE(GameProjectile, VisBaseEntity_cl, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(Bullet, GameProjectile, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(GuidedMissile, GameProjectile, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(CurveMissile, GameProjectile, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(GroundMissile, GameProjectile, &Vision::GetEngineModule())
V_IMPLEMENT_DYNCREATE(Missile, GameProjectile, &Vision::GetEngineModule())

GameProjectile::GameProjectile() = default;

GameProjectile::~GameProjectile() = default;

void GameProjectile::SetOwnerInfo(int32_t skillId, const VRefCounter* trigger)
{
    m_skillId = skillId;
    // The smart pointer takes a non-const object because it counts references in it; GetTrigger
    // hands it out as const again.
    m_spTrigger = const_cast<VRefCounter*>(trigger);
}

void GameProjectile::SetStartSound(VFmodEvent* sound)
{
    m_spStartSound = sound;
}

void GameProjectile::SetLoopSound(VFmodEvent* sound)
{
    m_spLoopSound = sound;
}

VFmodEvent* GameProjectile::GetStartSound() const
{
    return static_cast<VFmodEvent*>(m_spStartSound.GetPtr());
}

VFmodEvent* GameProjectile::GetLoopSound() const
{
    return static_cast<VFmodEvent*>(m_spLoopSound.GetPtr());
}

VisBaseEntity_cl* GameProjectile::FindTouched() const
{
    for (int index = 0; index < Vision::Game.GetEntityCount(); ++index)
    {
        auto* mover = dynamic_cast<CMover*>(Vision::Game.GetEntity(index));
        if (!mover || mover->GetID() == m_ownerId) continue;
        const hkvVec3 apart = GetPosition() - mover->GetPosition();
        // The body is an upright cylinder standing on the character's position. With radius 30 and
        // height 180, a point 20 aside and 100 up touches, while one 10 below the feet does not.
        if (std::sqrt(apart.x * apart.x + apart.y * apart.y) > mover->GetHavokCapsuleRadius()) continue;
        if (apart.z >= 0.0f && apart.z <= mover->GetHavokCapsuleHeight()) return mover;
    }
    return nullptr;
}

namespace
{
CMover* FindCharacter(uint32_t id)
{
    for (int index = 0; index < Vision::Game.GetEntityCount(); ++index)
        if (auto* mover = dynamic_cast<CMover*>(Vision::Game.GetEntity(index)); mover && mover->GetID() == id)
            return mover;
    return nullptr;
}
} // namespace

void GameProjectile::SetAttachedInfo(uint32_t targetId, const std::string& bone)
{
    m_attached = true;
    m_attachedId = targetId;
    m_attachedBone = bone;
    m_velocity = hkvVec3(0.0f, 0.0f, 0.0f);
}

void GameProjectile::FollowAttached()
{
    const CMover* target = FindCharacter(m_attachedId);
    // With the character gone, the projectile stays where it last was until its life ends.
    if (!target) return;
    hkvVec3 position = target->GetPosition();
    hkvMat3 rotation;
    target->GetBoneWorldSpaceTransformation2(m_attachedBone.c_str(), position, rotation);
    SetPosition(position);
}

void GameProjectile::SteerToTarget()
{
    const CMover* target = m_targetId != kNoTarget ? FindCharacter(m_targetId) : nullptr;
    if (!target) return;
    hkvVec3 toTarget = target->GetPosition() - GetPosition();
    // At the target's exact position there is no direction to turn to, so the old velocity stays.
    if (toTarget.getLengthSquared() == 0.0f) return;
    toTarget.normalizeIfNotZero();
    // Only the direction changes: velocity (3, 4, 0) has length 5, so a target straight along x
    // gives (5, 0, 0).
    m_velocity = toTarget * m_velocity.getLength();
}

void GameProjectile::ThinkFunction()
{
    const float dt = Vision::GetTimer()->GetTimeDifference();
    m_fElapsed += dt;
    if (m_attached)
        FollowAttached();
    else if (IsFlying())
    {
        SteerToTarget();
        SetPosition(GetPosition() + m_velocity * dt);

        // Skill id 0 means no report, so such a projectile passes through characters.
        if (VisBaseEntity_cl* touched = m_skillId != 0 ? FindTouched() : nullptr)
        {
            const ScopeOwnerInfo info{m_skillId, m_spTrigger.GetPtr(), 0};
            Vision::Game.SendMsg(touched, kEntityHitMessage, reinterpret_cast<intptr_t>(this),
                                 reinterpret_cast<intptr_t>(&info));
            // Returning here keeps the life check below from removing the projectile a second
            // time.
            Vision::Game.RemoveEntity(this);
            return;
        }
    }
    // Attached projectiles and bullets age as well. A life left at 0 ends the projectile at its
    // first step.
    if (m_fElapsed >= m_fLife) Vision::Game.RemoveEntity(this);
}

void GameProjectile::DeInitFunction()
{
    if (VFmodEvent* sound = GetLoopSound()) sound->Stop();
    m_spLoopSound = nullptr;
}
