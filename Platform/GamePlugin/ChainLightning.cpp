/*
 * Turns a stored set-up into a single hit message. The skill code fills in the set-up and calls
 * Start, which places the entity and stores its reach; the first think step that also finds a
 * skill id picks the nearest CMover and sends it the hit. The target list is separate: the strike
 * neither reads nor changes it.
 */
#include "Platform/GamePlugin/ChainLightning.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/ScopeHitReport.h"

#include <algorithm>

V_IMPLEMENT_DYNCREATE(ChainLightning, VisBaseEntity_cl, &Vision::GetEngineModule())

ChainLightning::ChainLightning() = default;

ChainLightning::~ChainLightning() = default;

void ChainLightning::DeInitFunction()
{
    m_ended = true;
}

void ChainLightning::SetTrigger(const VRefCounter* trigger)
{
    m_spTrigger = const_cast<VRefCounter*>(trigger);
}

void ChainLightning::SetLaser(const char* first, const char* second)
{
    m_laser = true;
    m_firstEffect = first ? first : "";
    m_secondEffect = second ? second : "";
}

void ChainLightning::SetContinuity(const char* first, const char* second)
{
    m_laser = false;
    m_firstEffect = first ? first : "";
    m_secondEffect = second ? second : "";
}

void ChainLightning::SetSoundObject(VRefCounter* sound)
{
    m_spSound = sound;
}

// SetTrigger writes the same pointer, so the later of the two calls decides which trigger the hit
// carries.
void ChainLightning::SetOwnerInfo(int32_t skillId, const VRefCounter* trigger, uint8_t localSimulation)
{
    m_skillId = skillId;
    m_spTrigger = const_cast<VRefCounter*>(trigger);
    m_localSimulation = localSimulation;
}

void ChainLightning::Start(const hkvVec3& start, const hkvVec3& vector, uint32_t ownerId)
{
    SetPosition(start);
    m_vector = vector;
    m_ownerId = ownerId;
    m_started = true;
}

// Compares squared lengths: a vector of (3, 4, 0) gives a reach of 25, so a mover 5 away still
// counts and one 6 away (36) does not. Of two equally near movers the later in the entity list
// wins.
VisBaseEntity_cl* ChainLightning::FindNearest() const
{
    const float reach = m_vector.getLengthSquared();
    VisBaseEntity_cl* nearest = nullptr;
    float nearestDistance = reach;
    for (int index = 0; index < Vision::Game.GetEntityCount(); ++index)
    {
        auto* mover = dynamic_cast<CMover*>(Vision::Game.GetEntity(index));
        if (!mover || mover->GetID() == m_ownerId) continue;
        const float distance = (mover->GetPosition() - GetPosition()).getLengthSquared();
        if (distance > nearestDistance) continue;
        nearestDistance = distance;
        nearest = mover;
    }
    return nearest;
}

void ChainLightning::ThinkFunction()
{
    // A skill id of 0 only postpones the strike, so SetOwnerInfo may still follow Start.
    if (!m_started || m_struck || m_skillId == 0) return;
    // Set before the search, so finding nobody uses up the strike too; Start does not clear it.
    m_struck = true;
    VisBaseEntity_cl* struck = FindNearest();
    if (!struck) return;
    const ScopeOwnerInfo info{m_skillId, m_spTrigger.GetPtr(), 0};
    Vision::Game.SendMsg(struck, kEntityHitMessage, reinterpret_cast<intptr_t>(this),
                         reinterpret_cast<intptr_t>(&info));
}

void ChainLightning::AddTarget(uint32_t targetId)
{
    if (std::find(m_targets.begin(), m_targets.end(), targetId) == m_targets.end()) m_targets.push_back(targetId);
}

void ChainLightning::RemoveTarget(uint32_t targetId)
{
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), targetId), m_targets.end());
}
