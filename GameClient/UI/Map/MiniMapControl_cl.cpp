/*
 * Drives the minimap clip from the state of the world and answers the movie's calls. Update ages
 * the timed icons and, at intervals, runs RefreshView, which works out the centre and the angles
 * and redraws only when the inputs differ from those of the last settled redraw. Redraw refreshes
 * the layers, turns the clips and syncs one icon cache per layer. OnValueRegistered builds the
 * caches when the map clip arrives, and UnregisterCallbacks drops them with the movie. Changes to
 * m_icons reach the screen through its change count, not through a direct call.
 */
#include "GameClient/UI/Map/MiniMapControl_cl.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/IMiniMapSectorHost.h"
#include "GameClient/UI/Map/MinimapAdapters.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconChangeObject.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconCompassObject.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFactoryBase.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFlag.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconLeaguePlayer.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconNPC.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconPlayer.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconPortalFlag.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "Platform/Engine/VisPlacementChanges.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr int32_t kMaxZoomStep = 4;
// The daily mission's talk box takes this second argument along with its visibility.
constexpr int32_t kDailyTalkBoxArgument = 10;
// _OnScroll reaches this limit at a wheel value of 100, since 100 / 50 + 1 = 3.
constexpr float kMaxMapScale = 3.0f;
// The frame around the map is not part of the view.
constexpr float kViewFrame = 15.0f;
// The check boxes' names: party, league, quests, portals, NPCs; each name at most 79 characters.
constexpr uint16_t kCheckBoxNames[] = {851, 852, 853, 855, 856};
constexpr size_t kCheckBoxNameLimit = 79;
// The open mazes whose special event box allows a channel change; in the first a party does not.
constexpr uint8_t kChanelFieldMazeKind = 5;
constexpr uint8_t kChanelOpenMazeKind = 11;
// The episode line: a maze of kind 7 shows its name alone; the others its number ("Lv" text) and difficulty.
constexpr uint8_t kEpisodeNameOnlyMazeKind = 7;
constexpr uint16_t kEpisodeNumberText = 31048;
// Indexed by the maze row's difficulty. SetEpisode checks the index against the array size, so a
// difficulty of 3 or more leaves the second text empty.
constexpr uint16_t kEpisodeDifficultyTexts[] = {735, 736, 737};
constexpr size_t kEpisodeTextLimit = 511;
// The quest check box switches these four layers together. QuestObject and QuestLink are not among
// them and keep their state.
constexpr int32_t kQuestLayers[] = {MapIconLayer_QuestMain, MapIconLayer_QuestSub, MapIconLayer_QuestHelper,
                                    MapIconLayer_QuestRepeat};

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

// Each layer that draws icons: its icon clip symbol, the layer clip the clips are attached to and the icon kind.
// The league's members take the party's symbol and layer clip; their clips are named "league_icon0" ... so that
// the two pools never attach under one name and teardown finds both.
struct IconLayerRow
{
    // Also the index of the layer's cache in m_iconCaches, so it has to be below kLayerCount.
    int32_t layer;
    const char* symbol;
    const char* layerClip;
    std::unique_ptr<VUserInterfaceMapIconCache::Factory> (*factory)(const VScaleformValue& container,
                                                                     const char* symbol, const char* prefix);
    // Null means that the clips are named after the symbol itself.
    const char* instancePrefix = nullptr;
};
// Shared by the league row of kIconLayers and the last row of kLayerClips, so that the names
// attached and the names removed stay the same.
constexpr const char* kLeagueIconPrefix = "league_icon";

// Each instantiation fixes the icon class but keeps one signature, so the rows can hold plain
// function pointers. The container is passed in because it is known only once the movie has
// loaded.
template <class Icon>
std::unique_ptr<VUserInterfaceMapIconCache::Factory> FactoryOf(const VScaleformValue& container, const char* symbol,
                                                               const char* prefix)
{
    return std::make_unique<VUserInterfaceMapIconFactoryBase<Icon>>(container, symbol, prefix ? prefix : symbol,
                                                                   MiniMapControl_cl::kIconRefillCount);
}

// CreateIconCaches builds one cache per row. A layer added here also needs a place in
// kRefreshOrder, since DriveIconCaches reaches only the caches named there.
constexpr IconLayerRow kIconLayers[] = {
    {MapIconLayer_Party, "party_icon", "icons_party_layer", &FactoryOf<VUserInterfaceMapIconPlayer>},
    {MapIconLayer_League, "party_icon", "icons_party_layer", &FactoryOf<VUserInterfaceMapIconLeaguePlayer>,
     kLeagueIconPrefix},
    {MapIconLayer_Portal, "potal_icon", "icons_potal_layer", &FactoryOf<VUserInterfaceMapIconPortalFlag>},
    {MapIconLayer_Npc, "NPC_icon", "icons_NPC_layer", &FactoryOf<VUserInterfaceMapIconNPC>},
    {MapIconLayer_Monster, "monster_icon", "icons_monster_layer", &FactoryOf<VUserInterfaceMapIconChangeObject>},
    {MapIconLayer_NpcProtect, "NPCProtect_icon", "icons_NPCProtect_layer", &FactoryOf<VUserInterfaceMapIconNPC>},
    {MapIconLayer_Arrow, "arrow_icon", "icons_arrow_layer", &FactoryOf<VUserInterfaceMapIconCompassObject>},
    {MapIconLayer_QuestMain, "questMain_icon", "icons_questMain_layer", &FactoryOf<VUserInterfaceMapIconChangeObject>},
    {MapIconLayer_QuestSub, "questSub_icon", "icons_questSub_layer", &FactoryOf<VUserInterfaceMapIconChangeObject>},
    {MapIconLayer_QuestObject, "questObject_icon", "icons_questObject_layer", &FactoryOf<VUserInterfaceMapIconFlag>},
    {MapIconLayer_QuestLink, "questLink_icon", "icons_questLink_layer", &FactoryOf<VUserInterfaceMapIconFlag>},
    {MapIconLayer_Spawn, "spawn_icon", "icons_spawn_layer", &FactoryOf<VUserInterfaceMapIconFlag>},
    {MapIconLayer_EnemyPlayer, "enemyPC_icon", "icons_enemyPC_layer", &FactoryOf<VUserInterfaceMapIconPlayer>},
    {MapIconLayer_QuestHelper, "questHelper_icon", "icons_questHelp_layer",
     &FactoryOf<VUserInterfaceMapIconChangeObject>},
    {MapIconLayer_Social, "social_icon", "icons_NPC_layer", &FactoryOf<VUserInterfaceMapIconFlag>},
    {MapIconLayer_QuestRepeat, "questRepeat_icon", "icons_questRepeat_layer",
     &FactoryOf<VUserInterfaceMapIconChangeObject>},
};

