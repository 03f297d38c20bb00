/*
 * Runs the world map window. Once the movie registers the map clip, an icon cache is built for
 * each layer whose container exists; opening the window sends the place names and the picture.
 * While it is shown, Update collects the entities to draw on each layer, moves the player and
 * camera markers if something changed, and then passes the collected requests to the caches. Quest
 * marks are derived afresh from the NPCs collected in the same frame, whereas the other layers
 * draw what is already held in m_icons. Teardown destroys the caches, then the clips, then the
 * entities.
 */
#include "GameClient/UI/Map/WorldMapDialog_cl.h"

#include <algorithm>
#include <iterator>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/QuestRecords.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconChangeObject.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFactoryBase.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFlag.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconNPC.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconPlayer.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconPortalFlag.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconWorldQuestFlag.h"
#include "GameClient/UI/Map/WorldmapAdapters.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// The world resource handler's zone kinds.
constexpr int32_t kWorldMapDistrictZone = 0;
constexpr int32_t kWorldMapMazeZone = 1;
// In this order.
constexpr int32_t kWorldMapLayers[] = {MapIconLayer_Party,       MapIconLayer_Npc,       MapIconLayer_Portal,
                                       MapIconLayer_QuestMain,   MapIconLayer_QuestSub,  MapIconLayer_QuestHelper,
                                       MapIconLayer_QuestRepeat, MapIconLayer_QuestLink, MapIconLayer_Social,
                                       MapIconLayer_Monster};
// The layers whose entities MakeEntity builds as flag adapters; the rest get the plain entity
// adapter.
constexpr int32_t kWorldMapFlagLayers[] = {MapIconLayer_Portal,      MapIconLayer_QuestMain,   MapIconLayer_QuestSub,
                                           MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat, MapIconLayer_QuestLink};

// The layer clips of "WorldMap", read in this order at set-up.
constexpr const char* kWorldMapLayerClips[] = {
    "icons_party_layer",       "icons_NPC_layer",       "icons_potal_layer",
    "icons_questMain_layer",   "icons_questSub_layer",  "icons_questHelper_layer",
    "icons_questRepeat_layer", "icons_questLink_layer", "icons_monster_layer"};

// Ties an icon layer to its container and its icon class. clipIndex counts into
// kWorldMapLayerClips, so the order there and the indices here must change together, and two rows
// may share a container.
struct WorldMapLayerRow
{
    int32_t layer;
    size_t clipIndex;
    const char* symbol;
    int32_t refill;
    std::unique_ptr<VUserInterfaceMapIconCache::Factory> (*factory)(const VScaleformValue& container,
                                                                    const char* symbol, int32_t refill);
};

// Gives every icon class a creator with the same signature, so that the table can hold it as a
// plain function pointer.
template <class Icon>
std::unique_ptr<VUserInterfaceMapIconCache::Factory> WorldMapFactory(const VScaleformValue& container,
                                                                     const char* symbol, int32_t refill)
{
    return std::make_unique<VUserInterfaceMapIconFactoryBase<Icon>>(container, symbol, refill);
}

// The social icons share the NPCs' clip.
constexpr WorldMapLayerRow kWorldMapLayerRows[] = {
    {MapIconLayer_Party, 0, "party_icon", 5, &WorldMapFactory<VUserInterfaceMapIconPlayer>},
    {MapIconLayer_Npc, 1, "NPC_icon", 10, &WorldMapFactory<VUserInterfaceMapIconNPC>},
    {MapIconLayer_Portal, 2, "potal_icon", 10, &WorldMapFactory<VUserInterfaceMapIconPortalFlag>},
    {MapIconLayer_QuestMain, 3, "questMain_icon", 10, &WorldMapFactory<VUserInterfaceMapIconWorldQuestFlag>},
    {MapIconLayer_QuestSub, 4, "questSub_icon", 10, &WorldMapFactory<VUserInterfaceMapIconWorldQuestFlag>},
    {MapIconLayer_QuestHelper, 5, "questHelper_icon", 10, &WorldMapFactory<VUserInterfaceMapIconWorldQuestFlag>},
    {MapIconLayer_QuestRepeat, 6, "questRepeat_icon", 10, &WorldMapFactory<VUserInterfaceMapIconWorldQuestFlag>},
    {MapIconLayer_QuestLink, 7, "questLink_icon", 10, &WorldMapFactory<VUserInterfaceMapIconWorldQuestFlag>},
    {MapIconLayer_Social, 1, "social_icon", 10, &WorldMapFactory<VUserInterfaceMapIconFlag>},
    {MapIconLayer_Monster, 8, "monster_icon", 10, &WorldMapFactory<VUserInterfaceMapIconChangeObject>},
};

