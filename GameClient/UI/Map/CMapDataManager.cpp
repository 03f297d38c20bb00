#include "GameClient/UI/Map/CMapDataManager.h"

#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"

namespace
{
template <typename View>
View* FindView(const char* className)
{
    QuillmarshPanelBase_cl* panel = FindPanel("InGamePanel_cl");
    return panel ? dynamic_cast<View*>(panel->FindUIObject(className)) : nullptr;
}

// Minimap first, then the world map.
template <typename Action>
void ForEachView(Action action)
{
    if (MiniMapControl_cl* minimap = CMapDataManager::FindMiniMapControl()) action(minimap->GetMapIcons());
    if (WorldMapDialog_cl* worldMap = CMapDataManager::FindWorldMapDialog()) action(worldMap->GetMapIcons());
}
} // namespace

CMapDataManager& CMapDataManager::GetInstance()
{
    static CMapDataManager instance;
    return instance;
}

void CMapDataManager::AddMapIcon(const CMoverEx& object)
{
    const auto* npc = dynamic_cast<const CNpc*>(&object);
    // An NPC without its row has no icon.
    const int32_t layer = dynamic_cast<const CPlayer*>(&object) ? MapIconLayer_Party
                          : npc && npc->GetNpcRow()              ? MapIconLayer_Npc
                                                                 : 0;
    if (layer == 0) return;
    const auto id = static_cast<uint32_t>(object.GetID());
    ForEachView([layer, id](MapIconLists& icons) { icons.Add(layer, id); });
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

MiniMapControl_cl* CMapDataManager::FindMiniMapControl()
{
    return FindView<MiniMapControl_cl>("MiniMapControl_cl");
}

WorldMapDialog_cl* CMapDataManager::FindWorldMapDialog()
{
    return FindView<WorldMapDialog_cl>("WorldMapDialog_cl");
}