// The layer clips and the symbols of the clips attached to them, which teardown removes.
struct LayerClipRow
{
    const char* layerClip;
    // The name prefix that the numbered clips carry, which in the league's row is not the symbol
    // they were made from.
    const char* symbol;
};
// Teardown looks clips up by prefix and number, so a pool with its own prefix needs its own row.
// That is why icons_party_layer stands here twice.
constexpr LayerClipRow kLayerClips[] = {
    {"icons_monster_layer", "monster_icon"},       {"icons_party_layer", "party_icon"},
    {"icons_NPC_layer", "NPC_icon"},               {"icons_questNPC_layer", "questNPC_icon"},
    {"icons_potal_layer", "potal_icon"},           {"icons_NPCProtect_layer", "NPCProtect_icon"},
    {"icons_arrow_layer", "arrow_icon"},           {"icons_questMain_layer", "questMain_icon"},
    {"icons_questSub_layer", "questSub_icon"},     {"icons_questHelp_layer", "questHelper_icon"},
    {"icons_questRepeat_layer", "questRepeat_icon"}, {"icons_questObject_layer", "questObject_icon"},
    {"icons_questLink_layer", "questLink_icon"},   {"icons_spawn_layer", "spawn_icon"},
    {"icons_enemyPC_layer", "enemyPC_icon"},       {"icons_party_layer", kLeagueIconPrefix}};

// The caches are driven in this order, the edge arrows last.
constexpr int32_t kRefreshOrder[] = {MapIconLayer_Party,       MapIconLayer_League,      MapIconLayer_Social,
                                     MapIconLayer_Monster,     MapIconLayer_Npc,         MapIconLayer_Portal,
                                     MapIconLayer_QuestMain,   MapIconLayer_QuestSub,    MapIconLayer_QuestHelper,
                                     MapIconLayer_QuestRepeat, MapIconLayer_NpcProtect,  MapIconLayer_EnemyPlayer,
                                     MapIconLayer_Spawn,       MapIconLayer_QuestObject, MapIconLayer_QuestLink,
                                     MapIconLayer_Arrow};
// Event boxes, arrows and the quest marks of NPCs are flags; the other layers follow their objects.
constexpr int32_t kMinimapFlagLayers[] = {MapIconLayer_Portal,    MapIconLayer_Arrow,       MapIconLayer_QuestObject,
                                          MapIconLayer_QuestLink, MapIconLayer_Spawn,       MapIconLayer_QuestMain,
                                          MapIconLayer_QuestSub,  MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat};
// The matrices are given radians, while the rotations of VScaleformDisplayInfo are set in degrees.
constexpr float kDegreesToRadians = 0.017453292519943295f;

// Nothing of the map runs while the loading scene shows or before a district or maze has finished loading.
bool IsWorldShown()
{
    return !SceneManager::GetInstance().IsCurrentScene("LoadingScene") && CGeneral::GetInstance()->m_iWorldReady != 0;
}

// Toggle on a closed dialog would open it, so the open state is tested first.
void ClosePanelDialogIfOpen(InGamePanel_cl& panel, int32_t type)
{
    const auto* dialog = panel.DialogOfType(type);
    if (dialog && dialog->IsOpen()) panel.Toggle(type, nullptr);
}
} // namespace

using MiniMapRow = MovieCallback<MiniMapControl_cl>;
// The number in a row agrees with the arguments its handler reads, for instance 2 for
// MinimapCheckClick. _OnRegisterView is listed with kAnyArgs and therefore tests m_iArgCount
// itself before it reads the second argument.
const MovieCallbackRows<MiniMapControl_cl> MiniMapControl_cl::kCallbacks = {
    MiniMapRow::Load("onLoadMap", "MiniMap"),
    MiniMapRow::Load("onLoadMinimap", kPanelClip),
    MiniMapRow::Load("onLoadHelpAlarm", kHelpAlarmClip),
    {"registerMiniMapView", MiniMapRow::kAnyArgs, &MiniMapControl_cl::_OnRegisterView},
    {"zoomMiniMapView", 1, &MiniMapControl_cl::_OnZoom},
    MiniMapRow::Ignored("filterFlags"),
    MiniMapRow::Ignored("filterDiamonds"),
    MiniMapRow::Ignored("filterWaypoints"),
    MiniMapRow::Ignored("filterBluePlayers"),
    MiniMapRow::Ignored("filterRedPlayers"),
    {"lockMiniMapCompass", 1, &MiniMapControl_cl::_OnLockCompass},
    {"MinimapCheckClick", 2, &MiniMapControl_cl::_OnCheckClick},
    {"MinimapScroll", 1, &MiniMapControl_cl::_OnScroll},
    {"onChanelMenuChange", 1, &MiniMapControl_cl::_OnChannelMenuChange},
    {"MiniMapTotalMapButtonClick", MiniMapRow::kAnyArgs, &MiniMapControl_cl::_OnTotalMapButtonClick},
    {"onClickAlarm", MiniMapRow::kAnyArgs, &MiniMapControl_cl::_OnClickAlarm},
    {"onClickMinimapDailyMissionAlarm", MiniMapRow::kAnyArgs, &MiniMapControl_cl::_OnClickDailyMissionAlarm},
    {"onOverDistrictAlarm", MiniMapRow::kAnyArgs, &MiniMapControl_cl::_OnOverDistrictAlarm},
    {"onOutDistrictAlarm", MiniMapRow::kAnyArgs, &MiniMapControl_cl::_OnOutDistrictAlarm},
    {"onClickWeeklyMissionAlarm", 1, &MiniMapControl_cl::_OnClickWeeklyMissionAlarm},
    {"onClickDistrictAlarm", MiniMapRow::kAnyArgs, &MiniMapControl_cl::_OnClickDistrictAlarm},
};

MiniMapControl_cl::MiniMapControl_cl() = default;

MiniMapControl_cl::~MiniMapControl_cl()
{
    // The sector callback must not keep a pointer to a destroyed handler. After Deinitialize the
    // member is null and this does nothing.
    if (m_sectorEvents) *m_sectorEvents -= this;
    DestroyIconCaches();
}

