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
        if (std::sqrt(apart.x * apart.x + apart.y * apart.y) > mover->GetHavokCapsuleRadius()) continue;
        if (apart.z >= 0.0f && apart.z <= mover->GetHavokCapsuleHeight()) return mover;
    }
    return nullptr;
}

void GameProjectile::ThinkFunction()
{
    const float dt = Vision::GetTimer()->GetTimeDifference();
    m_fElapsed += dt;
    if (IsFlying())
    {
        SetPosition(GetPosition() + m_velocity * dt);

        if (VisBaseEntity_cl* touched = m_skillId != 0 ? FindTouched() : nullptr)
        {
            const ScopeOwnerInfo info{m_skillId, m_spTrigger.GetPtr(), 0};
            Vision::Game.SendMsg(touched, kEntityHitMessage, reinterpret_cast<intptr_t>(this),
                                 reinterpret_cast<intptr_t>(&info));
            Vision::Game.RemoveEntity(this);
            return;
        }
    }
    if (m_fElapsed >= m_fLife) Vision::Game.RemoveEntity(this);
}

void GameProjectile::DeInitFunction()
{
    if (VFmodEvent* sound = GetLoopSound()) sound->Stop();
    m_spLoopSound = nullptr;
}
