#include "Platform/GamePlugin/VDirectingOfDropMeshComponent.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"

V_IMPLEMENT_DYNAMIC(VDirectingOfDropMeshComponent, IVObjectComponent, &Vision::GetEngineModule())

void VDirectingOfDropMeshComponent::DoDrop(bool first)
{
    m_first = first;
    m_status = kMessageDropStarted;
    Tell(kMessageDropStarted);
}

void VDirectingOfDropMeshComponent::DoDropped()
{
    m_status = kMessageLanded;
    Tell(kMessageLanded);
}

void VDirectingOfDropMeshComponent::DoPickup(bool first)
{
    m_first = first;
    m_status = kMessagePickupStarted;
    Tell(kMessagePickupStarted);
}

void VDirectingOfDropMeshComponent::Tell(int32_t message)
{
    if (VisTypedEngineObject_cl* owner = GetOwner()) Vision::Game.SendMsg(owner, message, 0, 0);
}
