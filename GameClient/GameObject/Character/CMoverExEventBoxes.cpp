// The event boxes of the scene that concern a character (the boxes whose enter and leave it raises, and the
// position boxes actions can move it to) and the placement at one of those position boxes.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/vHavokCharacterController.h"

namespace
{
constexpr float kBoxOwnYaw = -1.0f;
} // namespace

// Rebuilds the lists of the scene's boxes that concern the entity type (and id; 0 for any).
void CMoverEx::CollectEventBoxes(int32_t entityType, int32_t entityId)
{
    m_eventBoxes.Clear();
    const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    const auto concerns = [&](int32_t type, int32_t id)
    { return type == entityType && (entityId == 0 || id == entityId); };
    for (const VEventBox* box : scene.GetSortedEventBoxes(VEventBox::kSpawn))
        if (concerns(box->GetEntityType(), box->GetEntityID())) m_eventBoxes.AddTestedBox(box->GetID());
    for (const VEventBox* box : scene.GetSortedEventBoxes(VEventBox::kSceneDirecting))
        if (concerns(box->GetEntityType(), box->GetCheckID())) m_eventBoxes.AddTestedBox(box->GetID());
    for (const VEventBox* box : scene.GetSortedEventBoxes(VEventBox::kCommonPosition))
        if (concerns(box->GetEntityType(), box->GetEntityID())) m_eventBoxes.AddPositionBox(box->GetID());
}

// Mode 0 the first box, 2 any but the last one, others the next group; a yaw of -1 takes the box's own.
void CMoverEx::MoveToPositionBox(int32_t mode, int32_t group, float yaw)
{
    const std::vector<int32_t>& positionBoxes = m_eventBoxes.GetPositionBoxes();
    const auto count = static_cast<int32_t>(positionBoxes.size());
    if (count == 0) return;
    int32_t chosen = 0;
    if (count == 1 || mode == 0)
        chosen = 0;
    else if (mode == 2)
        chosen = m_eventBoxes.DrawPositionBox();
    else
    {
        const int32_t wanted = m_eventBoxes.NextPositionGroup(group);
        const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
        for (chosen = count - 1; chosen > 0; --chosen)
        {
            const VEventBox* box = scene.FindEventBox(positionBoxes[static_cast<size_t>(chosen)]);
            if (box && box->GetGroup() == wanted) break;
        }
    }
    const VEventBox* box =
        VGamePlugInSceneManager::GetInstance().FindEventBox(positionBoxes[static_cast<size_t>(chosen)]);
    if (!box) return;
    if (yaw == kBoxOwnYaw) yaw = box->GetRotation().x;
    SetPosition(box->GetPosition());
    if (vHavokCharacterController* controller = GetPhysicsControl()) controller->SetPosition(box->GetPosition());
    SetDestYawMode(yaw, 2);
}
