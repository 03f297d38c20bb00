// The minimap's layer refresh: on every redraw each shown layer's entities become the requests its icon cache
// shows. What lies outside the view is left out, or, in a layer with arrows, drawn at the edge of the view along
// the line to the player, with an arrow there.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>


#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/ForceMember.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Map/IMiniMapSectorHost.h"
#include "GameClient/UI/Map/MapEntityList.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VInterActionBox.h"

namespace
{
// The edge search starts this far from the player toward the entity, and walks toward the player in steps of
// six units, at most seven, until it is inside the view; then outward one unit at a time, at most six.
constexpr float kEdgeStart = 140.0f;
constexpr float kEdgeStep = 6.0f;
constexpr int32_t kEdgeInwardSteps = 7;
constexpr int32_t kEdgeOutwardSteps = 6;
// A monster whose display flags carry this bit is hidden from the minimap, and one whose row state (the byte before
// the display flags, which the monster's reactions read as its class) is this value.
constexpr uint8_t kHiddenFromMinimap = 4;
constexpr uint8_t kStateOffTheMinimap = 5;
// A maze portal of this frame keeps the place it was kept at; in mazes of this kind portals outside the view go.
constexpr int32_t kMazePortalKeptFrame = 2;
constexpr uint8_t kMazeKindDropsOutsidePortals = 1;
// A portal of the sector just left that leads into the player's sector: its frame and its effect.
constexpr int32_t kPortalIntoPlayersSectorFrame = 4;
constexpr int32_t kPortalEffectOn = 1;

// The monster's icon frame by its grade; the grades that keep their edge arrow when outside.
int32_t MinimapMonsterFrame(int32_t grade)
{
    switch (grade)
    {
    case 3:
        return 5;
    case 4:
        return 3;
    case 7:
        return 7;
    case 8:
        return 9;
    case 9:
        return 11;
    default:
        return 1;
    }
}

bool MinimapKeepsArrow(int32_t frame)
{
    return frame == 3 || frame == 9 || frame == 11;
}

// The open mazes (kinds 5 and 11) are not parted by sectors; in mazes of kinds 2 and 8 a portal shows in the sector
// whose box holds it, in the others only as the sector's own portal.
bool IsMinimapOpenMaze(uint8_t kind)
{
    return kind == 5 || kind == 11;
}

bool IsMinimapPortalBySectorBox(uint8_t kind)
{
    return kind == 2 || kind == 8;
}

// Record kinds of interaction objects that have no quest flag, and the state of a box whose event is done.
constexpr uint8_t kQuestObjectKindsWithoutFlag[] = {1, 2};
constexpr uint32_t kQuestObjectDoneState = 2;

// Outside mazes, and in the open mazes of kinds 5 and 11, a member shows only on the player's own channel.
bool MinimapNeedsSameChannel()
{
    if (!MiniMapControl_cl::IsMazeLoaded()) return true;
    const uint8_t kind = WorldResourceHandler::GetInstance().GetMazeKind();
    return kind == 5 || kind == 11;
}

int32_t MinimapCurrentChannel()
{
    return CPacketParser::GetInstance().GetSocket().GetChannel();
}

// The map of the location the party holds for the local player, read as the party frame reads its members'.
int32_t MinimapPartyMapOfPlayer(const CParty& party)
{
    return static_cast<int16_t>(static_cast<uint16_t>(party.GetOwnLocation() >> 32));
}

int32_t MinimapForceMapOfPlayer(const CForceMgr& force, uint32_t myId)
{
    const ForceMember* me = force.FindMember(myId);
    return me ? me->mapId : MiniMapControl_cl::CurrentWorldId();
}

// A party member online on the player's map (and channel where that counts); else a force member present there.
bool IsMinimapPartyMember(uint32_t id, uint32_t myId, bool sameChannel)
{
    const CParty& party = CParty::GetInstance();
    if (party.IsParty())
    {
        const SPartyInfo* member = party.FindPartyMember(id);
        return member && member->login && member->mapId == MinimapPartyMapOfPlayer(party) &&
               (!sameChannel || member->channel == MinimapCurrentChannel());
    }
    const CForceMgr& force = CForceMgr::GetInstance();
    const ForceMember* member = force.FindMember(id);
    return member && member->presence != 0 && member->mapId == MinimapForceMapOfPlayer(force, myId) &&
           (!sameChannel || member->GetChannel() == MinimapCurrentChannel());
}

// The quest mark's frame by the NPC's quest icon state; -1 for a state that leaves the frame.
int32_t MinimapQuestFrame(int32_t state)
{
    switch (state)
    {
    case 2:
        return 4;
    case 3:
        return 3;
    case 5:
        return 2;
    case 6:
        return 5;
    case 7:
        return 1;
    default:
        return -1;
    }
}
} // namespace