// The service text an NPC's label starts with, by its map-icon type; 0 for none.
struct WorldMapServiceText
{
    uint8_t iconType;
    uint16_t textId;
};
constexpr WorldMapServiceText kWorldMapServiceTexts[] = {{1, 10249},  {2, 10250},  {3, 10251},  {4, 10254},
                                                         {5, 10255},  {12, 10256}, {13, 10253}, {14, 10257},
                                                         {16, 10252}, {20, 10258}};

// A quest mark's frame and the UI text in brackets before the episode's title; text 0: the title of the quest
// the NPC has to talk about.
struct WorldMapQuestMark
{
    int32_t state;
    int32_t frame;
    uint16_t textId;
};
// The quest state whose label is the talk quest's title; its row below therefore carries text 0.
constexpr int32_t kWorldMapTalkMark = 6;
constexpr WorldMapQuestMark kWorldMapQuestMarks[] = {
    {7, 1, 10245}, {5, 2, 10247}, {3, 3, 10246}, {2, 4, 10248}, {6, 5, 0}};

// The maze kinds in which Open shows the map.
constexpr int32_t kWorldMapMazeKinds[] = {5, 11};
constexpr int32_t kWorldMapBossGrade = 8;
constexpr int32_t kWorldMapGreatBossGrade = 9;
constexpr int32_t kWorldMapBossFrame = 9;
constexpr int32_t kWorldMapGreatBossFrame = 11;
constexpr int32_t kWorldMapNpcIconKind = 5;
constexpr int32_t kWorldMapSoundOpen = 2;
constexpr int32_t kWorldMapSoundClose = 3;
constexpr size_t kWorldMapQuestTitleLimit = 511;

template <size_t N> bool IsWorldMapOneOf(int32_t value, const int32_t (&values)[N])
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// A missing table manager or row gives an empty text, so callers need no check of their own.
std::u16string WorldMapText(uint16_t id)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_UI_String* row = tables ? tables->FindUIString(id) : nullptr;
    return row ? std::u16string(row->text) : std::u16string();
}

// The object an entity names, when it is of the layer's kind and visible; `matches` is false for an object of
// another kind or a hidden one.
bool IsListedOnWorldMapLayer(int32_t layer, const VUserInterfaceMapEntity& entity)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* object = objects ? objects->GetMoverObject(entity.m_id) : nullptr;
    // An entity whose object cannot be found stays listed, so an icon does not need a present
    // object behind it. Only an object that is found can be rejected for its kind or visibility.
    if (!object) return true;
    bool ofLayer = false;
    switch (layer)
    {
    case MapIconLayer_Party:
        ofLayer = dynamic_cast<const CPlayer*>(object) != nullptr;
        break;
    case MapIconLayer_Monster:
        ofLayer = dynamic_cast<const CMonster*>(object) != nullptr;
        break;
    case MapIconLayer_Social:
        ofLayer = dynamic_cast<const CSocialItemObject*>(object) != nullptr;
        break;
    // Reached for the NPC, portal and quest link layers, which all expect an NPC; the four layers
    // with a quest kind are filtered in BuildQuestLayerRequests instead.
    default:
        ofLayer = dynamic_cast<const CNpc*>(object) != nullptr;
        break;
    }
    return ofLayer && object->GetVisibleBitmask() != 0;
}

void SetWorldMapLabel(VUserInterfaceMapEntity& entity, std::u16string label)
{
    // Quest labels are rebuilt every frame, so an equal one must leave the pending flag alone or
    // the icon would send its label data again each time.
    if (entity.m_label == label) return;
    entity.m_label = std::move(label);
    // The entity may have no icon linked yet, in which case there is nothing to mark.
    if (entity.m_icon) entity.m_icon->m_dataPending = true;
}