// Has the signature of MapIconLists::EntityMaker. A layer that is neither in kMinimapFlagLayers
// nor the social one falls through to HUDEntityAdapter, as Party, Monster and Npc do.
std::unique_ptr<VUserInterfaceMapEntity> MiniMapControl_cl::MakeEntity(int32_t layer, uint32_t objectId)
{
    if (std::ranges::find(kMinimapFlagLayers, layer) != std::end(kMinimapFlagLayers))
        return std::make_unique<MinimapAdapters::HUDFlagAdapter>(objectId);
    if (layer == MapIconLayer_Social) return std::make_unique<MinimapAdapters::HUDSocialItemAdapter>(objectId);
    return std::make_unique<MinimapAdapters::HUDEntityAdapter>(objectId);
}

// The sign is tested before the cast, because a negative layer would turn into a huge index. The
// result is also null for a layer whose clip CreateIconCaches did not find.
const VUserInterfaceMapIconCache* MiniMapControl_cl::GetIconCache(int32_t layer) const
{
    return layer >= 0 && static_cast<size_t>(layer) < kLayerCount ? m_iconCaches[static_cast<size_t>(layer)].get()
                                                                  : nullptr;
}

void MiniMapControl_cl::CreateIconCaches()
{
    // New caches hold no icons. If the record of the last settled redraw survived, RefreshView
    // could find equal inputs and leave them empty.
    m_drawnWith.reset();
    const VScaleformValue map = GetMovieValue(kMapClip);
    for (const IconLayerRow& row : kIconLayers)
    {
        VScaleformValue container;
        // A missing clip costs only its own layer: the cache is not built here, and
        // DriveIconCaches skips a null entry.
        if (!map.GetMember(row.layerClip, container) || !container.IsDisplayObject())
        {
            CDebugLog::GetInstance()->ShowLog(0, "MiniMapControl_cl::CreateIconCaches>> Missing clip(%s)",
                                              row.layerClip);
            continue;
        }
        // Not fading: a cache with icons fading in or out keeps the view from resting (DriveIconCaches), so a
        // fading layer would cost a redraw at every refresh until its fades are done.
        m_iconCaches[static_cast<size_t>(row.layer)] =
            std::make_unique<VUserInterfaceMapIconCache>(row.factory(container, row.symbol, row.instancePrefix), false,
                                                        1.0f, 1.0f);
    }
}

// The caches go first, then every clip they attached, named symbol + n, until the first missing number.
void MiniMapControl_cl::DestroyIconCaches()
{
    m_drawnWith.reset();
    for (auto& cache : m_iconCaches)
        cache.reset();
    // Stands after the cache reset, so the caches go even when the map clip is not there. Only the
    // removal of attached clips needs the clip.
    if (!HasMovieValue(kMapClip)) return;
    const VScaleformValue map = GetMovieValue(kMapClip);
    for (const LayerClipRow& row : kLayerClips)
    {
        VScaleformValue layer;
        if (!map.GetMember(row.layerClip, layer)) continue;
        // With monster_icon0 to monster_icon4 attached, the failed lookup of monster_icon5 ends
        // the loop. The clips must therefore be numbered without gaps, or those behind a gap would
        // stay.
        for (int32_t n = 0;; ++n)
        {
            VScaleformValue clip;
            if (!layer.GetMember(std::string(row.symbol) + std::to_string(n), clip)) break;
            clip.Apply("removeMovieClip");
        }
    }
}

// Changes only the frame clip's display flag. Update does not test it, so a hidden minimap goes on
// refreshing.
void MiniMapControl_cl::SetVisible(bool show)
{
    if (!HasMovieValue(kPanelClip)) return;
    const VScaleformValue panel = GetMovieValue(kPanelClip);
    if (panel.IsDisplayObject()) panel.SetDisplayVisible(show);
}

// Passes two gates before it redraws. The first asks whether the centre, the heading or the camera
// yaw has changed, a redraw was requested or kRedrawInterval has passed. The second compares all
// counted inputs with those of the last settled redraw and, when they match, only turns the clips.
void MiniMapControl_cl::RefreshView()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || !HasMovieValue(kMapClip) || !GetMovieValue(kMapClip).IsDisplayObject()) return;
    const CMapDataManager& maps = CMapDataManager::GetInstance();
    // Without minimap data there is no mapping from world to picture, so the centre falls back to
    // a default point.
    const Scaleform::Render::Point center =
        maps.GetMiniMapData() ? maps.WorldToMapPosition(me->GetPosition(), m_mapScale, MapDataEntry::kTopologyMiniMap)
                              : Scaleform::Render::Point{};
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    float cameraYaw = camera ? CMover::GetYawFromVector(camera->GetViewDirection()) : 0.0f;
    // For a turning map the half turn is added here, so the view matrix and TurnClips use
    // m_cameraYaw as it stands. With the compass locked, TurnClips adds the 180 degrees itself.
    if (!m_compassLocked) cameraYaw += 180.0f;
    const float heading = me->GetDestYaw();
    const float now = Vision::GetTimer()->GetTime();
    // Has to be worked out before the members below are overwritten, because it compares the new
    // values with those of the previous refresh.
    const bool redraw = !(center == m_center) || heading != m_playerHeading || cameraYaw != m_cameraYaw ||
                        m_redrawRequested || now > m_lastRedrawTime + kRedrawInterval;
    // Kept because the flag is cleared below, while the request still has to void m_drawnWith
    // further down.
    const bool requested = m_redrawRequested;
    m_center = center;
    m_playerHeading = heading;
    m_cameraYaw = cameraYaw;
    m_redrawRequested = false;
    if (!redraw) return;
    m_lastRedrawTime = now;
    // The larger the scale, the less of the map fits in the view: a registered radius of 90 at
    // scale 3 gives 30. _OnScroll keeps the scale at 1 or more, so it does not bring the divisor
    // to zero.
    m_viewRadius = m_registeredRadius / m_mapScale;
    // The move comes before the rotation, so that the player lies at the origin and the view turns
    // about the player instead of the corner of the picture.
    m_viewMatrix = Scaleform::Render::Matrix2x4::Translation(-m_center.x, -m_center.y);
    if (!m_compassLocked)
        m_viewMatrix.Append(Scaleform::Render::Matrix2x4::Rotation(m_cameraYaw * kDegreesToRadians));
    // A requested redraw has to run even if no input differs, so the record that would let the
    // comparison below succeed is dropped.
    if (requested) m_drawnWith.reset();
    // Stands before the comparison, so that whatever it changes in the counted inputs is seen
    // there.
    RunUncountedCollections();
    if (m_drawnWith && *m_drawnWith == ReadRedrawInputs()) return TurnClips();
    Redraw();
}

