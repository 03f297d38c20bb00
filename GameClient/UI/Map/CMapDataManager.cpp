#include "GameClient/UI/Map/CMapDataManager.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/ForceMember.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/Engine/VPathHelper.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"

#include <cstdio>
#include <string_view>

namespace
{
// Longer names are no map-data file.
constexpr size_t kMaxPathLength = 4096;
// The box of an entry reaches this far below and above the ground: a picture covers its area at every height.
constexpr float kBoxHalfHeight = 200000.0f;

// "(x,y)" or "(x,y,z)" from the start of the text; the numbers that do not match keep their values.
void ReadNumbers(const char* text, float* values, int count)
{
    if (!text) return;
    float read[3] = {values[0], values[1], count > 2 ? values[2] : 0.0f};
    const int matched = count > 2 ? std::sscanf(text, "(%f,%f,%f)", &read[0], &read[1], &read[2])
                                  : std::sscanf(text, "(%f,%f)", &read[0], &read[1]);
    for (int i = 0; i < matched && i < count; ++i)
        values[i] = read[i];
}

void ReadPoint(const char* text, Scaleform::Render::Point& point)
{
    float values[2] = {point.x, point.y};
    ReadNumbers(text, values, 2);
    point = {values[0], values[1]};
}

void ReadPosition(const char* text, hkvVec3& position)
{
    float values[3] = {position.x, position.y, position.z};
    ReadNumbers(text, values, 3);
    position.set(values[0], values[1], values[2]);
}

void ReadTopology(const char* text, int32_t& topology)
{
    const std::string_view value = text ? text : "";
    if (value == "MiniMap") topology = MapDataEntry::kTopologyMiniMap;
    if (value == "WorldMap") topology = MapDataEntry::kTopologyWorldMap;
}

// The children of a "MapData" element in any order; a repeated child overwrites the earlier value.
void ReadEntry(const TiXmlElement& data, MapDataEntry& entry)
{
    for (const TiXmlElement* child = data.FirstChildElement(); child; child = child->NextSiblingElement())
    {
        const std::string_view name = child->Value();
        const char* text = child->GetText();
        if (name == "Title") entry.title = text ? text : "";
        else if (name == "TextureFile") entry.textureFile = text ? text : "";
        else if (name == "TextureSize")
        {
            Scaleform::Render::Point size{static_cast<float>(entry.textureWidth),
                                          static_cast<float>(entry.textureHeight)};
            ReadPoint(text, size);
            entry.textureWidth = static_cast<int32_t>(size.x);
            entry.textureHeight = static_cast<int32_t>(size.y);
        }
        else if (name == "MapTopology") ReadTopology(text, entry.topology);
        else if (name == "Priority" && text) std::sscanf(text, "%d", &entry.priority);
        else if (name == "TopPosition") ReadPosition(text, entry.topPosition);
        else if (name == "BottomPosition") ReadPosition(text, entry.bottomPosition);
        else if (name == "TopPosition2D") ReadPoint(text, entry.topPosition2D);
        else if (name == "BottomPosition2D") ReadPoint(text, entry.bottomPosition2D);
    }
}

bool BoxHolds(const MapDataEntry& entry, const hkvVec3& position)
{
    const hkvVec3& top = entry.topPosition;
    const hkvVec3& bottom = entry.bottomPosition;
    return top.x <= position.x && position.x <= bottom.x && top.y <= position.y && position.y <= bottom.y &&
           -kBoxHalfHeight <= position.z && position.z <= kBoxHalfHeight;
}

// Where along the box's side the value lies; a side of no length (a file fault) puts everything at its start
// rather than dividing by zero.
float Fraction(float value, float start, float end)
{
    return end == start ? 0.0f : (value - start) / (end - start);
}

// Monster types (the row's kind) and what the minimap makes of them.
constexpr uint8_t kTypeGuarded = 6;
constexpr uint8_t kTypeUndying = 8;
constexpr uint8_t kTypeCompanion = 10;
constexpr uint8_t kTypeHostile = 12;
constexpr uint8_t kTypesByRelation[] = {0, 3, 4};
// The world map shows monsters only in mazes of these kinds, and only of these grades.
constexpr int32_t kWorldMapMonsterMazeKinds[] = {5, 11};
constexpr int32_t kWorldMapMonsterGrades[] = {8, 9};

template <typename Value, size_t N>
bool IsOneOf(Value value, const Value (&values)[N])
{
    for (const Value v : values)
        if (v == value) return true;
    return false;
}

MapIconLists* MinimapIcons()
{
    MiniMapControl_cl* minimap = CMapDataManager::FindMiniMapControl();
    return minimap ? &minimap->GetMapIcons() : nullptr;
}

MapIconLists* WorldMapIcons()
{
    WorldMapDialog_cl* worldMap = CMapDataManager::FindWorldMapDialog();
    return worldMap ? &worldMap->GetMapIcons() : nullptr;
}

// Minimap first, then the world map.
template <typename Action>
void ForEachView(Action action)
{
    if (MapIconLists* icons = MinimapIcons()) action(*icons);
    if (MapIconLists* icons = WorldMapIcons()) action(*icons);
}

bool InMazeOfKind(int32_t kind)
{
    return GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze &&
           GameWorldManager::GetInstance().GetCurrentMazeType() == kind;
}

// The minimap's layer of a monster: guarded, undying and companion monsters are the ones to protect, the others
// by whether the local player fights them; 0 for none.
int32_t MinimapMonsterLayer(const CMonster& monster)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!monster.GetRow() || !objects) return 0;
    const uint8_t type = monster.GetMonsterKind();
    if (type == kTypeGuarded || type == kTypeUndying || type == kTypeCompanion) return MapIconLayer_NpcProtect;
    if (type == kTypeHostile) return MapIconLayer_Monster;
    if (!IsOneOf(type, kTypesByRelation)) return 0;
    const CPlayer* me = LocalPlayerView::Player();
    if (!me) return 0;
    // In a maze of kind 0 only the monsters the row registers.
    if (InMazeOfKind(0) && monster.GetMapRegistration() != 0) return 0;
    return me->IsEnemy(&monster) ? MapIconLayer_Monster : MapIconLayer_Npc;
}