std::u16string WorldMapEpisodeTitle(const tb_Quest_Episode& episode)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Quest_Script* script = tables ? tables->GetQuestScript(episode.questScriptId) : nullptr;
    return script ? std::u16string(script->title) : std::u16string();
}

// The title of the quest the NPC has to talk about; empty without one.
std::u16string WorldMapTalkQuestTitle(const CNpc& npc)
{
    // Goes from the NPC's row to a quest id, from there to the quest's state and then its title. A
    // break at any step gives an empty title, and the caller then shows no mark.
    const tb_NPC* row = npc.GetNpcRow();
    const CQuestMgr& quests = CQuestMgr::GetInstance();
    const uint32_t questId = row ? quests.GetEpisodeTalkFromNPC(row->id) : 0;
    const QuestInfo* quest = questId ? quests.FindQuestState(questId) : nullptr;
    std::u16string title;
    if (!quest || !quest->GetTitleText(title)) return {};
    return BoundedText(std::move(title), kWorldMapQuestTitleLimit);
}

// Stays squared and so needs no root: points 3 apart in x and 4 in y give 25.
float WorldMapDistanceSquared(const Scaleform::Render::Point& a, const Scaleform::Render::Point& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

using WorldMapRow = MovieCallback<WorldMapDialog_cl>;
const MovieCallbackRows<WorldMapDialog_cl> WorldMapDialog_cl::kCallbacks = {
    WorldMapRow::Load("onLoadTotalMap", kMapClip),
    {"registerTotalMapView", 2, &WorldMapDialog_cl::_OnRegisterView},
    {"onTotalMapIconOver", 2, &WorldMapDialog_cl::_OnIconOver},
    WorldMapRow::Ignored("onTotalMapIconOut"),
    {"onClickAlphaButton", 1, &WorldMapDialog_cl::_OnClickAlphaButton},
};

std::unique_ptr<VUserInterfaceMapEntity> WorldMapDialog_cl::MakeEntity(int32_t layer, uint32_t objectId)
{
    if (IsWorldMapOneOf(layer, kWorldMapFlagLayers))
        return std::make_unique<WorldmapAdapters::HUDFlagAdapter>(objectId);
    return std::make_unique<WorldmapAdapters::HUDEntityAdapter>(objectId);
}

// The value is compared with an episode's type. -1 marks a layer that is not derived from the
// NPCs, which includes the quest link layer although its icons are quest marks.
int32_t WorldMapDialog_cl::QuestKindOfLayer(int32_t layer)
{
    switch (layer)
    {
    case MapIconLayer_QuestMain:
        return 0;
    case MapIconLayer_QuestSub:
        return 1;
    case MapIconLayer_QuestRepeat:
        return 2;
    case MapIconLayer_QuestHelper:
        return 3;
    default:
        return -1;
    }
}

// Null for a number outside the slots, before set-up, after teardown, and for a layer whose
// container was missing.
VUserInterfaceMapIconCache* WorldMapDialog_cl::GetIconCache(int32_t layer) const
{
    return layer >= 0 && static_cast<size_t>(layer) < kLayerSlots ? m_iconCaches[static_cast<size_t>(layer)].get()
                                                                  : nullptr;
}

// The layers hang below the map clip, so the caches can be built only once that name is
// registered; other names need no work.
void WorldMapDialog_cl::OnValueRegistered(const char* name)
{
    if (std::string_view(name) == kMapClip) SetUpMapClip();
}

void WorldMapDialog_cl::SetUpMapClip()
{
    const VScaleformValue map = GetMovieValue(kMapClip);
    map.GetMember("player", m_player);
    map.GetMember("camera_direction", m_cameraDirection);
    for (size_t i = 0; i < m_layerClips.size(); ++i)
        map.GetMember(kWorldMapLayerClips[i], m_layerClips[i]);
    // Clears all slots first, so a layer skipped below for want of a container does not keep a
    // cache from an earlier set-up.
    DestroyIconCaches();
    for (const WorldMapLayerRow& row : kWorldMapLayerRows)
    {
        const VScaleformValue& container = m_layerClips[row.clipIndex];
        if (!container.IsDisplayObject())
        {
            CDebugLog::GetInstance()->ShowLog(0, "WorldMapDialog_cl::SetUpMapClip>> Missing clip(%s)",
                                              kWorldMapLayerClips[row.clipIndex]);
            // A missing container costs only the layers that use it. Without clip 1, for example,
            // both the NPC and the social layer stay without a cache and RefreshLayer passes over
            // them.
            continue;
        }
        // Fading is off, so icons appear and vanish at once and the two fade times have no visible
        // effect.
        m_iconCaches[static_cast<size_t>(row.layer)] = std::make_unique<VUserInterfaceMapIconCache>(
            row.factory(container, row.symbol, row.refill), false, 1.0f, 1.0f);
    }
    m_mapTransform = Scaleform::Render::Matrix2x4();
}

// Deletes the icons together with their factories but leaves the attached clips in the movie;
// RemoveIconClips takes those out.
void WorldMapDialog_cl::DestroyIconCaches()
{
    for (auto& cache : m_iconCaches)
        cache.reset();
}

// Every clip the caches attached, named symbol + n, until the first missing number.
void WorldMapDialog_cl::RemoveIconClips()
{
    // Goes by table row and not by container, because the NPC and social icons sit in one clip and
    // only their names, such as "NPC_icon0" and "social_icon0", tell them apart.
    for (const WorldMapLayerRow& row : kWorldMapLayerRows)
    {
        const VScaleformValue& container = m_layerClips[row.clipIndex];
        if (!container.IsObject()) continue;
        for (int32_t n = 0;; ++n)
        {
            VScaleformValue clip;
            if (!container.GetMember(std::string(row.symbol) + std::to_string(n), clip)) break;
            clip.Apply("removeMovieClip");
        }
    }
    // Let go only after the loop, which needs the containers to look up their children.
    for (VScaleformValue& container : m_layerClips)
        container = VScaleformValue();
}

// The order matters: the icons wrap the clips, so the caches go before the clips are removed, and
// RemoveIconClips still needs m_layerClips, which it empties itself. The entities are cleared
// last.
void WorldMapDialog_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    m_player = VScaleformValue();
    m_cameraDirection = VScaleformValue();
    DestroyIconCaches();
    RemoveIconClips();
    ClearAllMapIcons();
}

