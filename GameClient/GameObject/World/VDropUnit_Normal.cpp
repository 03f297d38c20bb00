/*
 * Gives an item up to three held effects: one that follows it during the drop and the pickup, and
 * a loop and a ground effect from the landing on. Changes of the follow effect go through
 * SetFollowEffect, which ends the one before. Update drops a finished one and then lets the bone,
 * if attached, set the places.
 */
#include "GameClient/GameObject/World/VDropUnit_Normal.h"

#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/CMover.h"

void VDropUnit_Normal::SetFollowEffect(VisParticleEffect_cl* effect)
{
    EndEffect(m_spFollowEffect);
    m_spFollowEffect = effect;
    if (effect) effect->SetRemoveWhenFinished(true);
    FollowBone();
}

bool VDropUnit_Normal::Drop(const hkvVec3& point)
{
    m_vPosition = point;
    Enter(kStateDropping);
    if (m_spDropFile) SetFollowEffect(CreateEffect(m_spDropFile.GetPtr(), m_vPosition));
    return true;
}

bool VDropUnit_Normal::Land(const hkvVec3&)
{
    Enter(kStateLanded);
    if (m_spLoopFile) m_spLoopEffect = CreateEffect(m_spLoopFile.GetPtr(), m_vPosition);
    if (!m_spGroundFile) return true;
    // The ground effect lies on the ground under the item, found from 200 units above it.
    constexpr float kGroundSearch = 200.0f;
    // A copy, so the height search leaves the item's own position alone.
    hkvVec3 ground = m_vPosition;
    CMover::GetHeight(ground, kGroundSearch, nullptr, 0);
    m_spGroundEffect = CreateEffect(m_spGroundFile.GetPtr(), ground);
    return true;
}

bool VDropUnit_Normal::Pickup(const hkvVec3&)
{
    Enter(kStatePickingUp);
    EndEffect(m_spLoopEffect);
    EndEffect(m_spGroundEffect);
    if (m_spGainFile) SetFollowEffect(CreateEffect(m_spGainFile.GetPtr(), m_vPosition));
    return true;
}

void VDropUnit_Normal::SetPosition(const hkvVec3& point)
{
    m_vPosition = point;
    if (m_spFollowEffect) m_spFollowEffect->SetPosition(point);
    if (m_spLoopEffect) m_spLoopEffect->SetPosition(point);
}

bool VDropUnit_Normal::Update(float dt)
{
    const bool running = IVDropUnit::Update(dt);
    // The effect removes itself when finished, so the pointer is let go before FollowBone would
    // move it.
    if (m_spFollowEffect && m_spFollowEffect->IsDead()) m_spFollowEffect = nullptr;
    FollowBone();
    return running;
}