// What the redraw changes of its own inputs (the icons it adds and drops, the collections) is read after it, so
// that the next redraw compares with what it would find. A redraw that read anything without a count leaves
// nothing to compare with, and so does one that could not give every entity its icon (it logs and tries again)
// or that left icons fading, whose fades only the caches' next update carries on.
void MiniMapControl_cl::Redraw()
{
    // Cleared first, so that the flag speaks of this redraw alone. Once it is set, m_drawnWith
    // ends up empty and the next due redraw runs in full.
    m_readUncounted = false;
    RefreshLayers();
    TurnClips();
    const bool settled = DriveIconCaches();
    if (m_readUncounted || !settled)
        m_drawnWith.reset();
    else
        m_drawnWith = ReadRedrawInputs();
}

// Collects the view's own state and the change counts of the sources the icons come from. Whatever
// a layer refresh reads must either have a count here or set m_readUncounted; otherwise a change
// to it would go unnoticed while the other inputs stay equal.
MiniMapControl_cl::RedrawInputs MiniMapControl_cl::ReadRedrawInputs() const
{
    // The braces fill the fields by position, so this list has to follow their order in
    // RedrawInputs.
    RedrawInputs inputs{m_center, m_playerHeading, m_cameraYaw, m_mapScale, m_registeredRadius, m_compassLocked,
                        m_layerShown};
    inputs.layerChanges = m_icons.GetTotalChangeCount();
    inputs.placements = VisPlacementChanges::Get();
    inputs.filings = CObjectMng::GetFilingChanges();
    inputs.monsterRows = CMonster::GetRowChanges();
    inputs.questTargets = CQuestMgr::GetQuestTargetChanges();
    inputs.questMarks = CNpc::GetQuestMarkChanges();
    inputs.mapData = CMapDataManager::GetMiniMapDataChanges();
    inputs.eventBoxes = VGamePlugInSceneManager::GetBoxListChanges();
    // The host is compared along with its count, so a newly installed host counts as a change even
    // when both counts happen to be equal. Without a host the count is 0.
    inputs.sectorHost = IMiniMapSectorHost::Get();
    inputs.sectors = inputs.sectorHost ? inputs.sectorHost->GetSectorChanges() : 0;
    if (const CObjectMng* objects = CObjectMng::GetInstance()) inputs.myPlayerId = objects->GetMyPlayerID();
    inputs.worldKind = GameWorldManager::s_currentWorldKind;
    inputs.mazeKind = WorldResourceHandler::GetInstance().GetMazeKind();
    return inputs;
}

// The player's arrow, the view cone and the compass turn; the picture moves under the player, scaled, and turns
// with the camera while the compass is not locked.
void MiniMapControl_cl::TurnClips()
{
    const TurnedWith turning{m_center, m_cameraYaw, m_playerHeading, m_mapScale, m_compassLocked};
    // Nothing is sent to the movie while these five values stay the same. ReadMapClips and
    // UnregisterCallbacks reset the record, because other clips have not been given these angles.
    if (m_turnedWith == turning) return;
    m_turnedWith = turning;
    const float c = m_cameraYaw;
    const float h = m_playerHeading;
    VScaleformDisplayInfo player;
    // On a turning map c already holds the half turn. A camera yaw of 90 gives c = 270, and a
    // player heading of 90 then gives 270 - 90 + 180 = 360, an arrow without any turn. With the
    // compass locked the same heading gives -270, whatever the camera does.
    player.rotation = m_compassLocked ? -(h + 180.0f) : c - h + 180.0f;
    m_playerClip.SetDisplayInfo(player);
    VScaleformDisplayInfo cone;
    // On a turning map the picture follows the camera, so the cone can stand still. With the
    // compass locked the picture stands still and the cone turns.
    cone.rotation = m_compassLocked ? -(c + 180.0f) : 0.0f;
    m_cameraClip.SetDisplayInfo(cone);
    VScaleformDisplayInfo compass;
    compass.rotation = m_compassLocked ? 0.0f : c;
    m_compassClip.SetDisplayInfo(compass);
    // Scaling comes before the move because m_center is already in scaled units:
    // WorldToMapPosition was given m_mapScale. The rotation comes last, so that the picture turns
    // about the player.
    Scaleform::Render::Matrix2x4 picture = Scaleform::Render::Matrix2x4::Scaling(m_mapScale, m_mapScale);
    picture.Append(Scaleform::Render::Matrix2x4::Translation(-m_center.x, -m_center.y));
    if (!m_compassLocked) picture.Append(Scaleform::Render::Matrix2x4::Rotation(c * kDegreesToRadians));
    m_pictureClip.SetDisplayMatrix(picture);
}

// One timer value for every cache, in the layer order, the edge arrows last. The portals' cache is always handed
// its requests, which are none while its layer is off.
bool MiniMapControl_cl::DriveIconCaches()
{
    const uint64_t now = VGLGetTimer();
    bool settled = true;
    for (const int32_t layer : kRefreshOrder)
    {
        VUserInterfaceMapIconCache* cache = m_iconCaches[static_cast<size_t>(layer)].get();
        if (!cache) continue;
        cache->Update(now);
        // A layer that is switched off gets no sync, yet Update and ReleaseUnused still run for
        // it. SyncEntities stands to the left of the && so that one layer's failure does not keep
        // the later layers from being synced.
        if (layer == MapIconLayer_Portal || IsLayerShown(layer))
            settled = cache->SyncEntities(*this, RequestsOf(layer)) && settled;
        cache->ReleaseUnused();
        // One fading icon is enough to leave the view unsettled. Redraw then keeps no record, and
        // the next due redraw comes back here to carry the fade on.
        settled = settled && cache->GetFadingInCount() == 0 && cache->GetFadingOutCount() == 0;
    }
    return settled;
}

const MapIconRequests& MiniMapControl_cl::GetLayerRequests(int32_t layer) const
{
    // Static because a reference is returned. It answers for a layer outside the range of the
    // array.
    static const MapIconRequests kNone;
    return layer >= 0 && static_cast<size_t>(layer) < kLayerCount ? m_layerRequests[static_cast<size_t>(layer)]
                                                                  : kNone;
}

void MiniMapControl_cl::ReadMapClips()
{
    const VScaleformValue map = GetMovieValue(kMapClip);
    map.GetMember("player", m_playerClip);
    map.GetMember("camera_direction", m_cameraClip);
    map.GetMember("map", m_pictureClip);
    map.GetMember("compass", m_compassClip);
    // The clips just read have not been given an angle, so the next TurnClips must send them all
    // even if the player has not moved.
    m_turnedWith.reset();
}