void WorldMapDialog_cl::SetTotalMapText(uint16_t textA, uint16_t textB) const
{
    // Without the root clip the call is dropped, not kept for later.
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("SetTotalMapText",
               VScaleformValueArg{VScaleformValue(WorldMapText(textA)), VScaleformValue(WorldMapText(textB))});
}

void WorldMapDialog_cl::LoadMapPath(const std::string& path) const
{
    if (HasMovieValue(kMapClip)) InvokeMovie(kMapClip, "LoadMapPath", VScaleformValueArg{VScaleformValue(path)});
}

// In a maze of another kind than 5 and 11 the map stays hidden and does not refresh.
void WorldMapDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    // The texts go out on the first opening only. The second one is later replaced by
    // SetAlphaMode, and reopening the window does not set it back.
    if (!m_textsSent)
    {
        m_textsSent = true;
        SetTotalMapText(kTitleText, kNormalText);
    }
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    GameTableManager* tables = GameTableManager::GetInstance();
    std::u16string areaName;
    std::u16string placeName;
    if (world.m_zoneKind == kWorldMapDistrictZone)
    {
        CDebugLog::GetInstance()->ShowLog(1, "GetSceneFile>> District Scene Index =  %d", world.m_currentWorldId);
        // Without a district row both names stay empty and are still sent, which replaces the
        // names of the place shown before.
        if (const tb_district* district =
                tables ? tables->GetDistrict(static_cast<int16_t>(world.m_currentWorldId)) : nullptr)
        {
            areaName = WorldMapText(district->f3_4[0]);
            placeName = WorldMapText(district->nameTextId);
        }
    }
    else if (world.m_zoneKind == kWorldMapMazeZone)
    {
        CDebugLog::GetInstance()->ShowLog(1, "GetSceneFile>> Maze Scene Index =  %d", world.m_currentWorldId);
        if (!IsWorldMapOneOf(world.GetMazeKind(), kWorldMapMazeKinds))
        {
            // Returns before m_isShown is set, which is what keeps Update from doing any work; the
            // names, the picture and the opening sound are skipped too.
            SetVisible(false);
            return;
        }
        const tb_Maze_Info* maze = world.GetCurrentMazeRow();
        placeName = maze ? GetUIString(maze->nameTextId) : std::u16string();
        // Undoes the hiding left by an earlier maze of a kind without a map.
        SetVisible(true);
    }
    // A zone that is neither a district nor a maze also gets here, with both names empty.
    m_isShown = true;
    if (HasMovieValue(kRootClip))
        InvokeRoot("SetTotalMapName", VScaleformValueArg{VScaleformValue(areaName), VScaleformValue(placeName)});
    // Without an entry or a picture path no load is requested from the movie.
    if (const MapDataEntry* entry = CMapDataManager::GetInstance().GetWorldMapData())
        if (const std::string path = entry->GetPicturePath(); !path.empty()) LoadMapPath(path);
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Map", kWorldMapSoundOpen);
}

