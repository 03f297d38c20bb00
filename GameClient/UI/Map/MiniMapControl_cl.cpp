#include "GameClient/UI/Map/MiniMapControl_cl.h"

#include <algorithm>

#include "GameClient/System/CGeneral.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneManager.h"

namespace
{
// Emptied on a world change, in this order.
constexpr int32_t kWorldLayers[] = {MapIconLayer_Arrow,       MapIconLayer_QuestMain,   MapIconLayer_QuestSub,
                                    MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat, MapIconLayer_QuestObject,
                                    MapIconLayer_QuestLink,   MapIconLayer_Spawn,       MapIconLayer_EnemyPlayer,
                                    MapIconLayer_League};

// Emptied when the in-game panel deactivates, in this order.
constexpr int32_t kDeactivationLayers[] = {MapIconLayer_Monster,   MapIconLayer_Npc,         MapIconLayer_Portal,
                                           MapIconLayer_NpcProtect, MapIconLayer_Arrow,      MapIconLayer_QuestMain,
                                           MapIconLayer_QuestSub,  MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat,
                                           MapIconLayer_QuestObject, MapIconLayer_QuestLink, MapIconLayer_Spawn,
                                           MapIconLayer_EnemyPlayer};

// Nothing of the map runs while the loading scene shows or before a district or maze has finished loading.
bool IsWorldShown()
{
    return !SceneManager::GetInstance().IsCurrentScene("LoadingScene") && CGeneral::GetInstance()->m_iWorldReady != 0;
}
} // namespace

void MiniMapControl_cl::Update(float timeDelta)
{
    QuillmarshUIBase_cl::Update(timeDelta);
    if (!IsWorldShown()) return;
    // The timed icons count maze time only: a spawn box's icon in a district stays until it is cleared.
    if (GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze) AdvanceTimedIcons(timeDelta);
}

void MiniMapControl_cl::ClearAll()
{
    m_timedIcons.clear();
}

void MiniMapControl_cl::AddSpawnBoxIcon(uint32_t boxId)
{
    m_icons.Add(MapIconLayer_Spawn, boxId);
    m_timedIcons.push_back({0.0f, kSpawnBoxIconSeconds, boxId});
}

void MiniMapControl_cl::ResetMapIcons()
{
    m_timedIcons.clear();
    for (const int32_t layer : kWorldLayers)
        m_icons.Clear(layer);
}

void MiniMapControl_cl::ClearMapLayersOnDeactivate()
{
    for (const int32_t layer : kDeactivationLayers)
        m_icons.Clear(layer);
}

void MiniMapControl_cl::AdvanceTimedIcons(float timeDelta)
{
    std::erase_if(m_timedIcons, [this, timeDelta](TimedIcon& icon) {
        icon.elapsed += timeDelta;
        if (icon.elapsed < icon.duration) return false;
        m_icons.Remove(MapIconLayer_Spawn, icon.boxId);
        return true;
    });
}
