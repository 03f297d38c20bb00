#include "GameClient/UI/InGame/PortalHeadUpDisplay.h"

#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"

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
    if (!m_spMeshObject || !m_pEntity) return true;
    hkvVec3 eye;
    if (!CameraPosition(eye)) return true;
    if (m_bVisible && (m_pEntity->GetPosition() - eye).getLengthSquared() < kShowDistanceSquared)
        Show(m_pEntity->GetPosition() + hkvVec3(0.0f, 0.0f, m_fHeight));
    else
        Hide();
    return true;
}
