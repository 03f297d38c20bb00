/*
 * Ties a map entity to its game object or event box by id alone, never by a kept pointer. The
 * constructor records which of the two the id named and where it stood; FindObject later searches
 * by that kind. The destructor releases the icon, so that a pooled icon does not point at a
 * destroyed entity.
 */
#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
CMover* FindMover(uint32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMoverObject(id) : nullptr;
}

VEventBox* FindBox(uint32_t id)
{
    return VGamePlugInSceneManager::GetInstance().FindEventBox(static_cast<int32_t>(id));
}
} // namespace

VUserInterfaceMapEntity::VUserInterfaceMapEntity(uint32_t id) : m_id(id)
{
    // Game objects take precedence: a box with the same id is looked for only when no mover has
    // it.
    if (const CMover* mover = FindMover(id))
    {
        m_kind = kKindGameObject;
        m_position = mover->GetPosition();
    }
    else if (const VEventBox* box = FindBox(id))
    {
        m_kind = kKindEventBox;
        m_eventBoxPosition = box->GetPosition();
    }
}

VUserInterfaceMapEntity::~VUserInterfaceMapEntity()
{
    if (m_icon) m_icon->UnlinkEntity();
}

VUserInterfaceMapEntity::Target VUserInterfaceMapEntity::FindObject() const
{
    switch (m_kind)
    {
    case kKindGameObject:
        return {FindMover(m_id), nullptr};
    case kKindEventBox:
        return {nullptr, FindBox(m_id)};
    default:
        // An id that named nothing at construction is tried both ways on each call, so an object
        // that appears later is still found; m_kind stays as it was.
        if (CMover* mover = FindMover(m_id)) return {mover, nullptr};
        return {nullptr, FindBox(m_id)};
    }
}

float VUserInterfaceMapEntity::GetArrowAngle() const
{
    hkvVec3 direction(m_position.x - m_origin.x, m_position.y - m_origin.y, m_position.z - m_origin.z);
    direction.normalizeIfNotZero();
    const hkvVec3 up(0.0f, 1.0f, 0.0f);
    // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the clamp.
    // From (0,0,0) to (1,1,0) the dot is about 0.707, acos gives 45 degrees and the sign test
    // makes it -45. Equal positions leave a zero direction and yield -90.
    float angle = std::acos(std::clamp(direction.dot(up), -1.0f, 1.0f));
    if (m_position.x >= m_origin.x) angle = -angle;
    return angle * 180.0f / std::numbers::pi_v<float>;
}
