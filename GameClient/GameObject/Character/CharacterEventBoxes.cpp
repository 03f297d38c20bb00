// The lists hold each box once; the draw of a position box never repeats the last one. The scene's boxes that
// concern a character (the boxes whose enter and leave it raises, and the position boxes actions can move it to)
// and the placement at one of those position boxes.
#include "GameClient/GameObject/Character/CharacterEventBoxes.h"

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

void CharacterEventBoxes::AddTestedBox(int32_t id)
{
    AddOnce(m_testedBoxes, id);
}

void CharacterEventBoxes::AddPositionBox(int32_t id)
{
    AddOnce(m_positionBoxes, id);
}

int32_t CharacterEventBoxes::DrawPositionBox()
{
    const auto count = static_cast<int32_t>(m_positionBoxes.size());
    // With one box there is nothing to draw from.
    if (count < 2) return 0;
    int32_t chosen = 0;
    do
        chosen = OS::Rand() % count;
    while (chosen == m_lastPositionBox);
    m_lastPositionBox = chosen;
    return chosen;
}

int32_t CharacterEventBoxes::NextPositionGroup(int32_t group)
{
    const auto count = static_cast<int32_t>(m_positionBoxes.size());
    m_lastPositionBox = m_lastPositionBox == kNoPositionBox ? group : (m_lastPositionBox + 1) % count;
    return m_lastPositionBox;
}

void CharacterEventBoxes::Clear()
{
    m_testedBoxes.clear();
    m_positionBoxes.clear();
}

// Rebuilds the lists of the scene's boxes that concern the entity type (and id; 0 for any).
void CharacterEventBoxes::CollectEventBoxes(int32_t entityType, int32_t entityId)
{
    Clear();
    const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    const auto concerns = [&](int32_t type, int32_t id)
    { return type == entityType && (entityId == 0 || id == entityId); };
    for (const VEventBox* box : scene.GetSortedEventBoxes(VEventBox::kSpawn))
        if (concerns(box->GetEntityType(), box->GetEntityID())) AddTestedBox(box->GetID());
    for (const VEventBox* box : scene.GetSortedEventBoxes(VEventBox::kSceneDirecting))
        if (concerns(box->GetEntityType(), box->GetCheckID())) AddTestedBox(box->GetID());
    for (const VEventBox* box : scene.GetSortedEventBoxes(VEventBox::kCommonPosition))
        if (concerns(box->GetEntityType(), box->GetEntityID())) AddPositionBox(box->GetID());
}

// The character placed at a position box: mode 0 the first box, 2 any but the last one, others the next group; a
// yaw of -1 takes the box's own.
void CharacterEventBoxes::MoveToPositionBox(int32_t mode, int32_t group, float yaw)
{
    const auto count = static_cast<int32_t>(m_positionBoxes.size());
    if (count == 0) return;
    int32_t chosen = 0;
    if (count == 1 || mode == 0)
        chosen = 0;
    else if (mode == 2)
        chosen = DrawPositionBox();
    else
    {
        const int32_t wanted = NextPositionGroup(group);
        const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
        for (chosen = count - 1; chosen > 0; --chosen)
        {
            const VEventBox* box = scene.FindEventBox(m_positionBoxes[static_cast<size_t>(chosen)]);
            if (box && box->GetGroup() == wanted) break;
        }
    }
    const VEventBox* box =
        VGamePlugInSceneManager::GetInstance().FindEventBox(m_positionBoxes[static_cast<size_t>(chosen)]);
    if (!box) return;
    if (yaw == kBoxOwnYaw) yaw = box->GetRotation().x;
    m_owner.SetPosition(box->GetPosition());
    if (vHavokCharacterController* controller = m_owner.GetPhysicsControl())
        controller->SetPosition(box->GetPosition());
    m_owner.SetDestYawMode(yaw, 2);
}
