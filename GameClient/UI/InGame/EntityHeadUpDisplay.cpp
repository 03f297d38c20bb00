/*
 * Holds what the overhead plates share: requesting and cancelling draws, showing, moving or hiding
 * the quad, and finding the entity's type once. Show and Hide use the mesh object without a test,
 * so a frame step must check that it exists before calling them.
 */
#include "GameClient/UI/InGame/EntityHeadUpDisplay.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"

EntityHeadUpDisplay::EntityHeadUpDisplay(int32_t key, VisObject3D_cl* entity, float height)
    : m_iKey(key), m_pEntity(entity), m_fHeight(height)
{
}

EntityHeadUpDisplay::~EntityHeadUpDisplay()
{
    // The renderer was given the address of m_Stat, so pending draws are cancelled here, while the
    // records still exist.
    EntityHeadUpDisplayMgr::GetInstance().CancelDraws(static_cast<uint32_t>(m_iKey), m_byKind);
    m_spMeshBuffer = nullptr;
    m_spMeshObject = nullptr;
}

void EntityHeadUpDisplay::SetVisible(bool visible)
{
    m_bVisible = visible;
    SetShowFlag(visible);
    // Only hiding touches the quad at once; a plate made visible again gets its bit back when a
    // frame step calls Show.
    if (!visible && m_spMeshObject) m_spMeshObject->SetVisibleBitmask(0);
}

void EntityHeadUpDisplay::RequestRedraw()
{
    // The request hands over the name record, so speech bubbles are left out.
    if (m_byKind != EntityHeadUpDisplayMgr::kSpeechBubble)
        EntityHeadUpDisplayMgr::GetInstance().RequestStatDraw(static_cast<uint32_t>(m_iKey), m_byKind, &m_Stat);
}

bool EntityHeadUpDisplay::CameraPosition(hkvVec3& eye)
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return false;
    // The eye is written only on success; after false the caller's vector must not be used.
    eye = camera->m_vEyePos;
    return true;
}

void EntityHeadUpDisplay::Show(const hkvVec3& position)
{
    m_spMeshObject->SetVisibleBitmask(1);
    m_spMeshObject->SetPosition(position);
}

void EntityHeadUpDisplay::Hide()
{
    m_spMeshObject->SetVisibleBitmask(0);
}

void EntityHeadUpDisplay::FindEntityKinds()
{
    if (m_entityKindsFound) return;
    // Set even when both casts give null, so an entity of neither type is not cast again in every
    // frame.
    m_entityKindsFound = true;
    m_entityAsCharacter = dynamic_cast<const CMoverEx*>(m_pEntity);
    m_entityAsBaseEntity = dynamic_cast<const VisBaseEntity_cl*>(m_pEntity);
}

const CMoverEx* EntityHeadUpDisplay::EntityAsCharacter()
{
    FindEntityKinds();
    return m_entityAsCharacter;
}

const VisBaseEntity_cl* EntityHeadUpDisplay::EntityAsBaseEntity()
{
    FindEntityKinds();
    return m_entityAsBaseEntity;
}
