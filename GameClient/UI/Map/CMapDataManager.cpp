#include "GameClient/UI/Map/CMapDataManager.h"

#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/LocalPlayerView.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/GameObject/CSocialItemObject.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"

namespace
{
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
    MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>();
    return minimap ? &minimap->GetMapIcons() : nullptr;
}

MapIconLists* WorldMapIcons()
{
    WorldMapDialog_cl* worldMap = FindDialog<WorldMapDialog_cl>();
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
    const auto* helper = CHelperDatacontroller::GetInstance().FindFriendHelper(static_cast<uint32_t>(monster.GetID()));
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
bool PartyMemberIsOffline(uint32_t id)
{
    const CParty& party = CParty::GetInstance();
    const SPartyInfo* member = party.IsParty() ? party.FindPartyMember(id) : nullptr;
    return member && !member->login;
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
    ForEachView([layer, id](MapIconLists& icons) { icons.Add(layer, id); });
}

void CMapDataManager::AddMapIcon(const VMonsterSpawnBox& box)
{
    if (MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>())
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
        if (PartyMemberIsOffline(id))
            ForEachView([id](MapIconLists& icons) { icons.Remove(MapIconLayer_Party, id); });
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

void CMapDataManager::ClearMapIcons(int32_t layer)
{
    ForEachView([layer](MapIconLists& icons) { icons.Clear(layer); });
}

void CMapDataManager::ResetMapIcons()
{
    if (MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>()) minimap->ResetMapIcons();
}
