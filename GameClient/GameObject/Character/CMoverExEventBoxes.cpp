// The event boxes of the scene that concern a character (the boxes whose enter and leave it raises, and the
// position boxes actions can move it to) and the placement at one of those position boxes.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <algorithm>

namespace
{
constexpr float kBoxOwnYaw = -1.0f;

void AddOnce(std::vector<int32_t>& list, int32_t id)
{
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
} // namespace

void CMoverEx::CollectEventBoxes(int32_t entityType, int32_t entityId)
{
    m_listEventBoxes.clear();
    m_listEventBoxes2.clear();
    const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    const auto concerns = [&](int32_t type, int32_t id)
    { return type == entityType && (entityId == 0 || id == entityId); };
    for (const VEventBox* box : scene.GetSortedEventBoxes(VEventBox::kSpawn))
        if (concerns(box->GetEntityType(), box->GetEntityID())) AddOnce(m_listEventBoxes, box->GetID());
    for (const VEventBox* box : scene.GetSortedEventBoxes(VEventBox::kSceneDirecting))
        if (concerns(box->GetEntityType(), box->GetCheckID())) AddOnce(m_listEventBoxes, box->GetID());
    for (const VEventBox* box : scene.GetSortedEventBoxes(VEventBox::kCommonPosition))
        if (concerns(box->GetEntityType(), box->GetEntityID())) AddOnce(m_listEventBoxes2, box->GetID());
}

void CMoverEx::MoveToPositionBox(int32_t mode, int32_t group, float yaw)
{
    const auto count = static_cast<int32_t>(m_listEventBoxes2.size());
    if (count == 0) return;
    int32_t chosen = 0;
    if (count == 1 || mode == 0)
        chosen = 0;
    else if (mode == 2)
    {
        // Any box but the last one used: the draw never repeats.
        do
            chosen = OS::Rand() % count;
        while (chosen == m_iLastPositionBox);
        m_iLastPositionBox = chosen;
    }
    else
    {
        const int32_t wanted = m_iLastPositionBox == -1 ? group : (m_iLastPositionBox + 1) % count;
        const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
        for (chosen = count - 1; chosen > 0; --chosen)
        {
            const VEventBox* box = scene.FindEventBox(m_listEventBoxes2[static_cast<size_t>(chosen)]);
            if (box && box->GetGroup() == wanted) break;
        }
        m_iLastPositionBox = wanted;
    }
    const VEventBox* box =
        VGamePlugInSceneManager::GetInstance().FindEventBox(m_listEventBoxes2[static_cast<size_t>(chosen)]);
    if (!box) return;
    if (yaw == kBoxOwnYaw) yaw = box->GetRotation().x;
    SetPosition(box->GetPosition());
    if (vHavokCharacterController* controller = GetPhysicsControl()) controller->SetPosition(box->GetPosition());
    SetDestYawMode(yaw, 2);
}