void MiniMapControl_cl::RefreshLayers()
{
    for (MapIconRequests& requests : m_layerRequests)
        requests.clear();
    if (!CObjectMng::FindMyPlayer()) return;
    const bool maze = IsMazeLoaded();
    BuildLayer(MapIconLayer_Monster, {true, true, 0, nullptr, &MiniMapControl_cl::ApplyMonsterRules});
    BuildLayer(MapIconLayer_Party, {false, true, 0, &MiniMapControl_cl::IsShownPartyEntity, nullptr, true});
    BuildLayer(MapIconLayer_League, {false, true, 0, nullptr, nullptr, true});
    BuildLayer(MapIconLayer_Npc, {false, false, 0});
    BuildLayer(MapIconLayer_NpcProtect, {false, false, 0});
    if (maze)
        BuildLayer(MapIconLayer_Portal, {true, true, 0, nullptr, &MiniMapControl_cl::ApplyMazePortalRules});
    else
        BuildLayer(MapIconLayer_Portal, {false, false, 0});
    for (const int32_t layer :
         {MapIconLayer_QuestMain, MapIconLayer_QuestSub, MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat})
    {
        if (!IsLayerShown(layer)) continue;
        CollectQuestTargets(layer);
        BuildLayer(layer, {false, true, MapIconLayer_Npc, nullptr, &MiniMapControl_cl::ApplyQuestTargetRules});
    }
    BuildLayer(MapIconLayer_Spawn, {false, true, 0});
    BuildLayer(MapIconLayer_QuestObject, {false, true, 0});
    if (!maze)
    {
        BuildLayer(MapIconLayer_QuestLink, {false, true, MapIconLayer_Portal});
        BuildLayer(MapIconLayer_Social, {false, false, 0, nullptr, nullptr, true});
    }
}

// Neither collection reads what the layers' placement changes, nor does the placement read what they collect
// before it, so they run ahead of it.
void MiniMapControl_cl::RunUncountedCollections()
{
    if (!CObjectMng::FindMyPlayer()) return;
    if (IsLayerShown(MapIconLayer_League)) CollectLeagueMembers();
    if (IsMazeLoaded() && IsLayerShown(MapIconLayer_QuestObject)) CollectQuestObjects();
}

void MiniMapControl_cl::BuildLayer(int32_t layer, const Placement& placement)
{
    const MapEntityList* entities = m_icons.GetEntities(layer);
    if (!entities || !IsLayerShown(layer)) return;
    if (placement.readsUncounted && entities->GetCount() != 0) m_readUncounted = true;
    for (const auto& entity : *entities)
    {
        if (!IsMinimapEligible(*entity) || !IsInPlayersSector(*entity, layer)) continue;
        if (placement.collect && !(this->*placement.collect)(*entity)) continue;
        const bool inView = PlaceEntity(*entity, layer, placement);
        if (placement.finalRule) (this->*placement.finalRule)(*entity, layer, inView);
    }
}

// The visibility is counted with the placements; the visibility limit, read only for a hidden mover, is not.
bool MiniMapControl_cl::IsMinimapEligible(const VUserInterfaceMapEntity& entity)
{
    const CMover* mover = entity.FindObject().mover;
    if (!mover || mover->GetVisibleBitmask() != 0) return true;
    m_readUncounted = true;
    return mover->IsStatus(OBJ_STATUS_VIEW_LIMIT) != 0;
}

