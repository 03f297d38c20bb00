#include "GameClient/Manager/InterActionManager.h"

#include "GameClient/GameObject/CInteractiveObject.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "Platform/GamePlugin/VInterActionBox.h"

#include <algorithm>

namespace
{
void Erase(std::vector<VisBaseEntity_cl*>& list, const VisBaseEntity_cl* entity)
{
    list.erase(std::remove(list.begin(), list.end(), entity), list.end());
}

const std::vector<VisBaseEntity_cl*> kNoEntities;
} // namespace

InterActionManager& InterActionManager::GetInstance()
{
    static InterActionManager instance;
    return instance;
}

void InterActionManager::Init()
{
    Reset();
}

void InterActionManager::Shutdown()
{
    Reset();
}

void InterActionManager::Reset()
{
    m_entities.clear();
    for (auto& list : m_kindEntities)
        list.clear();
    m_traceHits.clear();
    m_traceHits.shrink_to_fit();
}

bool InterActionManager::AddEntity(VisBaseEntity_cl* entity, int32_t kind)
{
    if (!entity || !IsValidKind(kind)) return false;
    if (std::find(m_entities.begin(), m_entities.end(), entity) == m_entities.end()) m_entities.push_back(entity);
    auto& list = m_kindEntities[static_cast<size_t>(kind)];
    if (std::find(list.begin(), list.end(), entity) == list.end()) list.push_back(entity);
    return true;
}

void InterActionManager::RemoveEntity(VisBaseEntity_cl* entity, int32_t kind)
{
    if (!entity || !IsValidKind(kind)) return;
    Erase(m_entities, entity);
    Erase(m_kindEntities[static_cast<size_t>(kind)], entity);
}

const std::vector<VisBaseEntity_cl*>& InterActionManager::GetEntities(int32_t kind) const
{
    return IsValidKind(kind) ? m_kindEntities[static_cast<size_t>(kind)] : kNoEntities;
}

bool InterActionManager::AcceptsInteractiveHit(const CInteractiveObject& object) const
{
    const VInterActionBox* box = object.GetBox();
    if (!box || !object.GetInteractionRecord()) return false;
    if (box->CheckState(VInterActionBox::kEventStateFinished) || box->IsBoxState(VInterActionBox::kBoxStateClosed))
        return false;
    if (object.GetRunLimit() > 0 && box->GetRemainingRuns() <= 0) return false;
    if (object.GetInteractionKind() == CInteractiveObject::kKindSightChecked && !object.IsVisibleFromMyPlayer())
        return false;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || me->GetDistanceTo(object.GetPosition()) > box->GetMaxActiveRange()) return false;
    const uint32_t episode = object.GetRequiredEpisode();
    return episode == 0 || CQuestMgr::GetInstance().HasEpisode(episode);
}

bool InterActionManager::AcceptsHit(VisBaseEntity_cl* entity) const
{
    if (const auto* object = dynamic_cast<const CInteractiveObject*>(entity)) return AcceptsInteractiveHit(*object);
    if (const auto* npc = dynamic_cast<const CNpc*>(entity)) return npc->IsClickable();
    return true;
}

VisBaseEntity_cl* InterActionManager::PickInteraction(const hkvVec3& start, const hkvVec3& end, float& distance)
{
    distance = -1.0f;
    if (m_entities.empty()) return nullptr;
    VisCollisionToolkit_cl::TraceLineEntities(start, end, m_entities, m_traceHits);
    const VisTraceHit* chosen = nullptr;
    for (const VisTraceHit& hit : m_traceHits)
    {
        if (chosen && chosen->distance <= hit.distance) continue;
        if (AcceptsHit(hit.entity)) chosen = &hit;
    }
    return chosen ? chosen->entity : nullptr;
}

CInteractiveObject* InterActionManager::FindInteractiveObject(const VEventObject* box) const
{
    if (!box) return nullptr;
    for (VisBaseEntity_cl* entity : GetEntities(kKindInteractive))
    {
        auto* object = dynamic_cast<CInteractiveObject*>(entity);
        if (object && object->GetBox() == box) return object;
    }
    return nullptr;
}

CInteractiveObject* InterActionManager::FindInteractiveObject(int32_t eventId) const
{
    for (VisBaseEntity_cl* entity : GetEntities(kKindInteractive))
    {
        auto* object = dynamic_cast<CInteractiveObject*>(entity);
        if (object && object->GetBox() && object->GetBox()->GetID() == eventId) return object;
    }
    return nullptr;
}

bool InterActionManager::CanInteract(int32_t eventId) const
{
    const CInteractiveObject* object = FindInteractiveObject(eventId);
    const VInterActionBox* box = object ? object->GetBox() : nullptr;
    if (!box) return false;
    if (box->CheckState(VInterActionBox::kEventStateFinished) || box->IsBoxState(VInterActionBox::kBoxStateClosed))
        return false;
    return object->GetRunLimit() <= 0 || box->GetRemainingRuns() > 0;
}

void InterActionManager::StartInteraction(const VEventObject* box)
{
    if (CInteractiveObject* object = FindInteractiveObject(box)) object->StartInteraction();
}

void InterActionManager::EndInteraction(const VEventObject* box)
{
    if (CInteractiveObject* object = FindInteractiveObject(box)) object->EndInteraction();
}

void InterActionManager::CancelInteraction(const VEventObject* box)
{
    if (CInteractiveObject* object = FindInteractiveObject(box)) object->Disable();
}

bool InterActionManager::RunInteraction(const VEventObject* box, bool flag)
{
    CInteractiveObject* object = FindInteractiveObject(box);
    return object && object->RunInteraction(flag);
}