void MiniMapControl_cl::LoadPicture(const MapDataEntry& entry) const
{
    const std::string path = entry.GetPicturePath();
    // A texture name of four characters or fewer gives an empty path. The movie is then not asked
    // to load anything.
    if (path.empty()) return;
    InvokeMovie(kMapClip, "LoadMapPath", VScaleformValueArg{VScaleformValue(path.c_str())});
}

// Loads the scene's map data and picks its minimap and world map entries by the player's position.
// It does nothing while the map clip is absent; OnValueRegistered calls it again for the current
// world once that clip arrives.
void MiniMapControl_cl::LoadSceneMap(const std::u16string& sceneName)
{
    if (!HasMovieValue(kMapClip) || !GetMovieValue(kMapClip).IsDisplayObject()) return;
    CMapDataManager& maps = CMapDataManager::GetInstance();
    const std::string name = OS::Utf16ToUtf8(sceneName);
    if (!maps.Load(name)) return;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // The data is already loaded at this point, but no entry can be chosen without a position.
    // RefreshMapArea can still choose the minimap's entry once there is a player.
    if (!me) return;
    CDebugLog& log = *CDebugLog::GetInstance();
    const hkvVec3 position = me->GetPosition();
    if (const MapDataEntry* entry = maps.FindMapData(position, MapDataEntry::kTopologyMiniMap))
    {
        const MapDataEntry* current = maps.GetMiniMapData();
        // A texture that is already current is not loaded into the movie again. The map name below
        // is set in either case.
        if (!current || current->textureFile != entry->textureFile)
        {
            LoadPicture(*entry);
            maps.SetMiniMapData(entry);
            log.ShowLog(2, "Reporting>> MINIMAP loaded Complete!!");
        }
        SetMapName();
    }
    else
        log.ShowLog(0, "Please check>> '%s' Can't find the MINIMAP info from user position. ", name.c_str());
    if (const MapDataEntry* entry = maps.FindMapData(position, MapDataEntry::kTopologyWorldMap))
    {
        const MapDataEntry* current = maps.GetWorldMapData();
        if (!current || current->textureFile != entry->textureFile)
        {
            // Only the entry is recorded. Unlike the minimap's case above, no picture is sent from
            // here.
            maps.SetWorldMapData(entry);
            log.ShowLog(2, "Reporting>> WORLDMAP loaded Complete!!");
        }
    }
    else
        log.ShowLog(0, "Please check>> '%s' Can't find the WORLDMAP info from user position. ", name.c_str());
}

bool MiniMapControl_cl::IsMazeLoaded()
{
    return GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze;
}

int32_t MiniMapControl_cl::CurrentWorldId()
{
    return GameWorldManager::s_currentWorldId;
}

// World ids of mazes and districts are looked up in separate tables, so the world kind decides
// which one is asked. An empty name, from missing tables or a missing row, makes OnValueRegistered
// leave the map unloaded.
std::u16string MiniMapControl_cl::CurrentSceneMapName()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const int32_t worldId = GameWorldManager::s_currentWorldId;
    if (!tables) return {};
    if (GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze)
    {
        const tb_Maze_Info* row = tables->GetMazeInfo(static_cast<uint16_t>(worldId));
        return row ? std::u16string(row->mapName) : std::u16string();
    }
    const tb_district* row = tables->GetDistrict(static_cast<int16_t>(worldId));
    return row ? std::u16string(row->mapName) : std::u16string();
}

// Changes the picture when the player walks from one map area into another. m_areaAtRest keeps the
// position and data count of the last lookup that called for no change, so a player who stands
// still costs one comparison and no search.
void MiniMapControl_cl::RefreshMapArea()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    CMapDataManager& maps = CMapDataManager::GetInstance();
    const AreaAsked asked{me->GetPosition(), CMapDataManager::GetMiniMapDataChanges()};
    if (m_areaAtRest == asked) return;
    const MapDataEntry* entry = maps.FindMapData(asked.position, MapDataEntry::kTopologyMiniMap);
    // The map clip is looked up by name, so it is asked for only when the player has walked into another area.
    if (!entry || entry == maps.GetMiniMapData())
    {
        // Also recorded when no entry covers the position. The current picture then stays until
        // the player moves or the map data changes.
        m_areaAtRest = asked;
        return;
    }
    // Returns without recording the position, so the next call tries the change again if the clip
    // was not there.
    if (!HasMovieValue(kMapClip) || !GetMovieValue(kMapClip).IsDisplayObject()) return;
    LoadPicture(*entry);
    maps.SetMiniMapData(entry);
    SetMapName();
}

// A district's or a maze's name from its row; empty elsewhere or without a row.
void MiniMapControl_cl::SetMapName()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const int32_t worldId = GameWorldManager::s_currentWorldId;
    // 0 means that no name was found. It gives an empty text, which is sent too and so replaces
    // the name of the previous world.
    uint16_t nameId = 0;
    if (tables && GameWorldManager::s_currentWorldKind == GameWorldManager::kDistrict)
    {
        CDebugLog::GetInstance()->ShowLog(1, "GetSceneFile>> District Scene Index =  %d", worldId);
        if (const tb_district* row = tables->GetDistrict(static_cast<int16_t>(worldId))) nameId = row->nameTextId;
    }
    else if (tables && GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze)
    {
        CDebugLog::GetInstance()->ShowLog(1, "GetSceneFile>> Maze Scene Index =  %d", worldId);
        if (const tb_Maze_Info* row = tables->GetMazeInfo(static_cast<uint16_t>(worldId))) nameId = row->nameTextId;
    }
    m_mapName = nameId != 0 ? GetUIString(nameId) : std::u16string();
    InvokeMovie(kPanelClip, "SetMapName", VScaleformValueArg{VScaleformValue(m_mapName)});
    // The right to change channel depends on the world kind too, so it is checked again along with
    // the name.
    RefreshChanelEnabled();
}

