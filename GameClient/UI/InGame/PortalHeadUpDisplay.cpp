/*
 * Shows a portal's name above its event box. The name goes into the stat record together with the
 * portal relation and is queued for drawing, while each Update looks the box up again and places
 * or hides the plate.
 */
#include "GameClient/UI/InGame/PortalHeadUpDisplay.h"

#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
PortalHeadUpDisplay::SizeRecord g_portalPlateSize = {100.0f, 100.0f, 1000.0f, 20000.0f};
} // namespace

bool PortalHeadUpDisplay::Create()
{
    return CreateRenderResources(g_portalPlateSize);
}

bool PortalHeadUpDisplay::SetPortalName(const std::u16string& name)
{
    m_Stat.text5 = name;
    m_Stat.relation = kPortalRelation;
    EntityHeadUpDisplayMgr::GetInstance().RequestStatDraw(static_cast<uint32_t>(m_iKey), m_byKind, &m_Stat);
    return true;
}

bool PortalHeadUpDisplay::Update()
{
    // The plate follows its event box by the box's id, which the scene may have let go.
    const VEventBox* box = VGamePlugInSceneManager::GetInstance().FindEventBox(m_iKey);
    if (!m_spMeshObject || !box) return true;
    hkvVec3 eye;
    // Without a camera position the distance can't be judged, so the plate stays as it is.
    if (!CameraPosition(eye)) return true;
    if (m_bVisible && (box->GetPosition() - eye).getLengthSquared() < kShowDistanceSquared)
        Show(box->GetPosition() + hkvVec3(0.0f, 0.0f, m_fHeight));
    else
        Hide();
    return true;
}
