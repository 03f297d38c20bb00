#include "GameClient/Console/MapIconsAction.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
struct LayerRow
{
    const char* word;
    int32_t layer;
};
constexpr LayerRow kLayers[] = {
    {"party", MapIconLayer_Party},     {"portal", MapIconLayer_Portal},      {"npc", MapIconLayer_Npc},
    {"monster", MapIconLayer_Monster}, {"protect", MapIconLayer_NpcProtect}, {"spawn", MapIconLayer_Spawn},
    {"social", MapIconLayer_Social},   {"league", MapIconLayer_League},      {"questobject", MapIconLayer_QuestObject}};

// The id, then ":frame" for a frame other than the icon kind's default and "=label" for a label.
std::string IconText(const MapIconLists& icons, int32_t layer, uint32_t id)
{
    std::string text = std::to_string(id);
    if (const int32_t frame = icons.GetFrame(layer, id); frame != 0) text += ":" + std::to_string(frame);
    if (const std::u16string label = icons.GetLabel(layer, id); !label.empty()) text += "=" + OS::Utf16ToUtf8(label);
    return text;
}

void LogView(const char* view, const MapIconLists* icons)
{
    if (!icons)
    {
        CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> %s none", view);
        return;
    }
    std::string line;
    for (const LayerRow& row : kLayers)
    {
        std::string ids;
        for (const uint32_t id : icons->GetIds(row.layer))
            ids += (ids.empty() ? "" : ",") + IconText(*icons, row.layer, id);
        line += std::string(" ") + row.word + "(" + ids + ")";
    }
    CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> %s%s", view, line.c_str());
}
// The clip that draws an entity on the minimap, by its instance name, with the frame it shows ("NPC_icon0:19");
// nothing while the entity has no icon.
std::string ClipText(const VUserInterfaceMapEntity& entity)
{
    if (!entity.m_icon) return {};
    const VScaleformValue& clip = entity.m_icon->m_clip;
    const std::string path = clip.GetPath();
    std::string text = path.substr(path.find_last_of('.') + 1);
    VScaleformValue frame;
    if (clip.GetMember("currentFrame", frame) && frame.IsNumber()) text += ":" + std::to_string(frame.GetInt());
    return text;
}

void LogMinimapClips(const MiniMapControl_cl& minimap)
{
    std::string line;
    for (const LayerRow& row : kLayers)
    {
        std::string clips;
        if (const MapEntityList* entities = minimap.GetMapIcons().GetEntities(row.layer))
            for (const auto& entity : *entities)
                if (const std::string text = ClipText(*entity); !text.empty())
                    clips += (clips.empty() ? "" : ",") + text;
        line += std::string(" ") + row.word + "(" + clips + ")";
    }
    CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> minimap clips%s", line.c_str());
}

// The ids of the entities the minimap draws, by layer: what the view shows, where the list above also holds what
// it leaves out (another sector's, what lies beyond the view).
void LogMinimapDrawn(const MiniMapControl_cl& minimap)
{
    std::string line;
    for (const LayerRow& row : kLayers)
    {
        std::string ids;
        if (const MapEntityList* entities = minimap.GetMapIcons().GetEntities(row.layer))
            for (const auto& entity : *entities)
                if (entity->m_icon) ids += (ids.empty() ? "" : ",") + std::to_string(entity->m_id);
        line += std::string(" ") + row.word + "(" + ids + ")";
    }
    CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> minimap drawn%s", line.c_str());
}

// The minimap's scale, the layers its check boxes have switched off and whether its compass is locked.
void LogMinimapView(const MiniMapControl_cl& minimap)
{
    std::string off;
    for (size_t layer = 0; layer < MiniMapControl_cl::kLayerCount; ++layer)
        if (!minimap.IsLayerShown(static_cast<int32_t>(layer))) off += (off.empty() ? "" : ",") + std::to_string(layer);
    CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> minimap scale(%.2f) off(%s) compass(%s)", minimap.GetMapScale(),
                                      off.c_str(), minimap.IsCompassLocked() ? "locked" : "turning");
    const MapDataEntry* picture = CMapDataManager::GetInstance().GetMiniMapData();
    CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> minimap picture(%s) name(%s)",
                                      picture ? picture->GetPicturePath().c_str() : "",
                                      OS::Utf16ToUtf8(minimap.GetMapName()).c_str());
    CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> minimap episode(%s|%s)",
                                      OS::Utf16ToUtf8(minimap.GetEpisodeLine()[0]).c_str(),
                                      OS::Utf16ToUtf8(minimap.GetEpisodeLine()[1]).c_str());
}

// The teleport list: whether it is open, the item and slot it was opened with, and whether its request waits.
void LogTeleportList(const TeleportDialog_cl& list)
{
    CDebugLog::GetInstance()->ShowLog(0, "MapIcons>> teleport open(%d) item(%d) slot(%d) pending(%d)",
                                      list.IsOpen() ? 1 : 0, list.GetItemId(), list.GetItemSlot(),
                                      list.IsRequestPending() ? 1 : 0);
}
} // namespace

bool MapIconsAction::Do(const VArgList&)
{
    const MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>();
    const WorldMapDialog_cl* worldMap = FindDialog<WorldMapDialog_cl>();
    LogView("minimap", minimap ? &minimap->GetMapIcons() : nullptr);
    if (minimap) LogMinimapView(*minimap);
    if (minimap) LogMinimapClips(*minimap);
    if (minimap) LogMinimapDrawn(*minimap);
    LogView("worldmap", worldMap ? &worldMap->GetMapIcons() : nullptr);
    if (const TeleportDialog_cl* list = FindDialog<TeleportDialog_cl>()) LogTeleportList(*list);
    return true;
}