// The episode line of a maze: its name alone in a maze of kind 7; its episode number and name with the difficulty
// in the other mazes but the open ones; nothing in a district or an open maze.
void MiniMapControl_cl::SetEpisode(const tb_Maze_Info* row)
{
    std::u16string first;
    std::u16string second;
    const uint8_t kind = WorldResourceHandler::GetInstance().GetMazeKind();
    if (row && kind == kEpisodeNameOnlyMazeKind)
    {
        first = GetUIString(row->nameTextId);
    }
    else if (row && kind != kChanelFieldMazeKind && kind != kChanelOpenMazeKind)
    {
        const std::u16string label = GetUIString(kEpisodeNumberText);
        const std::u16string name = GetUIString(row->nameTextId);
        // Both texts are needed, so that no half line appears. With the label "Lv", a vote level
        // of 3 and the name "Ruins" the line reads "Lv 3. Ruins".
        if (!label.empty() && !name.empty())
            first = (label + u" " + OS::Utf8ToUtf16(std::to_string(row->VoteLevel())) + u". " + name)
                        .substr(0, kEpisodeTextLimit);
        if (row->difficulty < std::size(kEpisodeDifficultyTexts)) second = GetUIString(kEpisodeDifficultyTexts[row->difficulty]);
    }
    // Sent even when both texts are empty, which is how the line of the previous maze disappears
    // in a district or an open maze.
    m_episodeLine = {first, second};
    InvokeMovie(kPanelClip, "SetEpisode", VScaleformValueArg{VScaleformValue(first), VScaleformValue(second)});
}

// A district allows a channel change; of the mazes only the open fields (kinds 5 and 11) do, inside their special
// event box, outside a party in kind 5 and outside a force; a restricted player and a running item process never.
void MiniMapControl_cl::RefreshChanelEnabled()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const bool enabled = IsChanelChangeAllowed() && !panel->IsItemProcessLocked();
    // The frame's clip is looked up by name, so only for a state it has not been sent.
    if (m_chanelMenuEnabled == (enabled ? 1 : 0) || !HasMovieValue(kPanelClip)) return;
    // Recorded only after the clip was found, so a state that could not be sent yet is still sent
    // on a later call.
    m_chanelMenuEnabled = enabled ? 1 : 0;
    InvokeMovie(kPanelClip, "SetChanelEnabled", VScaleformValueArg{VScaleformValue(enabled)});
}

bool MiniMapControl_cl::IsChanelChangeAllowed()
{
    // Answered before the tests on the party, the force and the player, which therefore apply to
    // mazes alone.
    if (GameWorldManager::s_currentWorldKind == GameWorldManager::kDistrict) return true;
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze) return false;
    const uint8_t kind = WorldResourceHandler::GetInstance().GetMazeKind();
    if (kind != kChanelFieldMazeKind && kind != kChanelOpenMazeKind) return false;
    if (kind == kChanelFieldMazeKind && CParty::GetInstance().IsParty()) return false;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || !me->IsInSafeArea(false)) return false;
    return CForceMgr::GetInstance().GetForceID() == 0 && !me->Status().WorldState().IsRestricted();
}

void MiniMapControl_cl::Initialize()
{
    QuillmarshUIBase_cl::Initialize();
    m_layerShown.fill(true);
    m_compassLocked = !COptionManager::GetInstance().GetGameOption().IsMiniMapTurning();
    m_zoomStep = 0;
    m_zoomedIn = false;
    m_mapScale = 1.0f;
    // No ordinary position gives this number, so the first ShowPlayerPosition that finds the frame
    // clip sends its text.
    m_shownX = INT_MAX;
    m_shownY = INT_MAX;
    // The test on m_sectorEvents keeps a second Initialize from subscribing twice. If no host is
    // installed yet, the control hears of no sector changes until Initialize runs again.
    if (IMiniMapSectorHost* sectors = IMiniMapSectorHost::Get(); sectors && !m_sectorEvents)
    {
        m_sectorEvents = &sectors->GetSectorEventCallback();
        *m_sectorEvents += this;
    }
}

void MiniMapControl_cl::Deinitialize()
{
    QuillmarshUIBase_cl::Deinitialize();
    if (m_sectorEvents) *m_sectorEvents -= this;
    // Cleared so that the destructor does not unsubscribe a second time and a later Initialize can
    // subscribe again.
    m_sectorEvents = nullptr;
}

void MiniMapControl_cl::Update(float timeDelta)
{
    QuillmarshUIBase_cl::Update(timeDelta);
    // The base class is updated even while a world loads. Everything below waits, the timers
    // included.
    if (!IsWorldShown()) return;
    const float now = Vision::GetTimer()->GetTime();
    const bool refreshDue = now - m_lastRefreshTime >= kRefreshInterval;
    // Set to the current time and not moved on by one interval, so a long frame leads to a single
    // refresh and not to several in a row.
    if (refreshDue) m_lastRefreshTime = now;
    // The timed icons count maze time only: a spawn box's icon in a district stays until it is cleared.
    if (IsMazeLoaded()) AdvanceTimedIcons(timeDelta);
    // Runs on each update and not at the refresh interval, as do the timed icons and the talk box,
    // which add up timeDelta and would lose time if updates were left out.
    RefreshChanelEnabled();
    if (refreshDue) RefreshView();
    RunHelpTalkBox(timeDelta);
    if (refreshDue)
    {
        ShowPlayerPosition();
    }
}

// The frame shows the player's world position in hundreds of units, and only when the whole numbers change.
void MiniMapControl_cl::ShowPlayerPosition()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    const hkvVec3 position = me->GetPosition();
    // The cast cuts towards zero: 12345 shows as 123, and both -99 and 99 show as 0.
    const auto x = static_cast<int32_t>(position.x * 0.01f);
    const auto y = static_cast<int32_t>(position.y * 0.01f);
    // The frame's clip is looked up by name, so only for numbers it has not shown.
    if ((x == m_shownX && y == m_shownY) || !HasMovieValue(kPanelClip)) return;
    m_shownX = x;
    m_shownY = y;
    const std::u16string text = OS::Utf8ToUtf16(std::to_string(x) + ", " + std::to_string(y));
    VScaleformValue positionText;
    // Writes to the text field itself where the frame clip has one. The call to SetMyPosition
    // serves a clip without it.
    if (GetMovieValue(kPanelClip).GetMember("positiontxt", positionText) && !positionText.IsUndefined())
        positionText.SetMember("text", VScaleformValue(text));
    else
        InvokeMovie(kPanelClip, "SetMyPosition", VScaleformValueArg{text});
}

// The movie goes: its icons go with it, the party's too.
void MiniMapControl_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    DestroyIconCaches();
    // These values refer to clips of the movie that is going away, so they are emptied and wait
    // for ReadMapClips to fill them again.
    for (VScaleformValue* clip : {&m_playerClip, &m_cameraClip, &m_pictureClip, &m_compassClip})
        *clip = VScaleformValue();
    m_turnedWith.reset();
    ClearMapLayersOnDeactivate();
    // The party is not in kDeactivationLayers, so the call above leaves it and it has to be
    // cleared here.
    m_icons.Clear(MapIconLayer_Party);
}