// Clearing m_isShown stops the refresh, but the caches and entities are kept for the next opening.
void WorldMapDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    m_isShown = false;
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Map", kWorldMapSoundClose);
}

// Changes only the keep-open bit and leaves the dialog's other flags as they were, then swaps the
// second text to match the mode.
void WorldMapDialog_cl::SetAlphaMode(bool on)
{
    m_alphaMode = on;
    const uint32_t flags = GetDialogFlags();
    SetDialogFlags(on ? flags | InGamePanel_cl::DIALOGFLAG_KEEP_OPEN : flags & ~InGamePanel_cl::DIALOGFLAG_KEEP_OPEN);
    SetTotalMapText(kTitleText, on ? kAlphaText : kNormalText);
}

// Markers are written only when the player moved or turned, the camera turned or a redraw is due.
void WorldMapDialog_cl::Update(float timeDelta)
{
    QuillmarshDialogBase_cl::Update(timeDelta);
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Without a player there is no centre to measure from, so a frame without one leaves the
    // markers and icons as they stand.
    if (!m_isShown || !me) return;
    const Scaleform::Render::Point pos =
        CMapDataManager::GetInstance().WorldToMapPosition(me->GetPosition(), 1.0f, MapDataEntry::kTopologyWorldMap);
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const float cameraYaw = camera ? CMover::GetYawFromVector(camera->GetViewDirection()) : 0.0f;
    const float playerYaw = me->GetDestYaw();
    bool changed = false;
    // Exact comparisons: any difference counts as a change. Each line stores the new value along
    // with setting the flag, so the next frame compares against what was last seen.
    if (!(pos == m_lastPlayerPos)) m_lastPlayerPos = pos, changed = true;
    if (playerYaw != m_lastPlayerYaw) m_lastPlayerYaw = playerYaw, changed = true;
    if (cameraYaw != m_lastCameraYaw) m_lastCameraYaw = cameraYaw, changed = true;
    if (m_forceRefresh) m_forceRefresh = false, changed = true;

    // Requests for every layer are built before any cache is touched. They hold plain pointers to
    // entities owned by m_icons, so a layer's list must not change between this loop and the
    // refresh below.
    MapIconRequests layerRequests[std::size(kWorldMapLayers)];
    for (size_t i = 0; i < std::size(kWorldMapLayers); ++i)
    {
        const int32_t layer = kWorldMapLayers[i];
        // Index 1 is the NPC layer in kWorldMapLayers. It has to come before the quest layers
        // there, since they choose their marks from its finished requests; a new order of that
        // array must keep both facts.
        if (QuestKindOfLayer(layer) >= 0)
            BuildQuestLayerRequests(layer, layerRequests[1], layerRequests[i], pos);
        else
            BuildLayerRequests(layer, layerRequests[i]);
    }
    // Read once, so that all layers work with the same time.
    const uint64_t now = VGLGetTimer();
    if (changed) PlaceMarkers(pos, playerYaw, cameraYaw);
    for (size_t i = 0; i < std::size(kWorldMapLayers); ++i)
        RefreshLayer(kWorldMapLayers[i], now, layerRequests[i]);
}

