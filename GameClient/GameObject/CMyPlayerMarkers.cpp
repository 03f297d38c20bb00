// The marker plate over the one thing near the local player that the pick-up key would use: the nearest NPC
// that can be talked to wins over everything else, otherwise the interactive object ahead. The search runs at
// most every 0.1 s and only after the player moved (or turned); the plates follow their objects every frame.
#include "GameClient/GameObject/CMyPlayer.h"

#include "GameClient/GameObject/CInteractiveObject.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisRenderContext.h"

#include <algorithm>

namespace
{
constexpr int32_t kPlateNpc = 0;
constexpr int32_t kPlateInteractive = 2;
constexpr float kNpcMarkerLift = 30.0f;
constexpr float kMarkerHeightLimit = 200.0f;
constexpr float kMarkerSearchPeriod = 0.1f;
constexpr int32_t kWalkingMotionClass = 3;
constexpr int32_t kTalkDialogType = 13;

HeadUpDisplay_cl* Hud()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->GetHeadUpDisplay() : nullptr;
}

bool IsTalkDialogOpen()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const QuillmarshDialogBase_cl* talk = panel ? panel->GetDialogAs<QuillmarshDialogBase_cl>(kTalkDialogType) : nullptr;
    return talk && talk->IsOpen();
}

// The plate's screen point; false behind the camera.
bool ProjectPlate(const hkvVec3& point, float& x, float& y)
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    float depth = 0.0f;
    return context && context->Project2D(point, x, y, depth);
}

hkvVec3 NpcMarkerPoint(const CNpc& npc)
{
    return npc.GetPosition() + hkvVec3(0.0f, 0.0f, npc.GetOverheadHeight() + kNpcMarkerLift);
}

// Half the diagonal of the object's box, at most 200 above it.
hkvVec3 ObjectMarkerPoint(const CMoverEx& object)
{
    const hkvAlignedBBox box = object.GetCurrentVisBoundingBox();
    const float half = box.isValid() ? 0.5f * (box.m_vMax - box.m_vMin).getLength() : 0.0f;
    return object.GetPosition() + hkvVec3(0.0f, 0.0f, std::min(half, kMarkerHeightLimit));
}

void PutPlate(HeadUpDisplay_cl& hud, int32_t kind, const hkvVec3& point, int64_t key)
{
    float x = 0.0f;
    float y = 0.0f;
    if (ProjectPlate(point, x, y)) hud.SetDropTarget(kind, x, y, key);
}

void MovePlate(HeadUpDisplay_cl& hud, const hkvVec3& point, int64_t key)
{
    float x = 0.0f;
    float y = 0.0f;
    if (ProjectPlate(point, x, y)) hud.SetDropTargetPosition(key, x, y);
}

// A walking NPC, one whose talk is open, shows no plate.
bool NpcHidesPlate(const CNpc& npc)
{
    return npc.GetMotionClass() == kWalkingMotionClass || IsTalkDialogOpen();
}
} // namespace

void CMyPlayer::UpdateNearbyTargetMarkers()
{
    HeadUpDisplay_cl* hud = Hud();
    if (!hud)
    {
        m_nearbyNpcId = 0;
        m_nearbyInteractiveId = 0;
        m_nearbyPollen = kNoPollen;
        return;
    }
    const CNpc* npc = FindNearestNpcMarker(kNpcTalkRange);
    const CInteractiveObject* ahead = FindInteractionAhead();
    const uint32_t npcId = npc ? npc->GetID() : 0;
    if (npcId != m_nearbyNpcId)
    {
        if (m_nearbyNpcId != 0) hud->RemoveDropTarget(m_nearbyNpcId);
        m_nearbyNpcId = npcId;
        if (npc && NpcHidesPlate(*npc))
            hud->RemoveDropTarget(npcId);
        else if (npc && npc->GetServiceValue() != 0)
            PutPlate(*hud, kPlateNpc, NpcMarkerPoint(*npc), npcId);
    }
    if (m_nearbyNpcId != 0)
    {
        // The NPC wins over everything else near the player.
        if (m_nearbyInteractiveId != 0) hud->RemoveDropTarget(m_nearbyInteractiveId);
        m_nearbyInteractiveId = 0;
        m_nearbyPollen = kNoPollen;
        return;
    }
    const uint32_t aheadId = ahead ? ahead->GetID() : 0;
    if (aheadId == m_nearbyInteractiveId) return;
    if (m_nearbyInteractiveId != 0) hud->RemoveDropTarget(m_nearbyInteractiveId);
    m_nearbyInteractiveId = aheadId;
    if (ahead) PutPlate(*hud, kPlateInteractive, ObjectMarkerPoint(*ahead), aheadId);
}

void CMyPlayer::UpdateNearbyMarkerPositions()
{
    HeadUpDisplay_cl* hud = Hud();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!hud || !objects) return;
    if (const CNpc* npc = m_nearbyNpcId != 0 ? objects->GetNpc(m_nearbyNpcId) : nullptr)
    {
        if (NpcHidesPlate(*npc))
            hud->RemoveDropTarget(m_nearbyNpcId);
        else
            MovePlate(*hud, NpcMarkerPoint(*npc), m_nearbyNpcId);
    }
    if (const CInteractiveObject* object =
            m_nearbyInteractiveId != 0 ? objects->GetInteractiveObject(m_nearbyInteractiveId) : nullptr)
        MovePlate(*hud, ObjectMarkerPoint(*object), m_nearbyInteractiveId);
}

bool CMyPlayer::StepNearbyTargetMarkers(float dt)
{
    m_fMarkerTimer -= dt;
    const bool moved = !m_markerSearchDone || !(GetPosition() == m_markerSearchPosition) || GetYaw() != m_markerSearchYaw;
    const bool searched = moved && m_fMarkerTimer <= 0.0f;
    if (searched)
    {
        m_fMarkerTimer = kMarkerSearchPeriod;
        m_markerSearchDone = true;
        m_markerSearchPosition = GetPosition();
        m_markerSearchYaw = GetYaw();
        UpdateNearbyTargetMarkers();
    }
    UpdateNearbyMarkerPositions();
    return searched;
}