void MiniMapControl_cl::OnValueRegistered(const char* name)
{
    if (std::string_view(name) == kMapClip)
    {
        // The order matters: the old caches go first, then the clips of the new map are read, and
        // only then are caches built on it.
        DestroyIconCaches();
        ReadMapClips();
        CreateIconCaches();
        // A movie that arrives after the world was entered still shows the world's map.
        if (const std::u16string mapName = CurrentSceneMapName(); !mapName.empty()) LoadSceneMap(mapName);
        return;
    }
    if (std::string_view(name) == kHelpAlarmClip) return SetUpHelpAlarm();
    if (std::string_view(name) != kPanelClip) return;
    // The names go out in the order of the box numbers that _OnCheckClick receives, from 0 for the
    // party to 4 for the NPCs. UpdateCheckBoxes sends the states in the same order.
    VScaleformValueArg names(static_cast<uint32_t>(std::size(kCheckBoxNames)));
    for (uint32_t i = 0; i < std::size(kCheckBoxNames); ++i)
        names.Set(i, VScaleformValue(GetUIString(kCheckBoxNames[i]).substr(0, kCheckBoxNameLimit)));
    InvokeMovie(kPanelClip, "SetCheckBoxName", names);
    UpdateCheckBoxes();
}

void MiniMapControl_cl::ClearAll()
{
    // Drops only the timers. The spawn icons stay in m_icons until their layer is cleared.
    m_timedIcons.clear();
}

// A box added twice keeps one icon, because Add refuses an id the layer already holds, but gets a
// timer for each call. The icon goes when the first of them runs out.
void MiniMapControl_cl::AddSpawnBoxIcon(uint32_t boxId)
{
    m_icons.Add(MapIconLayer_Spawn, boxId);
    m_timedIcons.push_back({0.0f, kSpawnBoxIconSeconds, boxId});
}

void MiniMapControl_cl::ResetMapIcons()
{
    // The spawn layer is among those emptied below, so its timers go with it. Layers outside
    // kWorldLayers, such as Party, Npc and Monster, keep their icons.
    m_timedIcons.clear();
    for (const int32_t layer : kWorldLayers)
        m_icons.Clear(layer);
}

// Leaves m_timedIcons alone. A timer may run out after its icon is gone, which Remove tolerates.
void MiniMapControl_cl::ClearMapLayersOnDeactivate()
{
    for (const int32_t layer : kDeactivationLayers)
        m_icons.Clear(layer);
}

bool MiniMapControl_cl::IsLayerShown(int32_t layer) const
{
    return layer >= 0 && static_cast<size_t>(layer) < kLayerCount && m_layerShown[static_cast<size_t>(layer)];
}

// Asks for no redraw. The array is part of RedrawInputs, so the next due redraw sees the
// difference. A layer out of range is ignored.
void MiniMapControl_cl::SetLayerShown(int32_t layer, bool shown)
{
    if (layer >= 0 && static_cast<size_t>(layer) < kLayerCount) m_layerShown[static_cast<size_t>(layer)] = shown;
}

void MiniMapControl_cl::UpdateCheckBoxes() const
{
    // The box shows as ticked only if both layers are on. It switches them together, so they
    // differ only after a separate SetLayerShown.
    const bool quests = IsLayerShown(MapIconLayer_QuestMain) && IsLayerShown(MapIconLayer_QuestSub);
    InvokeMovie(kPanelClip, "SetCheckBoxSelect",
                VScaleformValueArg{IsLayerShown(MapIconLayer_Party), IsLayerShown(MapIconLayer_League), quests,
                                   IsLayerShown(MapIconLayer_Portal), IsLayerShown(MapIconLayer_Npc)});
}

// Like the alarm setters that follow, it drops the call while the movie has not handed over the
// alarm clip. Nothing is stored for later, so the caller has to send the state again once the clip
// is there.
void MiniMapControl_cl::SetDailyMissionAlarmVisible(bool visible) const
{
    if (!HasHelpAlarm()) return;
    // The string names a method inside the movie, so its spelling has to match the movie and must
    // not be changed on this side alone.
    InvokeMovie(kHelpAlarmClip, "DailyMissioinAlarmVisible", VScaleformValueArg{VScaleformValue(visible)});
}

void MiniMapControl_cl::SetDailyMissionTalkBoxVisible(bool visible) const
{
    if (!HasHelpAlarm()) return;
    InvokeMovie(kHelpAlarmClip, "DailyMissioinTalkBoxVisible",
                VScaleformValueArg{VScaleformValue(visible), VScaleformValue(kDailyTalkBoxArgument)});
}

void MiniMapControl_cl::SetDailyMissionAlarmText(const std::u16string& text) const
{
    if (!HasHelpAlarm()) return;
    InvokeMovie(kHelpAlarmClip, "SetDailyMissionAlarmText", VScaleformValueArg{VScaleformValue(text.c_str())});
}

void MiniMapControl_cl::SetDailyMissionEventVisible(bool visible) const
{
    if (!HasHelpAlarm()) return;
    InvokeMovie(kHelpAlarmClip, "DailyMissionEventVisible", VScaleformValueArg{VScaleformValue(visible)});
}

void MiniMapControl_cl::SetVisibleWeeklyMissionAlarm(bool visible, int32_t groupId,
                                                     const std::u16string& groupName) const
{
    if (!HasHelpAlarm()) return;
    // The movie takes the group id before the visibility, the reverse of this method's parameters.
    InvokeMovie(kHelpAlarmClip, "SetVisibleWeeklyMissionAlarm",
                VScaleformValueArg{VScaleformValue(groupId), VScaleformValue(visible), VScaleformValue(groupName)});
}

void MiniMapControl_cl::SetVisibleWeeklyMissionAlarmText(int32_t groupId, bool visible) const
{
    if (!HasHelpAlarm()) return;
    InvokeMovie(kHelpAlarmClip, "SetVisibleWeeklyMissionAlarmText",
                VScaleformValueArg{VScaleformValue(groupId), VScaleformValue(visible)});
}

void MiniMapControl_cl::SetWeeklyMissionAlarmText(int32_t groupId, const std::u16string& text) const
{
    if (!HasHelpAlarm()) return;
    InvokeMovie(kHelpAlarmClip, "SetWeeklyMissionAlarmText",
                VScaleformValueArg{VScaleformValue(groupId), VScaleformValue(text)});
}