// The world map shows only the great bosses of the mazes of kinds 5 and 11.
bool WorldMapShowsMonster(const CMonster& monster)
{
    if (!monster.GetRow() || !CObjectMng::GetInstance()) return false;
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze) return false;
    if (!IsOneOf(GameWorldManager::GetInstance().GetCurrentMazeType(), kWorldMapMonsterMazeKinds)) return false;
    return IsOneOf(monster.GetGrade(), kWorldMapMonsterGrades);
}

// The minimap's frame of a monster to protect: the local player's own supporter, a friend's, an undying one.
int32_t MinimapProtectFrame(const CMonster& monster)
{
    constexpr int32_t kOwnSupporterFrame = 2;
    constexpr int32_t kOtherSupporterFrame = 3;
    constexpr int32_t kUndyingFrame = 4;
    const uint8_t type = monster.GetMonsterKind();
    if (type == kTypeUndying) return kUndyingFrame;
    if (type != kTypeCompanion) return 0;
    const auto* helper = CHelperDatacontroller::GetInstance().FindSummonedHelper(static_cast<uint32_t>(monster.GetID()));
    const CPlayer* me = LocalPlayerView::Player();
    const bool mine = helper && me && helper->ownerId == static_cast<uint32_t>(me->GetID());
    return mine ? kOwnSupporterFrame : kOtherSupporterFrame;
}

// A portal's frame: by where it leads, one more while its effect is on; other jump types give the fallback
// (the minimap keeps the frame its icon has, the world map shows the icon kind's default).
int32_t PortalFrame(const VEventBox& box, int32_t fallback)
{
    const int32_t active = box.GetEffectType() != 0 ? 1 : 0;
    switch (box.GetJumpType())
    {
    case 0:
    case 5: return 3 + active;
    case 1: return 1 + active;
    case 2: return 5 + active;
    default: return fallback;
    }
}

// A party member's icon goes only once the member is offline.
// A party member whose online flag is clear, or a force member who is not present.
bool PartyMemberIsOffline(uint32_t id)
{
    const CParty& party = CParty::GetInstance();
    if (const SPartyInfo* member = party.IsParty() ? party.FindPartyMember(id) : nullptr) return !member->login;
    const ForceMember* member = CForceMgr::GetInstance().FindMember(id);
    return member && member->presence == 0;
}

// A league member shown on the minimap goes when he is no longer in the league or no longer online.
bool LeagueMemberIsGone(uint32_t id)
{
    const auto& members = CLeagueManager::GetInstance().GetMembers();
    const auto member = members.find(id);
    return member == members.end() || member->second.value5 == 0;
}

void AddMonsterIcon(const CMonster& monster)
{
    const auto id = static_cast<uint32_t>(monster.GetID());
    if (MapIconLists* icons = MinimapIcons())
        if (const int32_t layer = MinimapMonsterLayer(monster); layer && icons->Add(layer, id))
            if (layer == MapIconLayer_NpcProtect) icons->SetFrame(layer, id, MinimapProtectFrame(monster));
    if (MapIconLists* icons = WorldMapIcons())
        if (WorldMapShowsMonster(monster)) icons->Add(MapIconLayer_Monster, id);
}