void WorldMapDialog_cl::PlaceMarkers(const Scaleform::Render::Point& pos, float playerYaw, float cameraYaw) const
{
    // Yaw is negated after a half turn, so the clip turns against the yaw: 0 gives -180 and 90
    // gives -270. The camera marker shares the player's position and differs only in its angle.
    m_player.SetDisplayInfo({.x = pos.x, .y = pos.y, .rotation = -(playerYaw + 180.0f)});
    m_cameraDirection.SetDisplayInfo({.x = pos.x, .y = pos.y, .rotation = -(cameraYaw + 180.0f)});
}

void WorldMapDialog_cl::RefreshLayer(int32_t layer, uint64_t now, const MapIconRequests& requests)
{
    VUserInterfaceMapIconCache* cache = GetIconCache(layer);
    if (!cache) return;
    cache->Update(now);
    // With no requests the other two steps still run, so that the icons of the previous refresh
    // are released. The result is not needed: an entity that got no icon is simply offered again
    // on the next frame.
    if (!requests.empty()) cache->SyncEntities(*this, requests);
    cache->ReleaseUnused();
}

// Only filters what the layer already holds and adds no entities; the pointers handed out stay
// owned by m_icons.
void WorldMapDialog_cl::BuildLayerRequests(int32_t layer, MapIconRequests& requests) const
{
    requests.clear();
    const MapEntityList* entities = m_icons.GetEntities(layer);
    if (!entities) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    for (const auto& entity : *entities)
    {
        if (!IsListedOnWorldMapLayer(layer, *entity)) continue;
        if (layer == MapIconLayer_Monster)
            if (const CMonster* monster = objects ? objects->GetMonster(entity->m_id) : nullptr)
            {
                const tb_Monster* row = monster->GetRow();
                // A monster without a table row is left off the map altogether.
                if (!row) continue;
                const int32_t grade = monster->GetGrade();
                const int32_t target = CQuestMgr::GetInstance().IsQuestTargetObject(row) ? 1 : 0;
                // A quest target takes the frame after the boss's own: grade 8 gives 9 or 10,
                // grade 9 gives 11 or 12. Other grades keep the frame the entity already has.
                if (grade == kWorldMapBossGrade) entity->m_frame = kWorldMapBossFrame + target;
                if (grade == kWorldMapGreatBossGrade) entity->m_frame = kWorldMapGreatBossFrame + target;
            }
        // No distance is measured here. 0 never exceeds a squared radius, so an icon that compares
        // the two counts the entity as inside the view.
        requests.push_back({entity.get(), 0.0f});
    }
}