bool MiniMapControl_cl::IsInPlayersSector(const VUserInterfaceMapEntity& entity, int32_t layer)
{
    if (!IsMazeLoaded()) return true;
    const uint8_t kind = WorldResourceHandler::GetInstance().GetMazeKind();
    if (IsMinimapOpenMaze(kind)) return true;
    const IMiniMapSectorHost* sectors = IMiniMapSectorHost::Get();
    const VUserInterfaceMapEntity::Target target = entity.FindObject();
    if (target.mover) return sectors && sectors->IsInCurrentSector(target.mover->GetPosition());
    if (layer != MapIconLayer_Portal && layer != MapIconLayer_Spawn) return true;
    if (!target.box || !sectors) return false;
    if (layer == MapIconLayer_Portal && !IsMinimapPortalBySectorBox(kind))
        return static_cast<int32_t>(entity.m_id) == sectors->GetCurrentSectorPortalID();
    return sectors->IsInCurrentSector(target.box->GetPosition());
}

bool MiniMapControl_cl::IsShownPartyEntity(const VUserInterfaceMapEntity& entity) const
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me && IsMinimapPartyMember(entity.m_id, static_cast<uint32_t>(me->GetID()), MinimapNeedsSameChannel());
}

// Each league member other than the player, online on this map and channel and in sight, but not shown as a
// party member, keeps or gets its entity; the others' entities go. Nothing while an arena match runs.
void MiniMapControl_cl::CollectLeagueMembers()
{
    const CLeagueManager& league = CLeagueManager::GetInstance();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const CObjectMng* objects = CObjectMng::GetInstance();
    std::set<uint32_t> shown;
    if (league.IsInLeague() && me && objects && !CBattleOperationManager::GetInstance().HasMembers())
        for (const auto& [charId, member] : league.GetMembers())
        {
            if (charId == static_cast<uint32_t>(me->GetID()) || member.value5 == 0) continue;
            if (member.value6 != MiniMapControl_cl::CurrentWorldId() || member.value7 != MinimapCurrentChannel())
                continue;
            if (!objects->GetPlayer(charId) || m_icons.Contains(MapIconLayer_Party, charId)) continue;
            shown.insert(charId);
        }
    for (const uint32_t id : m_icons.GetIds(MapIconLayer_League))
        if (!shown.contains(id)) m_icons.Remove(MapIconLayer_League, id);
    for (const uint32_t id : shown)
        m_icons.Add(MapIconLayer_League, id);
}

// Each NPC whose quest icon names an episode of the layer's category gets a mark, its frame by the icon's state;
// the marks of the others go. The marks follow the NPCs' quest icons only, so while neither those nor the layer
// changed, a collection would find the layer as it is: the NPCs are not visited again.
void MiniMapControl_cl::CollectQuestTargets(int32_t layer)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!objects || !tables) return;
    std::optional<QuestMarksSeen>& seen = m_questMarksSeen[static_cast<size_t>(layer)];
    if (seen == QuestMarksSeen{CNpc::GetQuestMarkChanges(), m_icons.GetChangeCount(layer)}) return;
    const int32_t category = WorldMapDialog_cl::QuestKindOfLayer(layer);
    for (const auto& [id, npc] : objects->GetNpcs())
    {
        if (!npc) continue;
        const tb_Quest_Episode* episode = tables->FindQuestEpisode(npc->GetQuestEpisode());
        if (!episode || episode->episodeType != category)
        {
            m_icons.Remove(layer, id);
            continue;
        }
        m_icons.Add(layer, id);
        if (const int32_t frame = MinimapQuestFrame(npc->GetQuestState()); frame >= 0)
            m_icons.SetFrame(layer, id, frame);
    }
    seen = QuestMarksSeen{CNpc::GetQuestMarkChanges(), m_icons.GetChangeCount(layer)};
}

void MiniMapControl_cl::CollectQuestObjects()
{
    for (VisBaseEntity_cl* listed : InterActionManager::GetInstance().GetEntities(InterActionManager::kKindInteractive))
    {
        const auto* object = dynamic_cast<const CInteractiveObject*>(listed);
        if (!object) continue;
        const uint32_t id = object->GetID();
        const VInterActionBox* box = object->GetEventObject();
        if (std::ranges::find(kQuestObjectKindsWithoutFlag, object->GetInteractionKind()) !=
                std::end(kQuestObjectKindsWithoutFlag) ||
            (box && box->CheckState(kQuestObjectDoneState)))
            m_icons.Remove(MapIconLayer_QuestObject, id);
        else
            m_icons.Add(MapIconLayer_QuestObject, id);
    }
}