// The minimap knows a social item by its social item id, the world map by its object id.
void AddSocialItemIcon(const CSocialItemObject& item)
{
    if (MapIconLists* icons = MinimapIcons()) icons->Add(MapIconLayer_Social, item.GetSocialItemId());
    if (MapIconLists* icons = WorldMapIcons()) icons->Add(MapIconLayer_Social, static_cast<uint32_t>(item.GetID()));
}
} // namespace

bool CMapDataManager::Load(const std::string& name)
{
    if (name == m_loadedName) return true;
    if (name.size() > kMaxPathLength)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMapDataManager::Load>> Name too long(%zu)", name.size());
        return false;
    }
    const std::string path = VPathHelper::AddExtension(name, "xml");
    if (!Vision::File.Exists(path))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMapDataManager::Load>> Missing file(%s)", path.c_str());
        return false;
    }
    Clear();
    TiXmlDocument document;
    const TiXmlElement* root = document.LoadFile(path.c_str()) ? document.RootElement() : nullptr;
    if (!root)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMapDataManager::Load>> Unreadable file(%s)", path.c_str());
        return false;
    }
    int contentsCount = 0;
    root->QueryIntAttribute("MapContentsCount", &contentsCount);
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        auto& entry = *m_entries.emplace_back(std::make_unique<MapDataEntry>());
        if (std::string_view(child->Value()) == "MapData") ReadEntry(*child, entry);
    }
    m_loadedName = name;
    ++s_miniMapChanges;
    return true;
}

void CMapDataManager::Clear()
{
    m_entries.clear();
    m_miniMapEntry = nullptr;
    ++s_miniMapChanges;
    m_worldMapEntry = nullptr;
    m_loadedName.clear();
}

const MapDataEntry* CMapDataManager::FindMapData(const hkvVec3& position, int32_t topology) const
{
    if (m_entries.empty()) return nullptr;
    const MapDataEntry* found = nullptr;
    for (const auto& entry : m_entries)
    {
        if (entry->topology != topology || !BoxHolds(*entry, position)) continue;
        if (!found || entry->priority > found->priority) found = entry.get();
    }
    return found ? found : m_entries.front().get();
}

Scaleform::Render::Point CMapDataManager::WorldToMapPosition(const hkvVec3& position, float scale,
                                                             int32_t topology) const
{
    const MapDataEntry* entry = topology == MapDataEntry::kTopologyMiniMap ? m_miniMapEntry : m_worldMapEntry;
    if (!entry) return {};
    const hkvVec3& top = entry->topPosition;
    const hkvVec3& bottom = entry->bottomPosition;
    const Scaleform::Render::Point& top2D = entry->topPosition2D;
    const Scaleform::Render::Point& bottom2D = entry->bottomPosition2D;
    const float u = Fraction(position.x, top.x, bottom.x);
    const float v = Fraction(position.y, top.y, bottom.y);
    const float height = (top2D.y - bottom2D.y) * scale;
    return {(bottom2D.x - top2D.x) * scale * u + top2D.x * scale, height - height * v + bottom2D.y * scale};
}

bool CMapDataManager::SetMiniMapData(const MapDataEntry* entry)
{
    m_miniMapEntry = entry;
    ++s_miniMapChanges;
    return true;
}

bool CMapDataManager::SetWorldMapData(const MapDataEntry* entry)
{
    m_worldMapEntry = entry;
    return true;
}

Scaleform::Render::Point CMapDataManager::GetMiniMapWorldSize() const
{
    if (!m_miniMapEntry) return {};
    return {m_miniMapEntry->bottomPosition.x - m_miniMapEntry->topPosition.x,
            m_miniMapEntry->bottomPosition.y - m_miniMapEntry->topPosition.y};
}

const MapDataEntry* CMapDataManager::GetEntry(size_t index) const
{
    return index < m_entries.size() ? m_entries[index].get() : nullptr;
}

MiniMapControl_cl* CMapDataManager::FindMiniMapControl()
{
    return FindDialog<MiniMapControl_cl>();
}

WorldMapDialog_cl* CMapDataManager::FindWorldMapDialog()
{
    return FindDialog<WorldMapDialog_cl>();
}