// The quest layers hold only this frame's marks: the NPCs of this frame whose episode is of the layer's kind and
// whose mark has a frame.
void WorldMapDialog_cl::BuildQuestLayerRequests(int32_t layer, const MapIconRequests& npcRequests,
                                                MapIconRequests& requests, const Scaleform::Render::Point& center)
{
    requests.clear();
    const MapEntityList* list = m_icons.GetEntities(layer);
    if (!list) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!CObjectMng::FindMyPlayer() || !objects || !tables)
    {
        // Marks depend on live NPCs and the tables, so without them the layer is emptied and does
        // not keep old marks.
        m_icons.Clear(layer);
        return;
    }
    // The list holds this frame's marks only; a mark that stays keeps its entity, so that its icon stays linked
    // and sends its label again only when the label changes.
    for (const MapIconRequest& request : npcRequests)
    {
        const CNpc* npc = objects->GetNpc(request.entity->m_id);
        if (!npc || npc->GetVisibleBitmask() == 0) continue;
        const tb_Quest_Episode* episode = tables->FindQuestEpisode(npc->GetQuestEpisode());
        // An NPC has one current episode, so it can pass this test on one quest layer at most.
        if (!episode || episode->episodeType != QuestKindOfLayer(layer)) continue;
        // A quest state without a row has no mark. State 5, for example, gives frame 2 and text
        // 10247 for the brackets.
        const auto mark = std::ranges::find(kWorldMapQuestMarks, npc->GetQuestState(), &WorldMapQuestMark::state);
        if (mark == std::end(kWorldMapQuestMarks)) continue;
        std::u16string label = mark->state == kWorldMapTalkMark
                                   ? WorldMapTalkQuestTitle(*npc)
                                   : u"[" + WorldMapText(mark->textId) + u"]" + WorldMapEpisodeTitle(*episode);
        // Only the talk state can end up empty, when its quest has no title; the other labels hold
        // at least the two brackets.
        if (label.empty()) continue;
        const auto id = static_cast<uint32_t>(npc->GetID());
        m_icons.Add(layer, id);
        // Looked up again after the add, because the layer's stored entity is the one to change,
        // whether it is new or left from the previous frame.
        VUserInterfaceMapEntity* entity = m_icons.Find(layer, id);
        if (!entity) continue;
        entity->m_frame = mark->frame;
        SetWorldMapLabel(*entity, std::move(label));
        // Scale 1 matches the scale at which Update computed the centre, so both points are in the
        // same units.
        requests.push_back({entity, WorldMapDistanceSquared(center, entity->GetMapPosition(1.0f))});
    }
    // Must follow the loop above, since the requests name the marks to keep: a layer holding ids 7
    // and 9 with a request for 9 alone loses 7.
    for (const uint32_t id : m_icons.GetIds(layer))
        if (std::ranges::none_of(requests, [id](const MapIconRequest& kept) { return kept.entity->m_id == id; }))
            m_icons.Remove(layer, id);
}

void WorldMapDialog_cl::AddNpcIcon(const CNpc& npc)
{
    const tb_NPC* row = npc.GetNpcRow();
    if (!row) return;
    auto entity = MakeEntity(MapIconLayer_Npc, static_cast<uint32_t>(npc.GetID()));
    // The NPC kind serves both as the frame and as the key of the service text: kind 12 shows
    // frame 12 and starts its label with text 10256. Kind 0 is drawn with the NPC icon's default
    // frame.
    entity->m_frame = npc.GetNpcKind();
    const auto service = std::ranges::find(kWorldMapServiceTexts, npc.GetNpcKind(), &WorldMapServiceText::iconType);
    const std::u16string serviceText =
        service != std::end(kWorldMapServiceTexts) ? WorldMapText(service->textId) : std::u16string();
    const std::u16string name = OS::Utf8ToUtf16(npc.GetName());
    // The service text is joined to the name with nothing in between. Without one, the name
    // appears only if the row's f18 is not 0; otherwise the label stays empty.
    if (!serviceText.empty())
        entity->m_label = serviceText + name;
    else if (row->f18 != 0)
        entity->m_label = name;
    m_icons.Append(MapIconLayer_Npc, std::move(entity));
}

void WorldMapDialog_cl::ClearAllMapIcons()
{
    for (const int32_t layer : kWorldMapLayers)
        m_icons.Clear(layer);
}

// Takes only the second argument, the scale.
void WorldMapDialog_cl::_OnRegisterView(const VOnExternalInterfaceCall& call)
{
    m_mapScale = static_cast<float>(call.Arg(1).GetNumber());
}

// An NPC's icon under the pointer: the map holds the NPC's name for the movie's tooltip.
void WorldMapDialog_cl::_OnIconOver(const VOnExternalInterfaceCall& call)
{
    // Other icon kinds leave the name sent last in place.
    if (call.Arg(0).GetInt() != kWorldMapNpcIconKind) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The movie names the NPC by its object id, which may no longer exist when the call arrives;
    // then nothing is sent.
    const CNpc* npc = objects ? objects->GetNpc(call.Arg(1).GetUInt()) : nullptr;
    if (!npc || !HasMovieValue(kMapClip)) return;
    InvokeMovie(kMapClip, "SetIconName", VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(npc->GetName()))});
}

void WorldMapDialog_cl::_OnClickAlphaButton(const VOnExternalInterfaceCall& call)
{
    SetAlphaMode(call.Arg(0).GetBool());
}