// The sector the player has left tells which of its portals now lead back into the player's sector.
void MiniMapControl_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    IMiniMapSectorHost* sectors = IMiniMapSectorHost::Get();
    const VEventBox* left = data && sectors ? sectors->GetLeftSectorBox(*data) : nullptr;
    const MapEntityList* portals = m_icons.GetEntities(MapIconLayer_Portal);
    if (!left || !portals) return;
    const int32_t current = sectors->GetCurrentSectorID();
    for (const auto& entity : *portals)
    {
        VEventBox* portal = entity->FindObject().box;
        if (!portal || portal->GetType() != VEventBox::kPortal || portal->GetNextSectorID() != current) continue;
        if (!left->IsInside(portal->GetPosition())) continue;
        entity->m_frame = kPortalIntoPlayersSectorFrame;
        portal->SetEffectType(kPortalEffectOn);
        m_drawnWith.reset();
    }
}

void MiniMapControl_cl::CollectPortalGuiIds(std::vector<int32_t>& guiIds) const
{
    const MapEntityList* portals = m_icons.GetEntities(MapIconLayer_Portal);
    if (!portals) return;
    for (const auto& entity : *portals)
    {
        if (entity->m_frame == 2 || entity->m_frame == 4 || entity->m_frame == 6) continue;
        const VEventBox* box = entity->FindObject().box;
        if (box && box->GetType() == VEventBox::kPortal && box->GetGUI() != 0) guiIds.push_back(box->GetGUI());
    }
}

// The entity's last request of the layer goes, and with it its arrow.
void MiniMapControl_cl::DropWithArrow(const VUserInterfaceMapEntity& entity, int32_t layer)
{
    RequestsOf(layer).pop_back();
    const VUserInterfaceMapEntity* arrow = m_icons.Find(MapIconLayer_Arrow, entity.m_id);
    std::erase_if(RequestsOf(MapIconLayer_Arrow),
                  [arrow](const MapIconRequest& request) { return request.entity == arrow; });
    m_icons.Remove(MapIconLayer_Arrow, entity.m_id);
}

// A maze's portal showing frame 2 stays where it was kept; the others are placed with arrows, and in a maze of
// kind 1 one outside the view goes with its arrow.
void MiniMapControl_cl::ApplyMazePortalRules(VUserInterfaceMapEntity& entity, int32_t layer, bool)
{
    if (entity.m_frame == kMazePortalKeptFrame) return;
    RequestsOf(layer).pop_back();
    const bool inView = PlaceEntity(entity, layer, {false, true, 0});
    if (!inView && WorldResourceHandler::GetInstance().GetMazeKind() == kMazeKindDropsOutsidePortals)
        DropWithArrow(entity, layer);
}

// In a maze of kind 0 or 1 a quest NPC outside the view is not shown in its quest layer; its arrow and its NPC
// icon at the edge stay.
void MiniMapControl_cl::ApplyQuestTargetRules(VUserInterfaceMapEntity&, int32_t layer, bool inView)
{
    if (inView || !IsMazeLoaded()) return;
    const uint8_t kind = WorldResourceHandler::GetInstance().GetMazeKind();
    if (kind == 0 || kind == 1) RequestsOf(layer).pop_back();
}

// A monster gone keeps its first placement; a hidden one (by its row's state or display flags) or one without its
// row goes; the others show their grade's frame (one more as a quest target) and only the strong ones keep an edge
// icon and an arrow.
void MiniMapControl_cl::ApplyMonsterRules(VUserInterfaceMapEntity& entity, int32_t, bool)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMonster* monster = objects ? objects->GetMonster(entity.m_id) : nullptr;
    if (!monster) return;
    RequestsOf(MapIconLayer_Monster).pop_back();
    const tb_Monster* row = monster->GetRow();
    if (!row || row->reactionClass == kStateOffTheMinimap || (row->flags & kHiddenFromMinimap) != 0) return;
    const int32_t frame = MinimapMonsterFrame(row->grade);
    entity.m_frame = frame + (CQuestMgr::GetInstance().IsQuestTargetObject(row) ? 1 : 0);
    const bool inView = PlaceEntity(entity, MapIconLayer_Monster, {false, true, 0});
    if (inView || MinimapKeepsArrow(frame)) return;
    DropWithArrow(entity, MapIconLayer_Monster);
}