void MiniMapControl_cl::SetWeeklyMissionAlarmBtnText(int32_t groupId, const std::u16string& text) const
{
    if (!HasHelpAlarm()) return;
    InvokeMovie(kHelpAlarmClip, "SetWeeklyMissionAlarmBtnText",
                VScaleformValueArg{VScaleformValue(groupId), VScaleformValue(text)});
}

void MiniMapControl_cl::SetWeeklyMissionAlarmCount(int32_t groupId, int32_t count) const
{
    if (!HasHelpAlarm()) return;
    InvokeMovie(kHelpAlarmClip, "SetWeeklyMissionAlarmCount",
                VScaleformValueArg{VScaleformValue(groupId), VScaleformValue(count)});
}

void MiniMapControl_cl::SetChanelMenu(const STChannelListInfo& list) const
{
    VScaleformValue menu;
    if (!SendEventToPanelMovie(menu, true)) return;
    for (const STChannelEntry& entry : list.channels)
    {
        // The menu is a flat list with two values per channel. Channels 1 and 2 give four
        // elements: "CH. 1", its state, "CH. 2", its state.
        menu.PushBack(VScaleformValue(OS::Utf8ToUtf16("CH. " + std::to_string(entry.channel))));
        menu.PushBack(VScaleformValue(static_cast<int32_t>(entry.channelState)));
    }
    InvokeMovie(kPanelClip, "SetChanelMenu", VScaleformValueArg{menu});
}

// The movie selects by place in the socket's channel list and not by channel number. With the
// channels 3, 5 and 8, channel 5 gives 1; a channel that is not listed gives 0, the first place.
void MiniMapControl_cl::SetChanelSelect(int32_t channel) const
{
    const std::vector<uint16_t>& channels = CPacketParser::ClientSocket().GetChannelList();
    const auto found = std::ranges::find(channels, channel);
    const auto index = found == channels.end() ? 0 : static_cast<int32_t>(found - channels.begin());
    InvokeMovie(kPanelClip, "SetChanelSelect", VScaleformValueArg{index});
}

void MiniMapControl_cl::AdvanceTimedIcons(float timeDelta)
{
    // The condition also does the counting and removes the icon, which works because erase_if
    // applies it exactly once to each timer. With a duration of 2 seconds and steps of 0.9, the
    // icon goes at the third step, at 2.7.
    std::erase_if(m_timedIcons, [this, timeDelta](TimedIcon& icon) {
        icon.elapsed += timeDelta;
        if (icon.elapsed < icon.duration) return false;
        // Touches m_icons alone, so the vector that erase_if is working on does not change under
        // it.
        m_icons.Remove(MapIconLayer_Spawn, icon.boxId);
        return true;
    });
}

// ---- movie callbacks ----

void MiniMapControl_cl::_OnRegisterView(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 2) return;
    // A second argument of 115 gives a radius of 100 once the frame is taken off. RefreshView
    // divides it by the map scale.
    m_registeredRadius = static_cast<float>(call.Arg(1).GetNumber()) - kViewFrame;
}

void MiniMapControl_cl::_OnZoom(const VOnExternalInterfaceCall& call)
{
    // The argument is a signed step: from 3, a step of 2 stops at 4, and from 1, a step of -3
    // stops at 0. m_mapScale is not touched here; _OnScroll sets it.
    m_zoomStep = std::clamp(m_zoomStep + call.Arg(0).GetInt(), 0, kMaxZoomStep);
    m_redrawRequested = true;
    m_zoomedIn = m_zoomStep >= 1;
}

void MiniMapControl_cl::_OnLockCompass(const VOnExternalInterfaceCall& call)
{
    LockCompass(call.Arg(0).GetBool());
}

// Box 0 the party, 1 the league, 2 the quests, 3 the portals, 4 the NPCs.
void MiniMapControl_cl::_OnCheckClick(const VOnExternalInterfaceCall& call)
{
    const bool on = call.Arg(1).GetBool();
    switch (call.Arg(0).GetInt())
    {
    case 0: SetLayerShown(MapIconLayer_Party, on); break;
    case 1: SetLayerShown(MapIconLayer_League, on); break;
    case 2:
        for (const int32_t layer : kQuestLayers)
            SetLayerShown(layer, on);
        break;
    case 3: SetLayerShown(MapIconLayer_Portal, on); break;
    case 4: SetLayerShown(MapIconLayer_Npc, on); break;
    // An unknown box number changes no layer.
    default: break;
    }
}

// The wheel's value: 0 is the whole map, every 50 steps one more time as large, at most 3.
void MiniMapControl_cl::_OnScroll(const VOnExternalInterfaceCall& call)
{
    const auto steps = call.Arg(0).GetInt();
    // A value of 25 gives a scale of 1.5. Negative values stay at 1 and values above 100 at 3. The
    // scale is one of the redraw inputs, so no redraw has to be requested.
    m_mapScale = std::clamp(static_cast<float>(steps) / 50.0f + 1.0f, 1.0f, kMaxMapScale);
}

// A move to another channel of the server: the player puts its weapon away in a district, the exchange and the
// equipment close, the ground plates go, and the server is asked; its answer moves the player.
void MiniMapControl_cl::_OnChannelMenuChange(const VOnExternalInterfaceCall& call)
{
    const std::vector<uint16_t>& channels = CPacketParser::ClientSocket().GetChannelList();
    const int32_t index = call.Arg(0).GetInt();
    // The sign is tested before the cast, which would turn -1 into a huge number. The upper bound
    // catches an index from a menu that is longer than the current channel list.
    if (index < 0 || static_cast<size_t>(index) >= channels.size()) return;
    if (GameWorldManager::s_currentWorldKind == GameWorldManager::kDistrict)
        if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->ChangeBattlePose(0, 1);
    // All of this happens before the server is asked and does not wait for its answer. Without a
    // panel there is nothing to close, and the request is still sent.
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        ClosePanelDialogIfOpen(*panel, ExchangeDialog_cl::kDialogType);
        ClosePanelDialogIfOpen(*panel, EquipmentDialog_cl::kDialogType);
        if (const HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>()) hud->RemoveAllDropTarget();
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_CHANNEL_CHANGE(
        static_cast<int16_t>(channels[static_cast<size_t>(index)]));
}

void MiniMapControl_cl::_OnTotalMapButtonClick(const VOnExternalInterfaceCall&)
{
    // The same button closes the world map again when it is open.
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(WorldMapDialog_cl::kDialogType, nullptr);
}
