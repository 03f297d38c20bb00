/*
 * Keeps the marker plate over one monster. A marker change fills the plate's own record and queues
 * a draw of it, while each Update places the plate m_fHeight above the entity or hides it.
 */
#include "GameClient/UI/InGame/MonsterHeadUpDisplay.h"

#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "Platform/Engine/VisBaseEntity_cl.h"

namespace
{
MonsterHeadUpDisplay::SizeRecord g_monsterPlateSize = {62.0f, 53.0f, 1000.0f, 20000.0f};
} // namespace

bool MonsterHeadUpDisplay::Create()
{
    return CreateRenderResources(g_monsterPlateSize);
}

void MonsterHeadUpDisplay::SetMarkerType(int32_t markerType, int32_t objectId)
{
    m_Marker.markerType = markerType;
    m_Marker.objectId = objectId;
    EntityHeadUpDisplayMgr::GetInstance().RequestMarkerDraw(static_cast<uint32_t>(m_iKey), m_byKind, &m_Marker);
    m_iMarkerType = markerType;
}

bool MonsterHeadUpDisplay::Update()
{
    if (!m_spMeshObject || !m_pEntity) return true;
    hkvVec3 eye;
    if (!CameraPosition(eye)) return true;
    const VisBaseEntity_cl* entity = EntityAsBaseEntity();
    // The squares are compared, which spares a root, and a monster exactly at the limit still
    // shows.
    if (!m_bVisible || (m_pEntity->GetPosition() - eye).getLengthSquared() > kShowDistanceSquared ||
        (entity && entity->GetVisibleBitmask() == 0))
        Hide();
    else
        Show(m_pEntity->GetPosition() + hkvVec3(0.0f, 0.0f, m_fHeight));
    return true;
}