// True when the entity is in view (or kept as such); false when it is drawn at the edge or left out.
bool MiniMapControl_cl::PlaceEntity(VUserInterfaceMapEntity& entity, int32_t layer, const Placement& placement)
{
    const Scaleform::Render::Point e = entity.GetMapPosition(m_mapScale, VUserInterfaceMapEntity::kModeFollow);
    const Scaleform::Render::Point d{m_center.x - e.x, m_center.y - e.y};
    const float distanceSquared = d.x * d.x + d.y * d.y;
    const Scaleform::Render::Point v = m_viewMatrix.Transform(e);
    const float limit = placement.arrows ? kArrowSquare : kNoArrowSquare;
    if (placement.keepAll || (std::fabs(v.x) < limit && std::fabs(v.y) < limit))
    {
        entity.m_positionMode = VUserInterfaceMapEntity::kModeFollow;
        RequestsOf(layer).push_back({&entity, distanceSquared});
        if (placement.arrows) m_icons.Remove(MapIconLayer_Arrow, entity.m_id);
        return true;
    }
    if (!placement.arrows) return false;
    const Scaleform::Render::Point q = FindEdgePoint(e);
    const hkvVec3 position(q.x, q.y, 0.0f);
    const hkvVec3 origin(m_center.x, m_center.y, 0.0f);
    const auto pin = [&](VUserInterfaceMapEntity& pinned, int32_t into)
    {
        pinned.m_positionMode = VUserInterfaceMapEntity::kModeFixed;
        pinned.m_position = position;
        pinned.m_origin = origin;
        RequestsOf(into).push_back({&pinned, distanceSquared});
    };
    pin(entity, layer);
    m_icons.Add(MapIconLayer_Arrow, entity.m_id);
    if (VUserInterfaceMapEntity* arrow = m_icons.Find(MapIconLayer_Arrow, entity.m_id)) pin(*arrow, MapIconLayer_Arrow);
    if (placement.companionLayer != 0)
        if (VUserInterfaceMapEntity* companion = m_icons.Find(placement.companionLayer, entity.m_id))
            pin(*companion, placement.companionLayer);
    return false;
}

// Where the line from the entity's map position to the player crosses the edge of the view's square.
Scaleform::Render::Point MiniMapControl_cl::FindEdgePoint(const Scaleform::Render::Point& e) const
{
    const Scaleform::Render::Point& p = m_center;
    const float dx = p.x - e.x;
    const float dy = p.y - e.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f) return e;
    const Scaleform::Render::Point n{dx / length, dy / length};
    Scaleform::Render::Point q = e;
    if (length * length > kEdgeStart * kEdgeStart) q = {p.x - kEdgeStart * n.x, p.y - kEdgeStart * n.y};
    const auto inside = [this](const Scaleform::Render::Point& at)
    {
        const Scaleform::Render::Point v = m_viewMatrix.Transform(at);
        return std::fabs(v.x) < kArrowSquare && std::fabs(v.y) < kArrowSquare;
    };
    const auto outside = [this](const Scaleform::Render::Point& at)
    {
        const Scaleform::Render::Point v = m_viewMatrix.Transform(at);
        return std::fabs(v.x) > kArrowSquare || std::fabs(v.y) > kArrowSquare;
    };
    Scaleform::Render::Point s = q;
    for (int32_t step = 0; step < kEdgeInwardSteps; ++step)
    {
        s = {s.x + kEdgeStep * n.x, s.y + kEdgeStep * n.y};
        if (!inside(s)) continue;
        for (int32_t out = 0; out < kEdgeOutwardSteps && !outside(s); ++out)
            s = {s.x - n.x, s.y - n.y};
        return {s.x + n.x, s.y + n.y};
    }
    return q;
}
