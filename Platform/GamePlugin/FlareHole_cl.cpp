/*
 * Runs a placed trap on a clock of its own: it waits, explodes once, then leaves the world. Start
 * sets the position and resets the clock, and ThinkFunction adds the frame time and compares the
 * sum with the delay and the life, both counted from Start. Explode sends the hit report to the
 * owner, which is looked up by id at that moment because only its id is kept.
 */
#include "Platform/GamePlugin/FlareHole_cl.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/NearestMover.h"
#include "Platform/GamePlugin/ScopeHitReport.h"
#include "Platform/Sound/VFmodEvent.h"

V_IMPLEMENT_DYNCREATE(FlareHole_cl, VisBaseEntity_cl, &Vision::GetEngineModule())

namespace
{
// Null when no mover in the world has the id, for instance once the owner has left.
CMover* FindMover(uint32_t id)
{
    for (int index = 0; index < Vision::Game.GetEntityCount(); ++index)
        if (auto* mover = dynamic_cast<CMover*>(Vision::Game.GetEntity(index)); mover && mover->GetID() == id)
            return mover;
    return nullptr;
}
} // namespace

FlareHole_cl::FlareHole_cl() = default;

FlareHole_cl::~FlareHole_cl() = default;

void FlareHole_cl::Start(const hkvVec3& position, uint32_t ownerId)
{
    SetPosition(position);
    m_ownerId = ownerId;
    m_fElapsed = 0.0f;
    m_exploded = false;
}

void FlareHole_cl::SetOwnerInfo(int32_t skillId, const VRefCounter* trigger, int32_t localSimulation)
{
    m_skillId = skillId;
    m_spTrigger = const_cast<VRefCounter*>(trigger);
    m_localSimulation = localSimulation;
}

void FlareHole_cl::SetParticle(int32_t shape, const char* effectName)
{
    if (shape < 0 || shape >= kParticleShapeCount) return;
    m_particles[static_cast<size_t>(shape)] = effectName ? effectName : "";
}

const std::string& FlareHole_cl::GetParticle(int32_t shape) const
{
    // The result is a reference, so a shape out of range needs a string that outlives the call.
    static const std::string kNone;
    return shape >= 0 && shape < kParticleShapeCount ? m_particles[static_cast<size_t>(shape)] : kNone;
}

void FlareHole_cl::SetSoundObject(VFmodEvent* sound)
{
    m_spSound = sound;
}

VFmodEvent* FlareHole_cl::GetSoundObject() const
{
    // The cast relies on SetSoundObject being the only place that stores a sound, and it takes
    // nothing but a VFmodEvent.
    return static_cast<VFmodEvent*>(m_spSound.GetPtr());
}

void FlareHole_cl::ThinkFunction()
{
    m_fElapsed += Vision::GetTimer()->GetTimeDifference();
    if (!m_exploded && m_fElapsed >= m_fExplodeDelay) Explode();
    // Removal waits for the explosion: with a life of 2 and a delay of 3 the trap leaves at 3, in
    // the step in which it explodes. Keep this call last, as the entity may not outlive it.
    if (m_exploded && m_fElapsed >= m_fLife) Vision::Game.RemoveEntity(this);
}

void FlareHole_cl::DeInitFunction()
{
    // Stopped before the pointer is dropped, since that may release the last reference. A second
    // call finds null and does nothing.
    if (VFmodEvent* sound = GetSoundObject()) sound->Stop();
    m_spSound = nullptr;
}

void FlareHole_cl::Explode()
{
    // Set even when no report follows, because ThinkFunction removes only a trap that has
    // exploded.
    m_exploded = true;
    CMover* owner = FindMover(m_ownerId);
    if (!owner || m_skillId == 0) return;
    // One report per explosion: the owner's judgment takes every target of the area, the report names the
    // nearest character within the radius (none: the ground).
    CMover* nearest = FindNearestMoverWithin(GetPosition(), m_fInfluenceRadius, owner);
    const ScopeOwnerInfo info{m_skillId, m_spTrigger.GetPtr(), 0};
    ScopeHitReport report;
    report.start = GetPosition();
    // Here the end is a position, not a direction; with nobody in reach it equals the start.
    report.end = nearest ? nearest->GetPosition() : GetPosition();
    report.touched = nearest;
    report.fromTrap = 1;
    Vision::Game.SendMsg(owner, kScopeHitMessage, reinterpret_cast<intptr_t>(&report), reinterpret_cast<intptr_t>(&info));
}