void CMapDataManager::AddMapIcon(const CMoverEx& object)
{
    if (const auto* monster = dynamic_cast<const CMonster*>(&object)) return AddMonsterIcon(*monster);
    if (const auto* item = dynamic_cast<const CSocialItemObject*>(&object)) return AddSocialItemIcon(*item);
    const auto* npc = dynamic_cast<const CNpc*>(&object);
    // An NPC without its row has no icon.
    const int32_t layer = dynamic_cast<const CPlayer*>(&object) ? MapIconLayer_Party
                          : npc && npc->GetNpcRow()              ? MapIconLayer_Npc
                                                                 : 0;
    if (layer == 0) return;
    const auto id = static_cast<uint32_t>(object.GetID());
    if (layer == MapIconLayer_Npc)
    {
        // The minimap draws an NPC with the icon of its function type; the world map lists an NPC each time it
        // is added, with its service label.
        if (MapIconLists* icons = MinimapIcons())
        {
            icons->Add(layer, id);
            icons->SetFrame(layer, id, npc->GetNpcKind());
        }
        if (WorldMapDialog_cl* worldMap = FindWorldMapDialog()) worldMap->AddNpcIcon(*npc);
        return;
    }
    ForEachView([layer, id](MapIconLists& icons) { icons.Add(layer, id); });
}

void CMapDataManager::AddMapIcon(const VMonsterSpawnBox& box)
{
    if (MiniMapControl_cl* minimap = FindMiniMapControl())
        minimap->AddSpawnBoxIcon(static_cast<uint32_t>(box.GetID()));
}

void CMapDataManager::AddMapIcon(const VEventBox& box)
{
    if (box.GetType() != VEventBox::kPortal) return;
    const auto id = static_cast<uint32_t>(box.GetID());
    if (MapIconLists* icons = MinimapIcons())
    {
        icons->Add(MapIconLayer_Portal, id);
        icons->SetFrame(MapIconLayer_Portal, id, PortalFrame(box, icons->GetFrame(MapIconLayer_Portal, id)));
    }
    // The world map names the portal by its text, when it has one.
    if (MapIconLists* icons = WorldMapIcons(); icons && icons->Add(MapIconLayer_Portal, id))
    {
        icons->SetFrame(MapIconLayer_Portal, id, PortalFrame(box, 0));
        icons->SetLabel(MapIconLayer_Portal, id, GetUIString(box.GetUIString()));
    }
}

void CMapDataManager::RemoveMapIcon(const CMoverEx& object)
{
    const auto id = static_cast<uint32_t>(object.GetID());
    if (dynamic_cast<const CPlayer*>(&object))
    {
        // The minimap keeps a member who only left sight (its collection decides what shows); the world map lists
        // the players in sight only, so one who left would stay at the map's corner.
        if (MapIconLists* icons = MinimapIcons())
        {
            if (icons->Contains(MapIconLayer_Party, id))
            {
                if (PartyMemberIsOffline(id)) icons->Remove(MapIconLayer_Party, id);
            }
            else if (icons->Contains(MapIconLayer_League, id) && LeagueMemberIsGone(id))
            {
                icons->Remove(MapIconLayer_League, id);
            }
        }
        if (MapIconLists* icons = WorldMapIcons()) icons->Remove(MapIconLayer_Party, id);
    }
    else if (const auto* item = dynamic_cast<const CSocialItemObject*>(&object))
    {
        // Known as it was added: by its social item id on the minimap, by its object id on the world map.
        if (MapIconLists* icons = MinimapIcons()) icons->Remove(MapIconLayer_Social, item->GetSocialItemId());
        if (MapIconLists* icons = WorldMapIcons()) icons->Remove(MapIconLayer_Social, id);
    }
    else if (dynamic_cast<const CNpc*>(&object))
        ForEachView([id](MapIconLists& icons) { icons.Remove(MapIconLayer_Npc, id); });
    else if (dynamic_cast<const CMonster*>(&object))
        ForEachView([id](MapIconLists& icons) {
            for (const int32_t layer : {MapIconLayer_Monster, MapIconLayer_NpcProtect, MapIconLayer_Npc})
                icons.Remove(layer, id);
        });
}

void CMapDataManager::RemoveMapIcon(const VMonsterSpawnBox& box)
{
    if (MapIconLists* icons = MinimapIcons()) icons->Remove(MapIconLayer_Spawn, static_cast<uint32_t>(box.GetID()));
}

void CMapDataManager::RemoveMapIconById(int32_t layer, uint32_t objectId)
{
    if (layer != MapIconLayer_Party) return;
    ForEachView([objectId](MapIconLists& icons) { icons.Remove(MapIconLayer_Party, objectId); });
}

void CMapDataManager::AddEventObjectIcon(const VEventBox& box, int32_t layer)
{
    if (layer != MapIconLayer_QuestLink) return;
    const auto id = static_cast<uint32_t>(box.GetID());
    ForEachView([id](MapIconLists& icons) { icons.Add(MapIconLayer_QuestLink, id); });
}

void CMapDataManager::ClearMapIcons(int32_t layer)
{
    ForEachView([layer](MapIconLists& icons) { icons.Clear(layer); });
}

void CMapDataManager::ResetMapIcons()
{
    if (MiniMapControl_cl* minimap = FindMiniMapControl()) minimap->ResetMapIcons();
}
